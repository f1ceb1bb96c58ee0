// The language module beside the program: which files are tried, which one is installed, what
// the program's and Qt's texts read after a switch, and every window told at once, once.
#include "i18n/languagemodule.h"
#include "i18n/qttranslations.h"
#include "testsupport/languagemodule.h"

#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace kevo;
using test::ModuleBesideProgram;

namespace {

// A text of the main window and one of Qt's standard buttons, as they read now.
QString sendCaption()
{
    return QCoreApplication::translate("kevo::main::TfrmMain", "Gönder");
}
QString yesButton()
{
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

// Counts the language changes a window and its children receive.
class Counting : public QDialog {
public:
    using QDialog::QDialog;
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QDialog::changeEvent(event);
    }
};

} // namespace

class TestLanguageModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ModuleBesideProgram::removeAll(); }
    void cleanup()
    {
        ModuleBesideProgram::removeAll();
        i18n::removeResourceModule();
        i18n::removeQtTranslations();
    }

    void namesBesideTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no extension: after a dot of its own")
            << "/opt/kevo/kevo" << 9 << QStringList{"/opt/kevo/kevo.ENU", "/opt/kevo/kevo.EN"};
        QTest::newRow("extension replaced")
            << "C:/KEVO/KEVO.EXE" << 31 << QStringList{"C:/KEVO/KEVO.TRK", "C:/KEVO/KEVO.TR"};
        QTest::newRow("a dot in a folder is no extension")
            << "/home/ayse/.local/bin/kevo" << 9
            << QStringList{"/home/ayse/.local/bin/kevo.ENU", "/home/ayse/.local/bin/kevo.EN"};
        QTest::newRow("a language without a name") << "/opt/kevo/kevo" << 7 << QStringList{};
    }
    void namesBesideTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(int, language);
        QFETCH(QStringList, files);
        QCOMPARE(i18n::languageModuleFiles(program, i18n::abbreviatedLanguageName(language)), files);
    }

    void theModuleFoundIsInstalled_data()
    {
        QTest::addColumn<QStringList>("extensions"); // placed beside the program; "!": not a module
        QTest::addColumn<QString>("installed");      // its extension; empty: none
        QTest::newRow("full name") << QStringList{"ENU"} << "ENU";
        QTest::newRow("two letters") << QStringList{"EN"} << "EN";
        QTest::newRow("full name first") << QStringList{"ENU", "EN"} << "ENU";
        QTest::newRow("a damaged file is passed over") << QStringList{"ENU!", "EN"} << "EN";
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("only a damaged one") << QStringList{"ENU!"} << "";
    }
    void theModuleFoundIsInstalled()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QString, installed);
        std::vector<std::unique_ptr<ModuleBesideProgram>> placed;
        for (QString extension : extensions) {
            const bool damaged = extension.endsWith(u'!');
            extension.remove(u'!');
            placed.push_back(std::make_unique<ModuleBesideProgram>(
                extension,
                damaged ? QByteArray("not a translation, but the bytes of something else") : QByteArray()));
        }
        QTranslator *module = i18n::SwitchResourceModule(i18n::LangEnglish);
        QCOMPARE(module != nullptr, !installed.isEmpty());
        QCOMPARE(i18n::resourceModule(), module);
        if (installed.isEmpty()) {
            QCOMPARE(i18n::resourceModuleFile(), QString());
            QCOMPARE(sendCaption(), "Gönder");
            return;
        }
        QCOMPARE(i18n::resourceModuleFile(), QCoreApplication::applicationFilePath() + '.' + installed);
        QCOMPARE(i18n::resourceModuleLanguage(), i18n::LangEnglish);
        QCOMPARE(sendCaption(), "Send");
    }

    // What the user reads after each choice of the "Dil - Language" menu.
    void choices_data()
    {
        QTest::addColumn<bool>("module"); // an English module beside the program
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("yes");
        const int en = i18n::LangEnglish, tr = i18n::LangTurkish;
        QTest::newRow("English") << true << QList<int>{en} << "Send"
                                 << "&Yes";
        QTest::newRow("Türkçe") << true << QList<int>{tr} << "Gönder"
                                << "&Evet";
        // Türkçe with no Turkish module gives the built-in Turkish back, not English.
        QTest::newRow("English, then Türkçe") << true << QList<int>{en, tr} << "Gönder"
                                              << "&Evet";
        QTest::newRow("Türkçe, English, English") << true << QList<int>{tr, en, en} << "Send"
                                                  << "&Yes";
        // English with no English module keeps the built-in texts, Qt's included.
        QTest::newRow("English without its module") << false << QList<int>{en} << "Gönder"
                                                    << "&Evet";
        QTest::newRow("English, then Türkçe, without modules") << false << QList<int>{en, tr} << "Gönder"
                                                               << "&Evet";
    }
    void choices()
    {
        QFETCH(bool, module);
        QFETCH(QList<int>, choices);
        QFETCH(QString, send);
        QFETCH(QString, yes);
        std::unique_ptr<ModuleBesideProgram> placed;
        if (module)
            placed = std::make_unique<ModuleBesideProgram>();
        for (int language : choices)
            i18n::switchInterfaceLanguage(language);
        QCOMPARE(sendCaption(), send);
        QCOMPARE(yesButton(), yes);
        QCOMPARE(i18n::resourceModule() != nullptr, send == "Send");
    }

    void everyWindowIsToldAtOnceAndOnce()
    {
        ModuleBesideProgram placed;
        Counting window;
        auto *child = new Counting(&window); // a dialog owned by the window: a window too
        Counting hidden;                     // created and never shown, as the program's dialogs
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        window.changes = child->changes = hidden.changes = 0;

        i18n::switchInterfaceLanguage(i18n::LangEnglish);
        QCOMPARE(window.changes, 1);
        QCOMPARE(child->changes, 1);
        QCOMPARE(hidden.changes, 1);
        QCoreApplication::processEvents(); // nothing left over for later
        QCOMPARE(window.changes, 1);
        QCOMPARE(child->changes, 1);
        QCOMPARE(hidden.changes, 1);

        // Windows made after the switch read the new texts as they are made.
        QCOMPARE(yesButton(), "&Yes");
    }
};

QTEST_MAIN(TestLanguageModule)
#include "tst_languagemodule.moc"
