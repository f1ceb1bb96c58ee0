// The main window's commands (aclMain) and its main menu (mnMain).
#include "main/mainwindow.h"

#include "dbctrls/hint.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kevo::main {

namespace {

using Nav = dbctrls::DBNavigator;

// One command of the main window: its object name, the TfrmMain member that receives the created
// action, and its shortcut.
struct CommandDef {
    const char *name;
    // createActions writes each new action through this pointer-to-member, so the named member
    // field points at its action.
    QAction *TfrmMain::*member;
    // An empty combination ({}) means the command has no shortcut.
    QKeyCombination shortcut;
};

// In list order.
const CommandDef Commands[] = {
    {"Cik", &TfrmMain::Cik, {}},
    {"DsIlk", &TfrmMain::DsIlk, Qt::Key_F1},
    {"DSOnceki", &TfrmMain::DSOnceki, Qt::Key_F2},
    {"DsSonraki", &TfrmMain::DsSonraki, Qt::Key_F3},
    {"DsSon", &TfrmMain::DsSon, Qt::Key_F4},
    {"DsEkle", &TfrmMain::DsEkle, Qt::Key_F5},
    {"DSSil", &TfrmMain::DSSil, Qt::Key_F6},
    {"DsDuzenle", &TfrmMain::DsDuzenle, Qt::Key_F7},
    {"DsPost", &TfrmMain::DsPost, Qt::Key_F8},
    {"DsDuzIptal", &TfrmMain::DsDuzIptal, Qt::Key_F9},
    {"DsTazele", &TfrmMain::DsTazele, Qt::Key_F10},
    {"Postala", &TfrmMain::Postala, Qt::Key_F12},
    {"GeriAl", &TfrmMain::GeriAl, Qt::CTRL | Qt::Key_Z},
    {"Siparisler", &TfrmMain::Siparisler, Qt::CTRL | Qt::Key_A},
    {"SipGorTerGos", &TfrmMain::SipGorTerGos, Qt::CTRL | Qt::Key_G},
    {"SipDosGoster", &TfrmMain::SipDosGoster, Qt::CTRL | Qt::Key_F},
    {"MusteriGoster", &TfrmMain::MusteriGoster, Qt::CTRL | Qt::Key_M},
    {"MusSip", &TfrmMain::MusSip, Qt::CTRL | Qt::ALT | Qt::Key_A},
    {"MusDurGoster", &TfrmMain::MusDurGoster, Qt::CTRL | Qt::Key_D},
    {"DilGos", &TfrmMain::DilGos, Qt::CTRL | Qt::ALT | Qt::Key_D},
    {"TercumanGoster", &TfrmMain::TercumanGoster, Qt::CTRL | Qt::Key_T},
    {"TercDil", &TfrmMain::TercDil, Qt::CTRL | Qt::ALT | Qt::Key_B},
    {"TercYaptIsler", &TfrmMain::TercYaptIsler, {}},
    {"TercDileGore", &TfrmMain::TercDileGore, {}},
    {"TercDurGos", &TfrmMain::TercDurGos, {}},
    {"Teklifler", &TfrmMain::Teklifler, Qt::CTRL | Qt::Key_K},
    {"BulVeri", &TfrmMain::BulVeri, Qt::SHIFT | Qt::Key_F4},
    {"Raporla", &TfrmMain::Raporla, Qt::CTRL | Qt::Key_R},
    {"DilDegistir", &TfrmMain::DilDegistir, {}},
    {"DilDegistirE", &TfrmMain::DilDegistirE, {}},
    {"Hakkinda", &TfrmMain::Hakkinda, {}},
    {"Lisans", &TfrmMain::Lisans, {}},
    {"SipDosyaGozat", &TfrmMain::SipDosyaGozat, {}},
    {"Yardim", &TfrmMain::Yardim, Qt::CTRL | Qt::Key_H},
    {"SihYenSip", &TfrmMain::SihYenSip, {}},
    {"SihYenMus", &TfrmMain::SihYenMus, {}},
    {"SihYenDil", &TfrmMain::SihYenDil, {}},
    {"SihYenTer", &TfrmMain::SihYenTer, {}},
    {"SihGen", &TfrmMain::SihGen, Qt::CTRL | Qt::Key_S},
};

// Caption and hint source texts, marked with QT_TR_NOOP and translated only when tr applies them
// in retranslateActions. A null hint gives an empty hint.
struct Text {
    const char *caption;
    const char *hint;
};

} // namespace

