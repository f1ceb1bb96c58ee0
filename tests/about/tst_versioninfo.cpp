// TVersionInfo: loading a file's version information and writing its entries into linked
// controls.
#include "about/versioninfo.h"
#include "platform/versionblock.h"
#include "platform/versionresource.h"
#include "testsupport/elffile.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;
using about::TVersionInfo;

namespace {

// A control with both a caption and a text, as some controls have.
class CaptionControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString text MEMBER text)
public:
    QString caption;
    QString text;
};

platform::VersionBlockContent content()
{
    platform::VersionBlockContent c;
    c.fixed.fileVersion = {2, 5, 0, 77};
    c.tables.append({0x041F,
                     0x04E6,
                     {{"CompanyName", "Büro"},
                      {"FileVersion", "2.5.0.77"},
                      {"LegalCopyright", "© Büro"},
                      {"OriginalFilename", "buro"},
                      {"ProductName", "Büro Programı"}}});
    c.tables.append({0x0409, 0x04E4, {{"CompanyName", "Office"}, {"FileVersion", "2.5.0.77 en"}}});
    return c;
}

} // namespace

class TestVersionInfo : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString elf(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString withBlock(const platform::VersionBlockContent &c = content())
    {
        return elf("with.elf",
                   test::elfFile(
                       {{".text", "code"}, {platform::VersionSectionName, platform::writeVersionBlock(c)}}));
    }

private Q_SLOTS:
    // Entries come from the first translation; keys match in any letter case.
    void entriesOfTheFirstTranslation()
    {
        TVersionInfo info(nullptr, withBlock());
        QVERIFY(info.size() > 0);
        const QStringList expected{"Büro", "", "2.5.0.77", "", "© Büro", "buro", "Büro Programı", ""};
        for (int i = 0; i < TVersionInfo::LinkCount; ++i)
            QCOMPARE(info.entry(TVersionInfo::entryKey(TVersionInfo::Link(i))), expected[i]);
        QCOMPARE(info.entry("companyname"), QStringLiteral("Büro"));
    }

    void filesWithoutUsableInformation()
    {
        // No version section: every entry empty, nothing loaded.
        TVersionInfo none(nullptr, elf("none.elf", test::elfFile({{".text", "code"}})));
        QCOMPARE(none.size(), 0);
        QCOMPARE(none.entry("FileVersion"), QString());

        // A block without translations: nothing to look entries up in.
        platform::VersionBlockContent bare;
        bare.fixed.fileVersion = {1, 0, 0, 0};
        TVersionInfo untranslated(nullptr, withBlock(bare));
        QVERIFY(untranslated.size() > 0);
        QVERIFY(untranslated.translations().isEmpty());
        QCOMPARE(untranslated.entry("FileVersion"), QString());

        // A section the file ends inside: the error names the file.
        const QByteArray whole =
            test::elfFile({{platform::VersionSectionName, platform::writeVersionBlock(content())}});
        const QString cut = elf("cut.elf", whole.left(whole.size() - 8));
        try {
            TVersionInfo broken(nullptr, cut);
            QFAIL("a truncated block was read");
        } catch (const about::VersionInfoError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), "Cannot retrieve Version Information for " + cut);
        }
    }

    void linkedControlsShowTheirEntries()
    {
        TVersionInfo info(nullptr, withBlock());
        QLabel label;
        QLineEdit edit;
        CaptionControl both;
        QObject neither;
        label.setText("FileVersion");
        info.setCtl(TVersionInfo::CtlFileVersion, &label);
        info.setCtl(TVersionInfo::CtlCompanyName, &edit);
        info.setCtl(TVersionInfo::CtlProductName, &both);
        info.setCtl(TVersionInfo::CtlLegalCopyRight, &neither);
        info.setCtl(TVersionInfo::CtlInternalName, nullptr);
        QCOMPARE(label.text(), QStringLiteral("2.5.0.77"));
        QCOMPARE(edit.text(), QStringLiteral("Büro"));
        QCOMPARE(both.caption, QStringLiteral("Büro Programı"));
        QCOMPARE(both.text, QString());
        QCOMPARE(info.ctl(TVersionInfo::CtlLegalCopyRight), &neither);

        // Setting any link rewrites every linked control; a missing entry writes an empty text.
        label.setText("changed");
        info.setCtl(TVersionInfo::CtlProductVersion, &edit);
        QCOMPARE(label.text(), QStringLiteral("2.5.0.77"));
        QCOMPARE(edit.text(), QString());
    }

    void removedControlsLoseTheirLink()
    {
        TVersionInfo info(nullptr, withBlock());
        auto *gone = new QLabel;
        auto *twice = new QLabel;
        info.setCtl(TVersionInfo::CtlCompanyName, gone);
        info.setCtl(TVersionInfo::CtlFileVersion, twice);
        info.setCtl(TVersionInfo::CtlProductName, twice);

        delete gone;
        QCOMPARE(info.ctl(TVersionInfo::CtlCompanyName), nullptr);
        info.refresh(); // skips the removed control

        // A control named by two links loses only the first of them.
        info.removeNotification(twice);
        QCOMPARE(info.ctl(TVersionInfo::CtlFileVersion), nullptr);
        QCOMPARE(info.ctl(TVersionInfo::CtlProductName), twice);
        twice->clear();
        info.refresh();
        QCOMPARE(twice->text(), QStringLiteral("Büro Programı"));

        delete twice;
        QCOMPARE(info.ctl(TVersionInfo::CtlProductName), nullptr);

        // Destroyed while two links name it: the second link does not outlive it either, so
        // no refresh writes into a destroyed control.
        auto *shared = new QLabel;
        info.setCtl(TVersionInfo::CtlInternalName, shared);
        info.setCtl(TVersionInfo::CtlOriginalFileName, shared);
        delete shared;
        QCOMPARE(info.ctl(TVersionInfo::CtlInternalName), nullptr);
        QCOMPARE(info.ctl(TVersionInfo::CtlOriginalFileName), nullptr);
        info.refresh();
    }
};

QTEST_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
