/*
 * Builds and runs the main window. Actions come first, then the frame and menu that refer to them,
 * then every text. The data module is attached later through bindDataModule; until then m_module
 * is null, and FormShow and retranslateUi skip their data work. Tab and sub-page changes run
 * through guarded. The window also serves the data module by exposing controls and actions by
 * object name. An application-wide event filter lets the window's command shortcuts win over the
 * focused control.
 */
#include "main/mainwindow.h"

#include "data/verimod.h"
#include "db/errors.h"
#include "dbctrls/dbtext.h"
#include "dbctrls/enterkeyfilter.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/hint.h"
#include "main/clockformat.h"
#include "main/pageset.h"
#include "main/subpagecontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kevo::main {

TfrmMain *frmMain = nullptr;

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    resize(800, 600);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(400, 300));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    createActions();
    buildFrame();
    createMenu();
    retranslateUi();
    // The window sees every key before the focused control: Enter moves on, and the
    // commands' shortcuts win over the control's own use of the same key.
    new dbctrls::EnterKeyFilter(this);
    // A filter on the application sees events for every object; eventFilter narrows this to
    // widgets of this window.
    qApp->installEventFilter(this);
    // FormCreate needs pcMain, SipAlt and Timer1, so it comes last.
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // The global is cleared only when it still points at this window.
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::buildFrame()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnMainRightHost"));
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    pnMainTop = new QWidget(central);
    pnMainTop->setObjectName(QStringLiteral("pnMainTop"));
    // The top bar holds the navigator on the left and the help button on the right, with a stretch
    // between them.
    pnMainTop->setFixedHeight(41);
    auto *top = new QHBoxLayout(pnMainTop);
    top->setContentsMargins(8, 8, 8, 8);
    DBNavMain = new dbctrls::DBNavigator(pnMainTop);
    DBNavMain->setObjectName(QStringLiteral("DBNavMain"));
    top->addWidget(DBNavMain);
    top->addStretch();
    BitBtn5 = new QPushButton(pnMainTop);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    // NoFocus keeps a click on the button from taking the focus away from the field being edited.
    BitBtn5->setFocusPolicy(Qt::NoFocus);
    BitBtn5->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // Yardim already exists here, because createActions ran before buildFrame.
    connect(BitBtn5, &QPushButton::clicked, Yardim, &QAction::trigger);
    top->addWidget(BitBtn5);
    outer->addWidget(pnMainTop);

    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    outer->addLayout(middle, 1);

    pnMainLeft = new QWidget(central);
    pnMainLeft->setObjectName(QStringLiteral("pnMainLeft"));
    // 120 pixels at least; wider when its texts need it.
    pnMainLeft->setMinimumWidth(120);
    pnMainLeft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *left = new QVBoxLayout(pnMainLeft);
    left->setContentsMargins(6, 6, 6, 6);
    bibtnGuncelle = new QPushButton(pnMainLeft);
    bibtnGuncelle->setObjectName(QStringLiteral("bibtnGuncelle"));
    bibtnGuncelle->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    biBtnGeriAl = new QPushButton(pnMainLeft);
    biBtnGeriAl->setObjectName(QStringLiteral("biBtnGeriAl"));
    biBtnGeriAl->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    for (auto [button, command] : {std::pair{bibtnGuncelle, Postala}, std::pair{biBtnGeriAl, GeriAl}}) {
        button->setFocusPolicy(Qt::NoFocus);
        QAction *a = command;
        connect(button, &QPushButton::clicked, a, &QAction::trigger);
        // Each side button follows its command's enabled state through the command's changed
        // signal.
        connect(a, &QAction::changed, button, [button, a] { button->setEnabled(a->isEnabled()); });
        left->addWidget(button);
    }
    left->addSpacing(12);
    // Builds a caption label and a value label in one row. The value label gets an object name and
    // the rest of the row's width.
    auto pair = [&](QLabel *&caption, QLabel *&value, const char *valueName) {
        auto *row = new QHBoxLayout;
        caption = new QLabel(pnMainLeft);
        value = new QLabel(pnMainLeft);
        value->setObjectName(QString::fromLatin1(valueName));
        row->addWidget(caption);
        row->addWidget(value, 1);
        left->addLayout(row);
    };
    pair(m_labelTarih, Label116, "Label116");
    pair(m_labelSaat, Label117, "Label117");
    left->addSpacing(12);
    m_labelToplam = new QLabel(pnMainLeft);
    left->addWidget(m_labelToplam);
    DBText1 = new dbctrls::DBText(pnMainLeft);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    QFont bold = DBText1->font();
    bold.setBold(true);
    DBText1->setFont(bold);
    left->addWidget(DBText1);
    left->addStretch();
    m_helpNote = new QLabel(pnMainLeft);
    m_helpNote->setAlignment(Qt::AlignCenter);
    left->addWidget(m_helpNote);
    middle->addWidget(pnMainLeft);

    auto *right = new QWidget(central);
    right->setObjectName(QStringLiteral("pnMainRight"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 4, 0);
    pcMain = new QTabWidget(right);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    rightLayout->addWidget(pcMain);
    middle->addWidget(right, 1);

    // SipAlt, MusAlt, TercAlt and GPAlt are connected below but not created in this method, so the
    // page set is built before those connects.
    m_pages = new PageSet(this);
    m_pages->buildStructure();

    stbMain = new QStatusBar(this);
    stbMain->setObjectName(QStringLiteral("stbMain"));
    stbMain->setFixedHeight(19);
    stbMain->setSizeGripEnabled(false);
    setStatusBar(stbMain);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second drives the clock labels in Timer1Timer.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);

    // Tab and sub-page changes run through guarded, like the commands do.
    connect(pcMain, &QTabWidget::currentChanged, this, [this] { guarded([this] { pcMainChange(); }); });
    connect(SipAlt, &SubPageControl::changed, this, [this] { guarded([this] { SipAltChange(); }); });
    connect(MusAlt, &SubPageControl::changed, this, [this] { guarded([this] { MusAltChange(); }); });
    connect(TercAlt, &SubPageControl::changed, this, [this] { guarded([this] { TercAltChange(); }); });
    connect(GPAlt, &SubPageControl::changed, this, [this] { guarded([this] { GPAltChange(); }); });
}