// Creates one action per Commands entry and then wires each one's trigger. The constructor runs
// this before buildFrame and createMenu, which connect buttons and menu items to these members, so
// the members must not be null by then. m_actions serves action(name) and executeAction.
// m_actionList keeps list order for takesShortcut.
void TfrmMain::createActions()
{
    for (const CommandDef &c : Commands) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(c.name));
        // The empty {} entries combine to 0, so those actions get no shortcut at all rather than
        // an empty one.
        if (c.shortcut.toCombined() != 0)
            a->setShortcut(QKeySequence(c.shortcut));
        // WindowShortcut lets a shortcut fire while any control of this window has the focus, not
        // only the menu bar.
        a->setShortcutContext(Qt::WindowShortcut);
        this->*(c.member) = a;
        m_actions.insert(a->objectName(), a);
        m_actionList << a;
        // Adding each action to the window keeps its shortcut live even when it sits in no menu.
        // Teklifler is one such action, because the menu holds a proxy for it.
        addAction(a);
    }

    connect(Cik, &QAction::triggered, this, [this] { CikExecute(); });
    // Nine record commands are mapped to navigator buttons and passed to runRecordCommand. DSSil
    // is not among them; it runs its own handler below.
    const std::pair<QAction *, Nav::Button> record[] = {
        {DsIlk, Nav::First}, {DSOnceki, Nav::Prior},    {DsSonraki, Nav::Next},
        {DsSon, Nav::Last},  {DsEkle, Nav::Insert},     {DsDuzenle, Nav::Edit},
        {DsPost, Nav::Post}, {DsDuzIptal, Nav::Cancel}, {DsTazele, Nav::Refresh}};
    for (const auto &[a, button] : record) {
        // A structured binding cannot be captured by a lambda before C++20, so the button is first
        // copied into a named local.
        const Nav::Button b = button;
        connect(a, &QAction::triggered, this, [this, b] { runRecordCommand(b); });
    }
    // These handlers run through guarded, which hands them to dbctrls::runGuarded with this
    // window. Cik and Lisans are connected directly instead.
    connect(DSSil, &QAction::triggered, this, [this] { guarded([this] { DSSilExecute(); }); });
    connect(Postala, &QAction::triggered, this, [this] { guarded([this] { PostalaExecute(); }); });
    connect(GeriAl, &QAction::triggered, this, [this] { guarded([this] { GeriAlExecute(); }); });

    // Each entry is a page and sub-page passed to showPage, where -1 marks a page without
    // sub-pages. For example, TercDileGore calls showPage(3, 3), the same pair on which the find
    // dialog searches tbTerDil by "Dil". MusDurGoster and TercDurGos lead to page 5, sub-pages 1
    // and 0.
    const std::tuple<QAction *, int, int> jumps[] = {
        {Siparisler, 0, 0}, {SipGorTerGos, 0, 1},  {SipDosGoster, 0, 2}, {MusteriGoster, 1, 0},
        {MusSip, 1, 1},     {MusDurGoster, 5, 1},  {DilGos, 2, -1},      {TercumanGoster, 3, 0},
        {TercDil, 3, 1},    {TercYaptIsler, 3, 2}, {TercDileGore, 3, 3}, {TercDurGos, 5, 0},
        {Teklifler, 4, -1}};
    for (const auto &[a, page, sub] : jumps) {
        // Copied into plain ints for the same capture reason as above.
        const int p = page, s = sub;
        connect(a, &QAction::triggered, this, [this, p, s] { guarded([this, p, s] { showPage(p, s); }); });
    }
    connect(Hakkinda, &QAction::triggered, this, [this] { guarded([this] { HakkindaExecute(); }); });
    connect(Lisans, &QAction::triggered, this, [this] { LisansExecute(); });
    connect(SipDosyaGozat, &QAction::triggered, this,
            [this] { guarded([this] { SipDosyaGozatExecute(); }); });
    connect(DilDegistir, &QAction::triggered, this, [this] { guarded([this] { DilDegistirExecute(); }); });
    connect(DilDegistirE, &QAction::triggered, this, [this] { guarded([this] { DilDegistirEExecute(); }); });
    // These eight commands have no handler in this file. runCommand looks each name up in
    // externalCommands at trigger time and does nothing if none is registered. The name is
    // captured by value when connected.
    for (QAction *a : {BulVeri, Raporla, Yardim, SihYenSip, SihYenMus, SihYenDil, SihYenTer, SihGen}) {
        const QString name = a->objectName();
        connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
    }
}

