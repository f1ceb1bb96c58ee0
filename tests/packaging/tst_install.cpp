// The program as an office installs it: `cmake --install` into a prefix lays out the programs
// with every file they open beside themselves, the desktop entry with its icon and the AppStream
// metadata, and nothing of the build's own (tests, benchmarks, tools). Started from there, also
// through a link elsewhere as the Debian package makes /usr/bin/kevo, the program takes its own
// folder for the folder of its files.
#include "platform/instancelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString buildFile(const QString &name)
{
    return QStringLiteral(KEVO_BUILD_BIN) + QLatin1Char('/') + name;
}

QStringList languageModules()
{
    return QStringLiteral(KEVO_LANGUAGE_MODULE_NAMES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The files the program opens beside itself, as the build leaves them in its bin folder.
QStringList filesBesideTheProgram()
{
    return QStringList{"KEVO_Tur.chm", "KEVO_Eng.chm", "License.txt"} + languageModules();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a desktop entry as key -> value.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    for (const QByteArray &line : contents(path).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return keys;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_prefix;

    QString installed(const QString &path) const { return m_prefix + QLatin1Char('/') + path; }

    // Runs `program` and gives its exit code; standard output into `out`.
    static int run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr)
    {
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (out)
            *out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        if (!err.isEmpty())
            qWarning("%s: %s", qPrintable(QFileInfo(program).fileName()), err.constData());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_prefix = m_dir.filePath(QStringLiteral("prefix"));
        QCOMPARE(run(QStringLiteral(KEVO_CMAKE),
                     {"--install", QStringLiteral(KEVO_BUILD_DIR), "--prefix", m_prefix}),
                 0);
    }

    void treeHoldsWhatTheProgramNeeds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("sameAs"); // the build's file it is a copy of, if any
        QTest::newRow("program") << "bin/kevo" << true << "";
        QTest::newRow("database tool") << "bin/kevodb" << true << "";
        for (const QString &name : filesBesideTheProgram())
            QTest::newRow(qPrintable(name)) << "bin/" + name << false << buildFile(name);
        QTest::newRow("desktop entry") << "share/applications/kevo.desktop" << false << "";
        for (const char *size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
            QTest::newRow(size)
                << QStringLiteral("share/icons/hicolor/%1/apps/kevo.png").arg(QLatin1String(size)) << false
                << "";
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/kevo.svg" << false << "";
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/" KEVO_METAINFO_ID ".metainfo.xml")
                                  << false << "";
    }
    void treeHoldsWhatTheProgramNeeds()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        QFETCH(QString, sameAs);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        QVERIFY(file.size() > 0);
        QCOMPARE(file.isExecutable(), executable);
        if (!sameAs.isEmpty())
            QVERIFY2(contents(file.filePath()) == contents(sameAs), qPrintable(path));
    }

    // Nothing else lands beside the programs: no test, benchmark, demo or build tool.
    void onlyTheProgramsFilesBesideIt()
    {
        QStringList expected = QStringList{"kevo", "kevodb"} + filesBesideTheProgram();
        expected.sort();
        QCOMPARE(QDir(installed("bin")).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void desktopEntryStartsTheInstalledProgram()
    {
        const auto entry = desktopEntry(installed("share/applications/kevo.desktop"));
        QVERIFY(QFileInfo(installed("bin/" + entry.value("Exec"))).isExecutable());
        QVERIFY(
            QFileInfo::exists(installed("share/icons/hicolor/48x48/apps/" + entry.value("Icon") + ".png")));
        QCOMPARE(entry.value("Name"), QStringLiteral("KEVO (Kevolant)"));
        QCOMPARE(entry.value("Name[tr]"), QStringLiteral("KEVO (Kevolant)"));
        QCOMPARE(entry.value("GenericName[tr]"), QStringLiteral("Tercüme bürosu"));
        const QStringList categories = entry.value("Categories").split(';', Qt::SkipEmptyParts);
        QVERIFY(categories.contains("Office") && categories.contains("Database"));
    }

    // Started through a link in another folder, the installed programs still work from their own
    // folder: kevodb reads its version from its own file, and kevo, started with the diagnostic
    // switch while another copy holds the lock, writes its dump beside itself, names that folder
    // as its own and has found the help reader. Its help files and language modules are there.
    void programFindsItsFilesBesideItself()
    {
        const QString links = m_dir.filePath(QStringLiteral("usr/bin"));
        QVERIFY(QDir().mkpath(links));
        for (const QString &program : {QStringLiteral("kevo"), QStringLiteral("kevodb")})
            QVERIFY(QFile::link(installed("bin/" + program), links + QLatin1Char('/') + program));

        QByteArray version;
        QCOMPARE(run(links + "/kevodb", {"--version"}, &version), 0);
        QVERIFY2(QRegularExpression("^kevodb \\d+\\.\\d+\\.\\d+\\.\\d+\\n$")
                     .match(QString::fromUtf8(version))
                     .hasMatch(),
                 version.constData());

        kevo::platform::InstanceLock otherCopy(QStringLiteral("DaredavMuteksi"));
        QVERIFY(otherCopy.tryAcquire());
        QCOMPARE(run(links + "/kevo", {"-debug"}), 0);
        const QString bin = QFileInfo(installed("bin")).canonicalFilePath();
        const QString dump = QString::fromUtf8(contents(bin + "/HHDebug.txt"));
        QVERIFY2(dump.contains("_ModuleDir =        \t" + bin + '\n'), qPrintable(dump));
        QVERIFY2(dump.contains("_hhInstalled =      \tYES\n"), qPrintable(dump));
        QVERIFY(!QFileInfo::exists(links + "/HHDebug.txt"));
        for (const QString &name : filesBesideTheProgram())
            QVERIFY2(QFileInfo(bin + QLatin1Char('/') + name).isFile(), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
