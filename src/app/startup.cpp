/*
 * Runs the program's start-up: it configures the application, then builds every window and the
 * data module through create, then runs the event loop and tears down. create reports any
 * std::exception and lets the next step run. Later steps read the globals main::frmMain and
 * data::VeriMod. So the main window is built first and the data module before the search, reports
 * and wizards, which skip themselves when either global is null.
 */
#include "app/startup.h"

#include "about/aboutbox.h"
#include "about/programicon.h"
#include "data/failuretext.h"
#include "data/verimod.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/hinttracker.h"
#include "help/helpcommand.h"
#include "i18n/languagemodule.h"
#include "i18n/qttranslations.h"
#include "main/bulvelocate.h"
#include "main/dlga.h"
#include "main/mainwindow.h"
#include "main/okbottomdlg.h"
#include "reports/reports.h"
#include "wizards/wizards.h"

#include <QApplication>
#include <QMessageBox>

namespace kevo::app {

namespace {

// An error escaping the creation of a window is shown with the application's standard
// error message, and start-up goes on with the next one.
void create(const std::function<void()> &creation)
{
    try {
        creation();
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), dbctrls::errorText(e));
    }
}

} // namespace

void connectLanguageCommands(main::TfrmMain &window)
{
    // The command names cross over their targets: "DilDegistir" selects English and "DilDegistirE"
    // selects Turkish.
    window.externalCommands.insert(QStringLiteral("DilDegistir"),
                                   [] { i18n::switchInterfaceLanguage(i18n::LangEnglish); });
    window.externalCommands.insert(QStringLiteral("DilDegistirE"),
                                   [] { i18n::switchInterfaceLanguage(i18n::LangTurkish); });
}

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("kevo"));
    QApplication::setApplicationDisplayName(QStringLiteral("KEVO (Kevolant)"));
    QApplication::setApplicationVersion(QStringLiteral(KEVO_VERSION));
    QApplication::setWindowIcon(about::programIcon());
    QApplication::setDesktopFileName(QStringLiteral("kevo"));
    // A machine with no locale configured gets the office's own: Turkish formats.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The built-in interface is Turkish: so are Qt's own buttons and dialogs.
    i18n::installQtTranslations(QStringLiteral("tr"));
    // Failures of the database reach the user worded by their kind, in the interface's language.
    dbctrls::setErrorWording(data::failureText);
}

bool createWindows()
{
    create([] {
        // Built first because later steps parent to it or read it. If this throws, frmMain is not
        // assigned, the guarded steps below do nothing and createWindows returns false.
        main::frmMain = new main::TfrmMain;
        main::frmMain->externalCommands.insert(QStringLiteral("Yardim"),
                                               [] { help::YardimExecute(main::frmMain); });
        main::frmMain->externalCommands.insert(QStringLiteral("CloseHelpWindows"),
                                               [] { help::CloseHelpWindows(); });
        connectLanguageCommands(*main::frmMain);
    });
    create([] {
        data::TVeriMod::Options options;
        options.mainWindow = main::frmMain;
        options.bindControls = [](data::TVeriMod &module) {
            if (main::frmMain)
                main::frmMain->bindDataModule(module);
        };
        // The start-up screen is created once, on first use, with the main window as parent. Its
        // own create lets a VersionInfoError from the about box be reported without ending the
        // data module's start-up.
        options.showStartupScreen = [] {
            create([] {
                if (!about::AboutBox)
                    about::AboutBox = new about::TAboutBox(main::frmMain);
                about::AboutBox->showAsStartupScreen();
            });
        };
        data::VeriMod = new data::TVeriMod(options, qApp);
        // Hint changes from the shared tracker reach the data module's UygulamaOlaylariHint slot.
        QObject::connect(dbctrls::HintTracker::instance(), &dbctrls::HintTracker::hintChanged, data::VeriMod,
                         &data::TVeriMod::UygulamaOlaylariHint);
    });
    create([] { main::frmDlgA = new main::TfrmDlgA(main::frmMain); });
    create([] { main::OKBottomDlg = new main::TOKBottomDlg(main::frmMain); });
    create([] {
        if (!data::VeriMod || !main::frmMain)
            return;
        // The command is registered before BulVeLocate is assigned. Its lambda reads the global
        // only when the command runs.
        main::frmMain->externalCommands.insert(QStringLiteral("BulVeri"),
                                               [] { main::BulVeLocate->BulVeriExecute(); });
        main::BulVeLocate = new main::TBulVeLocate(
            data::VeriMod, [] { return main::frmMain->currentPage(); }, main::frmMain);
    });
    // The report forms, then the wizards, in their order.
    if (data::VeriMod && main::frmMain)
        main::frmMain->externalCommands.insert(reports::createReports(
            *data::VeriMod, main::frmMain,
            [](const QString &page, const QString &subPage) {
                // Lets a report ask whether the main window is showing a given page and sub-page.
                // The answer is false once frmMain is null.
                return main::frmMain && main::frmMain->showsPage(page, subPage);
            },
            create));
    if (data::VeriMod && main::frmMain)
        main::frmMain->externalCommands.insert(wizards::createWizards(
            *data::VeriMod, main::frmMain,
            [] {
                // Yields an empty path when there is no main window or its OpenDialog1 is unset.
                return main::frmMain && main::frmMain->OpenDialog1 ? main::frmMain->OpenDialog1() : QString();
            },
            create));
    return main::frmMain != nullptr;
}

int runApplication(QApplication &app)
{
    setUpApplication();
    if (!createWindows())
        return 0;
    main::frmMain->show();
    // The event loop's own exit code is discarded, so runApplication always returns 0.
    app.exec();
    // The main window is deleted first, then the data module, both while the QApplication in main
    // still exists.
    delete main::frmMain;
    delete data::VeriMod;
    return 0;
}

} // namespace kevo::app