// Sets every action's caption and hint in the current language. The texts are Turkish source
// strings kept untranslated in the tables and passed through tr here. A LanguageChange therefore
// re-reads them, because retranslateUi calls this method.
void TfrmMain::retranslateActions()
{
    const auto nav = [](Nav::Button b) { return Nav::hint(b); };
    // Many hints hold two parts separated by "|". They are passed whole to setHint, which deals
    // with the split.
    const std::pair<QAction *, Text> texts[] = {
        {Cik, {QT_TR_NOOP("Çık"), QT_TR_NOOP("Programı kapatır | Programı kapatır")}},
        {Postala,
         {QT_TR_NOOP("Gönder"),
          QT_TR_NOOP("Yapılan değişiklikleri veritabanına\nkalıcı olarak kaydeder!.. | Yapılan "
                     "değişiklikleri veritabanına kalıcı olarak kaydeder!..")}},
        {GeriAl,
         {QT_TR_NOOP("Geri Al"),
          QT_TR_NOOP("Üzerinde bulunduğunuz\nkayıttaki değişiklikleri geri alır!.. | Üzerinde "
                     "bulunduğunuz kayıttaki değişiklikleri geri alır!..")}},
        {Siparisler, {QT_TR_NOOP("Siparişler"), QT_TR_NOOP("Siparişler | Siparişleri gösterir!...")}},
        {SipGorTerGos,
         {QT_TR_NOOP("Tercümanlar"), QT_TR_NOOP("İş ile görevlendirilen\ntercümanları gösterir | İş ile "
                                                "görevlendirilen tercümanları gösterir")}},
        {SipDosGoster,
         {QT_TR_NOOP("Dosyalar"), QT_TR_NOOP("Yapılan İşlerin Dosyaları | Yapılan İşlerin Diske Kayıtlı Olan "
                                             "Dosyalarını Gösterir!...")}},
        {MusteriGoster,
         {QT_TR_NOOP("Müşteriler"),
          QT_TR_NOOP("Müşterileri Gösterir | Müşteri bilgilerinin olduğu formu açar!..")}},
        {MusSip,
         {QT_TR_NOOP("Müşteri Siparişleri"),
          QT_TR_NOOP("Müşteri tarafından verilen siparişleri gösterir|Müşteri "
                     "tarafından verilen siparişleri gösterir!...")}},
        {MusDurGoster,
         {QT_TR_NOOP("Müşteri Durumu"),
          QT_TR_NOOP("Müşteri durumuyla ilgili bilgileri gösterir | Müşteri durumuyla "
                     "ilgili bilgileri gösterir")}},
        {DilGos, {QT_TR_NOOP("Dilleri Göster"), QT_TR_NOOP("Dilleri Göster | Mevcut Dilleri Gösterir")}},
        {TercumanGoster,
         {QT_TR_NOOP("Tercümanlar"),
          QT_TR_NOOP("Tercümanlar ile ilgili bilgileri gösterir | Tercümanlar ile ilgili "
                     "bilgileri gösterir")}},
        {TercDil,
         {QT_TR_NOOP("Bildiği diller + Fiyatlar"),
          QT_TR_NOOP("Tercümanın bildiği dilleri gösterir|Tercümanın bildiği "
                     "dilleri gösterir!..")}},
        {TercYaptIsler,
         {QT_TR_NOOP("Yaptığı İşler ve Ücretler"),
          QT_TR_NOOP("Tercüman tarafından yapılan işleri gösterir!...")}},
        {TercDileGore, {QT_TR_NOOP("Dile Göre Tercüman"), QT_TR_NOOP("Dile Göre Tercümanları gösterir!..")}},
        {TercDurGos,
         {QT_TR_NOOP("Tercüman Durumu"), QT_TR_NOOP("Tercüman durumuyla ilgili bilgileri gösterir | Tercüman "
                                                    "durumuyla ilgili bilgileri gösterir")}},
        {Teklifler, {QT_TR_NOOP("Teklifler"), QT_TR_NOOP("Verilen teklifleri gösterir!")}},
        {BulVeri, {QT_TR_NOOP("Bul ve Konumlandır"), QT_TR_NOOP("Bul ve Konumlandır!...")}},
        {Raporla, {QT_TR_NOOP("Raporla"), QT_TR_NOOP("Rapor hazırlar")}},
        {DilDegistir, {QT_TR_NOOP("English"), nullptr}},
        {DilDegistirE, {QT_TR_NOOP("Türkçe"), nullptr}},
        {Hakkinda,
         {QT_TR_NOOP("Hakkında"), QT_TR_NOOP("Hakkında kutusunu gösterir | Hakkında kutusunu gösterir")}},
        {Lisans, {QT_TR_NOOP("Lisans"), nullptr}},
        {SipDosyaGozat, {QT_TR_NOOP("Göz At"), QT_TR_NOOP("Dosyaları Gösterir")}},
        {Yardim, {QT_TR_NOOP("Yardım"), QT_TR_NOOP("Yardımı gösterir")}},
        {SihYenSip, {QT_TR_NOOP("Yeni Sipariş Gir"), QT_TR_NOOP("Yeni sipariş girmenize yardımcı olur!...")}},
        {SihYenMus,
         {QT_TR_NOOP("Yeni Müşteri Gir"),
          QT_TR_NOOP("Yeni müşteri bilgilerinizi girmenize yardımcı olur!...")}},
        {SihYenDil, {QT_TR_NOOP("Yeni Dil Gir"), QT_TR_NOOP("Yeni dil girmenize yardımcı olur!...")}},
        {SihYenTer,
         {QT_TR_NOOP("Yeni Tercüman Gir"),
          QT_TR_NOOP("Yeni tercüman bilgilerini girmenize yardımcı olur!...")}},
        {SihGen,
         {QT_TR_NOOP("Genel Sihirbaz"), QT_TR_NOOP("İstediğiniz işlemi yapmanıza yardımcı olur!...")}},
    };
    // A null hint clears any earlier hint instead of leaving the text of the previous language.
    for (const auto &[a, t] : texts) {
        a->setText(tr(t.caption));
        dbctrls::setHint(a, t.hint ? tr(t.hint) : QString());
    }
    // Each record command takes its hint from the navigator's own hint for the matching button, so
    // the menu and the navigator say the same thing. DSSil and DsDuzIptal are left out and get
    // their own hints below.
    const std::tuple<QAction *, const char *, Nav::Button> record[] = {
        {DsIlk, QT_TR_NOOP("İlk Kayıt"), Nav::First},
        {DSOnceki, QT_TR_NOOP("Önceki Kayıt"), Nav::Prior},
        {DsSonraki, QT_TR_NOOP("Sonraki Kayıt"), Nav::Next},
        {DsSon, QT_TR_NOOP("Son Kayıt"), Nav::Last},
        {DsEkle, QT_TR_NOOP("Kayıt Ekle"), Nav::Insert},
        {DsDuzenle, QT_TR_NOOP("Kayıt Düzenle"), Nav::Edit},
        {DsPost, QT_TR_NOOP("Düzenlemeleri Kaydet"), Nav::Post},
        {DsTazele, QT_TR_NOOP("Verileri Tazele"), Nav::Refresh}};
    for (const auto &[a, caption, button] : record) {
        a->setText(tr(caption));
        dbctrls::setHint(a, nav(button));
    }
    DSSil->setText(tr("Kayıt Sil"));
    // The text is passed to tr exactly as written, so a translation file must use the same source
    // text to match it.
    dbctrls::setHint(DSSil, tr("Kayıt Sil | Kayıt silmek için bu dğmeye basın"));
    DsDuzIptal->setText(tr("Düzenlemeleri İptal Et"));
    dbctrls::setHint(DsDuzIptal,
                     tr("Düzenlemeleri İptal Et | Yaptığınız düzenlemeleri iptal için bu düğmeye basın"));
}