void TfrmMain::retranslateUi()
{
    setWindowTitle(tr("KEVO (Kevolant)"));
    retranslateActions();
    retranslateMenu();
    BitBtn5->setText(Yardim->text());
    dbctrls::setHint(BitBtn5, dbctrls::hintOf(Yardim));
    bibtnGuncelle->setText(Postala->text());
    dbctrls::setHint(bibtnGuncelle, dbctrls::hintOf(Postala));
    biBtnGeriAl->setText(GeriAl->text());
    dbctrls::setHint(biBtnGeriAl, dbctrls::hintOf(GeriAl));
    m_labelTarih->setText(tr("Tarih :"));
    m_labelSaat->setText(tr("Saat :"));
    m_labelToplam->setText(tr("Toplam Sipariş"));
    // The clock keeps the room of its widest text, so that the panel does not twitch with it.
    const QLocale locale;
    const QFontMetrics metrics = Label116->fontMetrics();
    // The width is measured from 28 December 2000, a date with a two-digit day and month in the
    // short format.
    Label116->setMinimumWidth(
        metrics.horizontalAdvance(locale.toString(QDate(2000, 12, 28), QLocale::ShortFormat)));
    int clockWidth = 0;
    // Both a late and an early time are measured because a 12-hour format may add AM or PM. Wide
    // digits are used, and the larger width is kept.
    for (const QTime &time : {QTime(23, 58, 58), QTime(11, 58, 58)})
        clockWidth =
            std::max(clockWidth, metrics.horizontalAdvance(locale.toString(time, clockTimeFormat(locale))));
    Label117->setMinimumWidth(clockWidth);
    m_helpNote->setText(tr("Yardım için") + QLatin1Char('\n') + tr("(Ctrl-H)'a basın"));
    m_pages->retranslate();
    // The texts the program sets while it runs, set again at once: the clock and the
    // notarisation box's caption (the page's declaration holds only its first caption).
    Timer1Timer();
    // Only after bindDataModule; before that m_module is null and the caption stays as declared.
    if (m_module)
        m_module->tbSipAfterScroll();
}

void TfrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void TfrmMain::bindDataModule(data::TVeriMod &module)
{
    m_module = &module;
    DBText1->setDataSource(module.dsSipHesap);
    DBText1->setDataField(QStringLiteral("TOPLAM"));
    // The pages are bound before the navigator and the data source are set, and translated again
    // afterwards, so texts that depend on the bound data appear.
    m_pages->bind(module);
    m_routed = nullptr;
    DBNavMain->setDataSource(module.dsSip);
    VeriKaynagiDegistir(module.dsSip);
    connectRules();
    m_pages->retranslate();
}

QAction *TfrmMain::action(const QString &name) const
{
    return m_actions.value(name);
}

