// The help environment as start-up reads it, the release names of the versions it finds and
// the diagnostic dump it writes.
#include "help/hh_funcs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace kevo::help;

namespace {

// Short form for building a four-part `FileVersion` in the data tables.
FileVersion v(quint16 a, quint16 b, quint16 c, quint16 d)
{
    return FileVersion::of(a, b, c, d);
}

// Gives an empty list when the file cannot be opened. The empty piece after a final newline is
// dropped, so the count equals the lines written.
QStringList readDump(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A folder this process cannot create files in: a read-only one, or, for a user whom
// permissions do not stop, a kernel folder.
QString unwritableFolder(const QTemporaryDir &base)
{
    // Owner read and execute only, with no write permission, then probed. A user whom permissions
    // do not stop still finds it writable, and then `/proc/sys` is used instead.
    const QString dir = base.filePath(QStringLiteral("readonly"));
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return IsDirectoryWritable(dir) ? QStringLiteral("/proc/sys") : dir;
}

} // namespace

// Registers `FileVersion` with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(FileVersion)

class TestHelpDump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fields are compared most significant first, so the first difference decides. The "unsigned"
    // row checks that 65535 counts as larger than 1, not as negative.
    void compareVersions_data()
    {
        QTest::addColumn<FileVersion>("a");
        QTest::addColumn<FileVersion>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << v(4, 74, 9273, 0) << v(4, 74, 9273, 0) << 0;
        QTest::newRow("major decides") << v(5, 0, 0, 0) << v(4, 99, 9999, 9999) << 1;
        QTest::newRow("minor") << v(4, 73, 9999, 0) << v(4, 74, 0, 0) << -1;
        QTest::newRow("release") << v(4, 74, 9274, 0) << v(4, 74, 9273, 65535) << 1;
        QTest::newRow("build") << v(4, 74, 9273, 0) << v(4, 74, 9273, 1) << -1;
        QTest::newRow("unsigned") << v(65535, 0, 0, 0) << v(1, 0, 0, 0) << 1;
    }
    void compareVersions()
    {
        QFETCH(FileVersion, a);
        QFETCH(FileVersion, b);
        QFETCH(int, expected);
        // Swapping the arguments must negate the result; for equal versions that is 0 again.
        QCOMPARE(CompareVersions(a, b), expected);
        QCOMPARE(CompareVersions(b, a), -expected);
    }