// Builds the menu bar from the existing actions and clears it first, so a second call rebuilds the
// menus instead of adding copies. Each menu and its menu action get the same object name, which is
// how retranslateMenu finds them again.
void TfrmMain::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mnMain"));
    bar->clear();
    // Both helpers do the same thing; they differ only in parent type, because QMenuBar and QMenu
    // each have their own addMenu.
    auto menu = [](QMenuBar *parent, const char *name) {
        QMenu *m = parent->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto submenu = [](QMenu *parent, const char *name) {
        QMenu *m = parent->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };

    menu(bar, "Genel1")->addAction(Cik);

    QMenu *orders = menu(bar, "SiparisVerileri1");
    // Menus are created with empty titles, so they show no text until retranslateMenu runs.
    orders->addActions(
        {DsIlk, DSOnceki, DsSonraki, DsSon, DsEkle, DSSil, DsDuzenle, DsPost, DsDuzIptal, DsTazele});
    orders->addSeparator();
    orders->addActions({Postala, GeriAl});

    QMenu *info = menu(bar, "Bilgiler1");
    QMenu *infoOrders = submenu(info, "Siparisler1");
    infoOrders->addAction(Siparisler);
    infoOrders->addSeparator();
    infoOrders->addActions({SipGorTerGos, SipDosGoster});
    submenu(info, "Musteriler1")->addActions({MusteriGoster, MusSip, MusDurGoster});
    info->addAction(DilGos);
    submenu(info, "Tercumanlar1")
        ->addActions({TercumanGoster, TercDil, TercYaptIsler, TercDileGore, TercDurGos});
    // The offers item carries a hint of its own, so it is an item that runs the command.
    auto *offers = new QAction(this);
    offers->setObjectName(QStringLiteral("Teklifler1"));
    connect(offers, &QAction::triggered, Teklifler, &QAction::trigger);
    connect(Teklifler, &QAction::changed, offers, [this, offers] {
        offers->setText(Teklifler->text());
        offers->setShortcut(Teklifler->shortcut());
        offers->setEnabled(Teklifler->isEnabled());
    });
    offers->setShortcut(Teklifler->shortcut());
    // With WidgetShortcut the copy does not share Teklifler's window-wide shortcut. Two window
    // shortcuts on one key would be ambiguous, and neither would fire.
    offers->setShortcutContext(Qt::WidgetShortcut); // the command's own shortcut does the work
    info->addAction(offers);
    // TercDurGos and MusDurGoster also appear here. One action shown in two menus shares a single
    // checked, enabled and text state.
    submenu(info, "GenelAyarlar1")->addActions({TercDurGos, MusDurGoster});

    menu(bar, "BulveKonumlandir1")->addAction(BulVeri);
    menu(bar, "Sihirbazlar1")->addActions({SihGen, SihYenSip, SihYenMus, SihYenDil, SihYenTer});
    menu(bar, "Raporlar1")->addAction(Raporla);
    menu(bar, "DilLanguage1")->addActions({DilDegistir, DilDegistirE});
    menu(bar, "Hakkinda1")->addAction(Hakkinda);
    // Lisans is a bare item on the bar with no menu, so retranslateMenu does not touch it; its
    // caption comes from retranslateActions.
    bar->addAction(Lisans);
    menu(bar, "Yardim1")->addAction(Yardim);
    // During construction this runs before retranslateUi has given Teklifler a text, so the copy
    // stays empty until retranslateUi calls retranslateMenu again.
    retranslateMenu();
}