QWidget *TfrmMain::control(const QString &name) const
{
    return findChild<QWidget *>(name);
}

void TfrmMain::guarded(const std::function<void()> &action)
{
    dbctrls::runGuarded(this, action);
}

void TfrmMain::runCommand(const QString &name)
{
    // An unknown name yields an empty std::function, which tests false, so nothing runs.
    const auto handler = externalCommands.value(name);
    if (handler)
        guarded(handler);
}

// --- the data module's view of the window

void TfrmMain::focusControl(const QString &name)
{
    // A control that cannot take the focus now (its page is not showing, or it is disabled)
    // is passed over: the new record stays in insertion and whatever moved away from its page
    // (a tab, a sub-page button, a page command) goes on.
    QWidget *w = control(name);
    // isVisibleTo checks that the control's page is showing. The isVisible check applies only once
    // the window is shown, so before the first show a control on the current page can still take
    // the focus.
    if (!w || !w->isEnabled() || !w->isVisibleTo(this) || (isVisible() && !w->isVisible()))
        return;
    w->setFocus(Qt::OtherFocusReason);
}

bool TfrmMain::isControlChecked(const QString &name) const
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    return button && button->isChecked();
}

void TfrmMain::setControlCaption(const QString &name, const QString &caption)
{
    // Only buttons and labels take a caption; any other widget, or an unknown name, is left as it
    // is.
    if (auto *button = qobject_cast<QAbstractButton *>(control(name)))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(control(name)))
        label->setText(caption);
}

void TfrmMain::setControlEnabled(const QString &name, bool enabled)
{
    if (QWidget *w = control(name))
        w->setEnabled(enabled);
}

void TfrmMain::setStatusText(const QString &text)
{
    stbMain->showMessage(text);
}

void TfrmMain::executeAction(const QString &name)
{
    QAction *a = action(name);
    // An unknown name throws a DatabaseError instead of being ignored, so the caller learns of it.
    if (!a)
        throw db::DatabaseError(tr("Komut bulunamadı: %1").arg(name));
    // The language commands run here unguarded: the data module's start-up reports their
    // failure on the diagnostic channel instead of in a message box.
    if (a == DilDegistir)
        DilDegistirExecute();
    else if (a == DilDegistirE)
        DilDegistirEExecute();
    else
        a->trigger();
}

void TfrmMain::showAttention(const QString &text)
{
    QMessageBox::warning(this, tr("Dikkat!"), text, QMessageBox::Ok);
}

// --- window events

void TfrmMain::FormCreate()
{
    // Signals are blocked so that choosing the first tab does not run pcMainChange during
    // construction.
    pcMain->blockSignals(true);
    pcMain->setCurrentIndex(0);
    pcMain->blockSignals(false);
    SipAlt->setCurrentIndex(0);
    // The window opens with the keyboard on the orders' sub-pages: the arrow keys choose one,
    // Tab moves into its fields.
    SipAlt->setFocus(Qt::OtherFocusReason);
    Timer1->start();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_shown limits FormShow to the first show; later shows, such as after restoring from
    // minimised, skip it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    if (!m_module)
        return;
    // The navigator is set to the orders again only when the orders page is the current tab.
    if (pcMain->currentIndex() == 0) {
        DBNavMain->setDataSource(m_module->dsSip);
        VeriKaynagiDegistir(m_module->dsSip);
    }
}

void TfrmMain::Timer1Timer()
{
    const QLocale locale;
    Label116->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    Label117->setText(locale.toString(QTime::currentTime(), clockTimeFormat(locale)));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // FormClose decides: a false result ignores the event and keeps the window open.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

// Compares the pressed combination with the shortcuts of enabled commands only, so a disabled
// command leaves the key to the control. For example, Ctrl+Z returns true while GeriAl is enabled
// and false while it is disabled.
bool TfrmMain::takesShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    for (QAction *a : m_actionList) {
        if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed)
            return true;
    }
    return false;
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A command's shortcut wins over the focused control's own use of the key (Ctrl+Z in an
    // edit sends nothing back to the edit's undo): refuse the control's claim on it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *w = qobject_cast<QWidget *>(watched);
        // Only widgets in this window are affected; keys in other windows, such as dialogs, keep
        // their usual handling.
        if (w && w->window() == this && takesShortcut(static_cast<QKeyEvent *>(event))) {
            event->ignore();
            // Ignoring the override and consuming the event keeps the control from claiming the
            // key, so Qt's shortcut handling delivers it to the command.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kevo::main