    // Rows sit on both sides of each boundary. For example, viewer 4.74.9273.0 is "1.33", one
    // build more is "> 1.33", and 4.72.7289.65535 falls just below "1.0".
    void releaseNames_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::addColumn<FileVersion>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("viewer 1.33") << false << v(4, 74, 9273, 0) << "1.33";
        QTest::newRow("viewer above 1.33") << false << v(4, 74, 9273, 1) << "> 1.33";
        QTest::newRow("viewer 1.32") << false << v(4, 74, 9272, 0) << "1.32";
        QTest::newRow("viewer 1.1b") << false << v(4, 72, 8164, 0) << "1.1b";
        QTest::newRow("viewer 1.0") << false << v(4, 72, 7290, 0) << "1.0";
        QTest::newRow("viewer older") << false << v(4, 72, 7289, 65535) << "< 1.0";
        // An empty `FileVersion` gives an empty name for either product.
        QTest::newRow("viewer none") << false << FileVersion{} << "";
        QTest::newRow("browser XP") << true << v(6, 0, 2600, 0) << "Internet Explorer 6 (Windows XP)";
        QTest::newRow("browser above 6") << true << v(6, 0, 2600, 1) << "> Internet Explorer 6";
        QTest::newRow("browser 5.01 or else") << true << v(5, 0, 2919, 6307) << "Internet Explorer 5.01";
        QTest::newRow("browser 5.01 RC2")
            << true << v(5, 0, 2919, 6306) << "Internet Explorer 5.01 (Windows 2000 RC2, build 5.00.2128)";
        QTest::newRow("browser 5.0 updated or else")
            << true << v(5, 0, 2721, 1400) << "Internet Explorer 5.0 updated";
        // This row goes through `adjustedBrowserVersion` first, as the raw 4.70.0.1155 would not
        // name 3.0.
        QTest::newRow("browser 3.0 swapped")
            << true << adjustedBrowserVersion(v(4, 70, 0, 1155)) << "Internet Explorer 3.0";
        QTest::newRow("browser oldest") << true << v(4, 40, 307, 0) << "< Internet Explorer 1.0 (Plus!)";
        QTest::newRow("browser none") << true << FileVersion{} << "";
    }
    void releaseNames()
    {
        QFETCH(bool, browser);
        QFETCH(FileVersion, version);
        QFETCH(QString, name);
        QCOMPARE(browser ? BrowserReleaseName(version) : HelpViewerReleaseName(version), name);
    }

    void browserVersionSwap()
    {
        // With minor 70 and release 0, release and build swap: 4.70.0.1155 becomes 4.70.1155.0.
        // Minor 71, or a release already set, leaves the version as it is.
        QCOMPARE(adjustedBrowserVersion(v(4, 70, 0, 1155)).text(), QStringLiteral("4.70.1155.0"));
        QCOMPARE(adjustedBrowserVersion(v(4, 71, 0, 1712)).text(),
                 QStringLiteral("4.71.0.1712"));                                             // minor above 70
        QCOMPARE(adjustedBrowserVersion(v(4, 70, 1, 5)).text(), QStringLiteral("4.70.1.5")); // release set
    }

    // The viewer's version is read from the real name of its library file.
    void libraryFileVersion()
    {
        QTemporaryDir dir;
        // The real file is empty. Only its name carries the version.
        QFile real(dir.filePath(QStringLiteral("libx.so.1.2.3")));
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.close();
        QVERIFY(QFile::link(real.fileName(), dir.filePath(QStringLiteral("libx.so.1"))));
        QCOMPARE(GetFileVersionText(dir.filePath(QStringLiteral("libx.so.1"))).text(),
                 QStringLiteral("1.2.3.0"));
        QCOMPARE(GetFileVersionText(dir.filePath(QStringLiteral("libx.so.1.2.3"))).text(),
                 QStringLiteral("1.2.3.0"));
        // A missing file, an empty path and a file whose name has no version all give a version
        // that is not present.
        QVERIFY(!GetFileVersionText(dir.filePath(QStringLiteral("libmissing.so.1"))).present);
        QVERIFY(!GetFileVersionText(QString()).present);
        QFile plain(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(!GetFileVersionText(plain.fileName()).present);
    }

    // The switch is "-debug" or "/debug" in any case, anywhere after argument 0. "--debug" and a
    // bare "debug" do not count. An empty `debug.debug` beside the program turns the dump on with
    // no switch at all.
    void dumpSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debugFile");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no switch") << QStringList{} << false << false;
        QTest::newRow("-DEBUG") << QStringList{"-DEBUG"} << false << true;
        QTest::newRow("/debug among others") << QStringList{"x", "/Debug"} << false << true;
        QTest::newRow("--debug is not it") << QStringList{"--debug", "debug"} << false << false;
        QTest::newRow("debug.debug beside the program") << QStringList{} << true << true;
    }
    void dumpSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debugFile);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        if (debugFile) {
            QFile f(dir.filePath(QStringLiteral("debug.debug")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The program file itself is never created; only its folder matters.
        const QString program = dir.filePath(QStringLiteral("kevo"));
        // Argument 0 is never the switch, whatever it says.
        const HelpEnvironment e = readHelpEnvironment(program, QStringList{"/debug"} + arguments, QString());
        QCOMPARE(e.DumpEnabled, enabled);
        // With a writable program folder, both the module folder and the dump folder are that
        // folder.
        QCOMPARE(e.ModuleDir, dir.path());
        QCOMPARE(e.DumpDir, dir.path());
        // The writability probe must delete the scratch file it creates.
        QVERIFY2(!QFile::exists(dir.filePath(QStringLiteral("$_Temp_$.$$$"))),
                 "the scratch file is left behind");
    }

    // "-DEBUG" writes the header beside a program whose folder is writable.
    void headerBesideTheProgram()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("kevo"));
        // Argument 0 differs from the program path. The dump shows "EXE Path" and "_RunDir" from
        // argument 0, and "_ModuleName" from the real path.
        const HelpEnvironment e = readHelpEnvironment(
            program, {QStringLiteral("./bin/kevo"), QStringLiteral("-DEBUG"), QStringLiteral("x y")},
            QString());
        WriteDumpHeader(e);
        const QStringList lines = readDump(dir.filePath(QStringLiteral("HHDebug.txt")));
        // 22 lines: rules of 79 hyphens at indices 7, 13 and 17, and a closing rule of 79 equals
        // signs at 21.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0],
                 QStringLiteral("Filename:             \t") + dir.path() + QStringLiteral("/HHDebug.txt"));
        QVERIFY(lines[1].startsWith(QStringLiteral("Date:                 \t")));
        QVERIFY(QRegularExpression(QStringLiteral("^Operating System:      \t\\S+ \\d+\\.\\d+\\.\\d+$"))
                    .match(lines[2])
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^SysLocale.DefaultLCID: \t0x[0-9A-F]{4,}$"))
                    .match(lines[3])
                    .hasMatch());
        QVERIFY(lines[6].startsWith(QStringLiteral("DecimalSeparator:      \t")));
        for (int separator : {7, 13, 17})
            QCOMPARE(lines[separator], QString(79, QLatin1Char('-')));
        QCOMPARE(lines[8], QStringLiteral("EXE Path =          \t./bin/kevo"));
        // The parameters after argument 0 are joined with " | ", and one holding a space stays
        // whole.
        QCOMPARE(lines[9], QStringLiteral("Cmdline Param(s) =  \t-DEBUG | x y"));
        QCOMPARE(lines[10], QStringLiteral("_RunDir =           \t./bin"));
        QCOMPARE(lines[11], QStringLiteral("_ModuleName =       \t") + program);
        QCOMPARE(lines[12], QStringLiteral("_ModuleDir =        \t") + dir.path());
        // Neither a viewer nor a browser is found here, so both read NO and the viewer version is
        // empty.
        QCOMPARE(lines[14], QStringLiteral("_hhInstalled =      \tNO"));
        QCOMPARE(lines[15], QStringLiteral("_hhVerStr =         \t"));
        QCOMPARE(lines[18], QStringLiteral("_ieInstalled =      \tNO"));
        QCOMPARE(lines[21], QString(79, QLatin1Char('=')));

        // A later start without the switch deletes the old dump.
        WriteDumpHeader(readHelpEnvironment(program, {program}, QString()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("HHDebug.txt"))));
    }

    // A program folder that takes no files sends the dump to the temporary folder.
    void headerInTheTemporaryFolder()
    {
        QTemporaryDir base;
        QTemporaryDir temp;
        // `TMPDIR` is set only around `readHelpEnvironment`, which resolves the fallback folder
        // into `DumpDir`. The old value is put back before anything else uses it.
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const QString folder = unwritableFolder(base);
        const HelpEnvironment e = readHelpEnvironment(
            folder + QStringLiteral("/kevo"), {QStringLiteral("kevo"), QStringLiteral("-debug")}, QString());
        qputenv("TMPDIR", oldTemp);
        QCOMPARE(e.DumpDir, temp.path());
        WriteDumpHeader(e);
        const QStringList lines = readDump(temp.filePath(QStringLiteral("HHDebug.txt")));
        QCOMPARE(lines.value(0),
                 QStringLiteral("Filename:             \t") + temp.path() + QStringLiteral("/HHDebug.txt"));
        // Argument 0 "kevo" has no folder part, so the run folder is empty.
        QCOMPARE(lines.value(10), QStringLiteral("_RunDir =           \t"));
        // Owner write permission is given back so the temporary folder can be removed at the end.
        QFile::setPermissions(base.filePath(QStringLiteral("readonly")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A leading '!' writes the text without a time stamp. A lone "-" or "=" writes a 79-character
    // rule, and any other leading hyphen is dropped. Other lines get three spaces and a time
    // stamp, and "%%" becomes "%".
    void dumpLines_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("line"); // a trailing "…" stands for the time stamp
        QTest::newRow("bang") << "!Label: %s" << QVariantList{"\tvalue"} << "Label: \tvalue";
        QTest::newRow("numbers") << "!%s %d.%d.%d" << QVariantList{"Linux", 6, 1, 0} << "Linux 6.1.0";
        QTest::newRow("percent") << "!100%% %s" << QVariantList{"done"} << "100% done";
        QTest::newRow("hyphens") << "-" << QVariantList{} << QString(79, QLatin1Char('-'));
        QTest::newRow("equals") << "=" << QVariantList{} << QString(79, QLatin1Char('='));
        QTest::newRow("leading hyphen dropped") << "-x" << QVariantList{} << "x";
        QTest::newRow("plain with time") << "Viewer %s" << QVariantList{"loaded"} << "Viewer loaded   …";
        QTest::newRow("empty with time") << "" << QVariantList{} << "   …";
    }
    void dumpLines()
    {
        QFETCH(QString, format);
        QFETCH(QVariantList, args);
        QFETCH(QString, line);
        QTemporaryDir dir;
        HelpEnvironment e;
        e.DumpDir = dir.path();
        // The first line proves that later lines are appended to the file rather than replacing
        // it.
        WriteDumpLine(e, QStringLiteral("!first"));
        WriteDumpLine(e, format, args);
        const QStringList lines = readDump(e.dumpFile());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("first"));
        if (line.endsWith(QStringLiteral("…"))) {
            // Drops the "…" marker, then checks that the text is followed by at least one
            // character and that this character is a digit, the start of the time stamp.
            const QString start = line.chopped(1);
            QVERIFY2(lines[1].startsWith(start) && lines[1].size() > start.size() &&
                         lines[1].at(start.size()).isDigit(),
                     qPrintable(lines[1]));
        } else {
            QCOMPARE(lines[1], line);
        }
    }

    // A dump file that cannot be written is passed over without a word.
    void unwritableDumpFileIsSkipped()
    {
        QTemporaryDir dir;
        // A folder named like the dump file makes the dump file impossible to create.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("HHDebug.txt")));
        const HelpEnvironment e =
            readHelpEnvironment(dir.filePath(QStringLiteral("kevo")),
                                {QStringLiteral("kevo"), QStringLiteral("-debug")}, QString());
        WriteDumpHeader(e);
        WriteDumpLine(e, QStringLiteral("more"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("HHDebug.txt"))).isDir());
        // Neither the header nor the extra line left any file behind, hidden or not.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // The program itself, started with "-Debug", writes the header beside itself before
    // anything else, with the viewer library it found.
    void programWritesItsDump()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("kevo"));
        // The built program is copied into the temporary folder, so the folder it sees as its own,
        // where it writes the dump, is that folder.
        QVERIFY(QFile::copy(QStringLiteral(KEVO_PATH), program));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // `KEVO_ALIASES` points at a file the test never creates, the lock folder is the temporary
        // one, and the offscreen platform lets the program start without a display.
        env.insert(QStringLiteral("KEVO_ALIASES"), dir.filePath(QStringLiteral("none.ini")));
        env.insert(QStringLiteral("KEVO_LOCK_DIR"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(program, {QStringLiteral("-Debug")});
        QVERIFY(p.waitForStarted());
        const QString dump = dir.filePath(QStringLiteral("HHDebug.txt"));
        // Polls for up to 15 seconds until index 21 holds the closing rule, which marks a full
        // header.
        QTRY_VERIFY_WITH_TIMEOUT(readDump(dump).value(21) == QString(79, QLatin1Char('=')), 15000);
        // The program keeps running after the header, so it is killed once the dump is complete.
        p.kill();
        p.waitForFinished();
        const QStringList lines = readDump(dump);
        QCOMPARE(lines[9], QStringLiteral("Cmdline Param(s) =  \t-Debug"));
        QCOMPARE(lines[11], QStringLiteral("_ModuleName =       \t") + program);
        // The copied program found the viewer library, so it reports YES and a four-part dotted
        // version.
        QCOMPARE(lines[14], QStringLiteral("_hhInstalled =      \tYES"));
        QVERIFY2(QRegularExpression(QStringLiteral("^_hhVerStr =         \t\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                     .match(lines[15])
                     .hasMatch(),
                 qPrintable(lines[15]));
    }
};

QTEST_GUILESS_MAIN(TestHelpDump)
#include "tst_helpdump.moc"
