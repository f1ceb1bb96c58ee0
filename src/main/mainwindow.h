#pragma once

#include "data/mainwindowlink.h"
#include "dbctrls/dbnavigator.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace kevo::data {
class TVeriMod;
}
namespace kevo::db {
class DataSource;
}
namespace kevo::dbctrls {
class DBText;
class FormPage;
} // namespace kevo::dbctrls

namespace kevo::main {

class SubPageControl;
class PageSet;

// The application's main window: a record navigator on top, a command panel on the left, the
// pages of the office's data in the middle and a status bar at the bottom. Its commands are
// declared in commands.cpp, its pages in the pages_*.cpp files, the routing of the navigator
// to the page showing in routing.cpp and the order-entry rules in orderrules.cpp.
class TfrmMain : public QMainWindow, public data::MainWindowLink {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Builds the pages and binds every control to the data module's data sources.
    void bindDataModule(data::TVeriMod &module);
    data::TVeriMod *module() const { return m_module; }

    // --- frame
    QWidget *pnMainTop;
    dbctrls::DBNavigator *DBNavMain;
    QPushButton *BitBtn5;
    QWidget *pnMainLeft;
    QPushButton *bibtnGuncelle;
    QPushButton *biBtnGeriAl;
    QLabel *Label116;
    QLabel *Label117;
    dbctrls::DBText *DBText1;
    QTabWidget *pcMain;
    SubPageControl *SipAlt;
    SubPageControl *MusAlt;
    SubPageControl *TercAlt;
    SubPageControl *GPAlt;
    QStatusBar *stbMain;
    QTimer *Timer1;

    // --- commands, by name
    QAction *action(const QString &name) const;
    QList<QAction *> actions() const { return m_actionList; }
    QAction *Cik, *DsIlk, *DSOnceki, *DsSonraki, *DsSon, *DsEkle, *DSSil, *DsDuzenle, *DsPost, *DsDuzIptal,
        *DsTazele, *Postala, *GeriAl, *Siparisler, *SipGorTerGos, *SipDosGoster, *MusteriGoster, *MusSip,
        *MusDurGoster, *DilGos, *TercumanGoster, *TercDil, *TercYaptIsler, *TercDileGore, *TercDurGos,
        *Teklifler, *BulVeri, *Raporla, *DilDegistir, *DilDegistirE, *Hakkinda, *Lisans, *SipDosyaGozat,
        *Yardim, *SihYenSip, *SihYenMus, *SihYenDil, *SihYenTer, *SihGen;

    // Handlers that later parts of the program fill in (wizards, reports, help, language).
    QHash<QString, std::function<void()>> externalCommands;

    // --- routing
    void SayfaDegisim();
    void VeriKaynagiDegistir(db::DataSource *source);
    db::DataSource *routedSource() const { return m_routed; }
    // The page index of pcMain and the sub-page index of that page (-1 without sub-pages).
    std::pair<int, int> currentPage() const;
    // Whether pcMain shows the page named `page` and on it the sub-page named `subPage`.
    bool showsPage(const QString &page, const QString &subPage) const;
    // Shows a page (and sub-page) as a page-jump command does, then routes once.
    void showPage(int page, int subPage);
    void pcMainChange() { SayfaDegisim(); }
    void SipAltChange() { SayfaDegisim(); }
    void MusAltChange() { SayfaDegisim(); }
    void TercAltChange() { SayfaDegisim(); }
    void GPAltChange() { SayfaDegisim(); }
    void FormCreate();
    void FormShow();
    void Timer1Timer();

    // --- commands with rules of their own
    void PostalaExecute();
    void GeriAlExecute();
    void DSSilExecute();
    void EditSCikanIsExit();
    void DBEdit1Exit();
    void dbchbSNoterClick();
    void ScrollBox6Click();
    void ScrollBox15Click();
    void ScrollBox16Click();
    void SipDosyaGozatExecute();
    void HakkindaExecute();
    void LisansExecute();
    void CikExecute();
    void DilDegistirExecute();
    void DilDegistirEExecute();

    // Chooses the file for SipDosyaGozat (the file-open dialog OpenDialog1); replaceable in tests.
    std::function<QString()> OpenDialog1;

    // --- the data module's view of the window
    void focusControl(const QString &name) override;
    bool isControlChecked(const QString &name) const override;
    void setControlCaption(const QString &name, const QString &caption) override;
    void setControlEnabled(const QString &name, bool enabled) override;
    void setStatusText(const QString &text) override;
    void executeAction(const QString &name) override;
    void showAttention(const QString &text) override;

    // A control of a page by its object name.
    QWidget *control(const QString &name) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame();
    void createActions();
    void createMenu();
    void retranslateUi();
    void retranslateActions();
    void retranslateMenu();
    void runRecordCommand(dbctrls::DBNavigator::Button button);
    // Runs a user action: Abort ends it silently, any other error is shown.
    void guarded(const std::function<void()> &action);
    void connectRecordCommands();
    void updateRecordCommands();
    void buildPages();
    void connectRules();
    void runCommand(const QString &name);
    bool FormClose();
    bool takesShortcut(const QKeyEvent *event) const;
    // The language commands' common part: the switch itself, then the window's state as after
    // a reload of its layout.
    void switchLanguage(const QString &command);

    data::TVeriMod *m_module = nullptr;
    db::DataSource *m_routed = nullptr;
    QList<QMetaObject::Connection> m_routedConnections;
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_actionList;
    PageSet *m_pages = nullptr;
    QLabel *m_labelTarih = nullptr;
    QLabel *m_labelSaat = nullptr;
    QLabel *m_labelToplam = nullptr;
    QLabel *m_helpNote = nullptr;
    bool m_closing = false;
    bool m_shown = false;
};

extern TfrmMain *frmMain;

} // namespace kevo::main