// Looks each menu up by object name under the menu bar, and quietly skips a name that is not
// found. The hint goes on the menu's action, the item the user points at.
void TfrmMain::retranslateMenu()
{
    const std::tuple<const char *, const char *, const char *> menus[] = {
        {"Genel1", QT_TR_NOOP("Genel"), QT_TR_NOOP("Genel Komutlar | Genel Komutlar")},
        {"SiparisVerileri1", QT_TR_NOOP("Sipariş Verileri"), QT_TR_NOOP("Siparişle İlgili Veriler")},
        {"Bilgiler1", QT_TR_NOOP("Bilgiler"), QT_TR_NOOP("Diğer Formları Gösterir")},
        {"Siparisler1", QT_TR_NOOP("Siparişler"), QT_TR_NOOP("Siparişler | Siparişleri gösterir!...")},
        {"Musteriler1", QT_TR_NOOP("Müşteriler"),
         QT_TR_NOOP("Müşterileri Gösterir | Müşteri bilgilerinin olduğu formu açar!..")},
        {"Tercumanlar1", QT_TR_NOOP("Tercümanlar"),
         QT_TR_NOOP("Tercüman bilgilerini gösterir | Tercüman sayfasını açar")},
        {"GenelAyarlar1", QT_TR_NOOP("Genel Ayarlar"), nullptr},
        {"BulveKonumlandir1", QT_TR_NOOP("Bul ve Konumlandır"), QT_TR_NOOP("Bul ve Konumlandır!...")},
        {"Sihirbazlar1", QT_TR_NOOP("Sihirbazlar"), nullptr},
        {"Raporlar1", QT_TR_NOOP("Raporlar"), nullptr},
        {"DilLanguage1", QT_TR_NOOP("Dil - Language"), nullptr},
        {"Hakkinda1", QT_TR_NOOP("Hakkında"), nullptr},
        {"Yardim1", QT_TR_NOOP("Yardım"), nullptr},
    };
    for (const auto &[name, caption, hint] : menus) {
        // findChild searches recursively, so submenus such as Siparisler1 are found as well as the
        // top-level menus.
        if (auto *m = menuBar()->findChild<QMenu *>(QString::fromLatin1(name))) {
            m->setTitle(tr(caption));
            dbctrls::setHint(m->menuAction(), hint ? tr(hint) : QString());
        }
    }
    // The copy is a child of the window, not of the menu bar, so it is looked up from the window.
    // Its text is taken from Teklifler, which retranslateActions sets earlier in retranslateUi.
    if (auto *offers = findChild<QAction *>(QStringLiteral("Teklifler1"))) {
        offers->setText(Teklifler->text());
        dbctrls::setHint(offers, tr("Verilen teklifleri gösterir|Verilen teklifleri gösterir!..."));
    }
}

} // namespace kevo::main
