// Version information: the block written by the build, read back by key paths, and found in
// the version section of ELF files of either width and byte order.
#include "platform/versionblock.h"
#include "platform/versionresource.h"
#include "testsupport/elffile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;
using namespace kevo::platform;

namespace {

// Two string tables with overlapping keys, so a lookup shows which table answered; Comments
// exists, with an empty value, only in the first table.
VersionBlockContent twoTranslations()
{
    VersionBlockContent c;
    // fixedPartAndTranslations checks these fixed versions.
    c.fixed.fileVersion = {4, 1, 2, 345};
    c.fixed.productVersion = {4, 1, 0, 0};
    c.tables.append({0x041F,
                     0x04E6,
                     {{"CompanyName", "Büro Yazılım"},
                      {"FileVersion", "4.1.2.345"},
                      {"LegalCopyright", "© 2026 Büro"},
                      {"Comments", ""}}});
    c.tables.append(
        {0x0409, 0x04E4, {{"CompanyName", "Office Software"}, {"FileVersion", "4.1.2.345 (en)"}}});
    return c;
}

} // namespace

class TestVersionResource : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole test object, so a file written by one data row is overwritten by
    // the next row that uses the same name.
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // A short write would leave a fixture that fails tests for the wrong reason, so the run
        // stops at once.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    void blockLookups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("expected"); // a string, or invalid for "not found"

        QTest::newRow("first table") << "\\StringFileInfo\\041F04E6\\CompanyName" << QVariant("Büro Yazılım");
        QTest::newRow("second table")
            << "\\StringFileInfo\\040904E4\\FileVersion" << QVariant("4.1.2.345 (en)");
        // Every part of the path matches regardless of letter case, the hex table name included.
        QTest::newRow("letter case") << "\\stringfileinfo\\041f04e6\\LegalCopyRight"
                                     << QVariant("© 2026 Büro");
        QTest::newRow("empty value") << "\\StringFileInfo\\041F04E6\\Comments" << QVariant("");
        QTest::newRow("missing entry") << "\\StringFileInfo\\041F04E6\\ProductName" << QVariant();
        QTest::newRow("missing table") << "\\StringFileInfo\\041F04E4\\CompanyName" << QVariant();
        // Each table has its own keys: Comments is in the first table but not in the second.
        QTest::newRow("entry of the other table") << "\\StringFileInfo\\040904E4\\Comments" << QVariant();
    }
    void blockLookups()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, expected);
        VersionBlock block;
        // Each row writes the block from scratch and loads it.
        QVERIFY(block.load(writeVersionBlock(twoTranslations())));
        const auto value = block.query(path);
        QCOMPARE(value.has_value(), expected.isValid());
        if (value) {
            // A value that is found must be marked as text before its string is compared.
            QVERIFY(value->text);
            QCOMPARE(value->toString(), expected.toString());
        }
    }

    void fixedPartAndTranslations()
    {
        VersionBlock block;
        QVERIFY(block.load(writeVersionBlock(twoTranslations())));
        const auto fixed = block.fixed();
        QVERIFY(fixed);
        QCOMPARE(fixed->fileVersion, (VersionNumber{4, 1, 2, 345}));
        QCOMPARE(fixed->fileVersion.text(), QStringLiteral("4.1.2.345"));
        QCOMPARE(fixed->productVersion, (VersionNumber{4, 1, 0, 0}));
        using Pairs = QList<QPair<quint16, quint16>>;
        QCOMPARE(block.translations(), (Pairs{{0x041F, 0x04E6}, {0x0409, 0x04E4}}));
        // The list is four bytes per pair, language first.
        QCOMPARE(block.query("\\VarFileInfo\\Translation")->data,
                 QByteArray("\x1f\x04\xe6\x04\x09\x04\xe4\x04", 8));
    }

    // A block cut anywhere, or holding something else, is not taken.
    void damagedBlocks()
    {
        const QByteArray whole = writeVersionBlock(twoTranslations());
        VersionBlock block;
        for (const qsizetype size :
             {qsizetype(0), qsizetype(5), qsizetype(40), whole.size() / 2, whole.size() - 1})
            QVERIFY2(!block.load(whole.left(size)), qPrintable(QString::number(size)));
        // After the failed loads, the block must not count as loaded.
        QVERIFY(!block.isLoaded());
        QByteArray otherRoot = whole;
        otherRoot[6] = 'X'; // the first letter of the root key
        QVERIFY(!block.load(otherRoot));
        // 64 bytes of 0xff must be refused too.
        QVERIFY(!block.load(QByteArray(64, '\xff')));
        // After padding is accepted, bytes() must return exactly the block, without the padding.
        QVERIFY(block.load(whole + QByteArray(16, '\0'))); // padding after the block is fine
        QCOMPARE(block.bytes(), whole);
    }

    void tooLargeBlockIsRefused()
    {
        VersionBlockContent c = twoTranslations();
        // A 40000-character value makes the block too large, so writeVersionBlock must throw
        // std::length_error instead of returning bytes.
        c.tables[0].strings.append({"Comments", QString(40000, QLatin1Char('x'))});
        QVERIFY_THROWS_EXCEPTION(std::length_error, writeVersionBlock(c));
    }

    void elfFiles_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("bigEndian");
        // Together the two rows cover both widths and both byte orders.
        QTest::newRow("64-bit little-endian") << 64 << false;
        QTest::newRow("32-bit big-endian") << 32 << true;
    }
    void elfFiles()
    {
        QFETCH(int, bits);
        QFETCH(bool, bigEndian);
        const QByteArray block = writeVersionBlock(twoTranslations());
        // Other sections come before the version section, so the reader has to search the section
        // table.
        const QList<test::ElfSection> others{{".text", QByteArray(100, '\x90')}, {".data", "abc"}};

        const QString with =
            writeFile("with.elf", test::elfFile(others + QList<test::ElfSection>{{VersionSectionName, block}},
                                                bits, bigEndian));
        // versionInfoSize is the version section's size in bytes.
        QCOMPARE(versionInfoSize(with), block.size());
        VersionBlock read;
        QVERIFY(readVersionInfo(with, read));
        QCOMPARE(read.bytes(), block);
        QCOMPARE(fileVersion(with), (VersionNumber{4, 1, 2, 345}));

        const QString without = writeFile("without.elf", test::elfFile(others, bits, bigEndian));
        QCOMPARE(versionInfoSize(without), 0);
        QVERIFY(!readVersionInfo(without, read));
        // Without the section, the size is 0, reading fails, and fileVersion returns a default
        // VersionNumber.
        QCOMPARE(fileVersion(without), VersionNumber{});

        // The file ends inside the section: its size is known, its bytes cannot be read.
        const QByteArray whole = test::elfFile({{VersionSectionName, block}}, bits, bigEndian);
        const QString truncated = writeFile("truncated.elf", whole.left(whole.size() - 10));
        QCOMPARE(versionInfoSize(truncated), block.size());
        QVERIFY(!readVersionInfo(truncated, read));
        // As with a missing section, an unreadable section gives a default VersionNumber.
        QCOMPARE(fileVersion(truncated), VersionNumber{});

        // A section whose bytes are no version block.
        const QString garbage =
            writeFile("garbage.elf", test::elfFile({{VersionSectionName, "not a block"}}, bits, bigEndian));
        // The section exists, so its size is positive, but its bytes do not load as a version
        // block.
        QVERIFY(versionInfoSize(garbage) > 0);
        QVERIFY(!readVersionInfo(garbage, read));
    }

    void filesWithoutVersionInformation()
    {
        // The file starts with the ELF magic byte and letters but is no ELF file.
        const QString text = writeFile("notes.txt", "\x7f"
                                                    "ELF but not really");
        // A null path, a missing file, a fake ELF file and a folder must each give size 0 and a
        // default version, with no failure.
        for (const QString &file : {QString(), m_dir.filePath("missing"), text, m_dir.path()}) {
            QCOMPARE(versionInfoSize(file), 0);
            QCOMPARE(fileVersion(file), VersionNumber{});
        }
    }

    // The build writes the project's version into both programs.
    void programsCarryTheirVersion()
    {
        for (const char *program : {KEVO_PATH, KEVODB_PATH}) {
            VersionBlock block;
            QVERIFY2(readVersionInfo(QString::fromUtf8(program), block), program);
            QCOMPARE(block.fixed()->fileVersion.text(), QStringLiteral(KEVO_FILE_VERSION));
            // value(i) returns a default pair when the list is shorter, so a missing translation
            // fails the comparison instead of reading past the end.
            QCOMPARE(block.translations().value(0), (QPair<quint16, quint16>{0x041F, 0x04E6}));
            QCOMPARE(block.translations().value(1), (QPair<quint16, quint16>{0x0409, 0x04E4}));
            for (const char *table : {"041F04E6", "040904E4"}) {
                for (const char *key :
                     {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                      "OriginalFilename", "ProductName", "ProductVersion"}) {
                    const auto value = block.query(QStringLiteral("\\StringFileInfo\\%1\\%2")
                                                       .arg(QLatin1String(table), QLatin1String(key)));
                    // Every listed key must exist in both tables and hold a non-empty string.
                    QVERIFY2(value && !value->toString().isEmpty(), key);
                }
            }
            QCOMPARE(block.query(QStringLiteral("\\StringFileInfo\\041F04E6\\FileVersion"))->toString(),
                     QStringLiteral(KEVO_FILE_VERSION));
        }

        QProcess kevodb;
        kevodb.start(KEVODB_PATH, {"--version"});
        QVERIFY(kevodb.waitForFinished(30000));
        QCOMPARE(kevodb.exitCode(), 0);
        // --version must print the program name and the same version the file's version block
        // carries, on one line.
        QCOMPARE(kevodb.readAllStandardOutput(), QByteArray("kevodb " KEVO_FILE_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
