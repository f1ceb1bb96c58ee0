/*
 * Builds the main window's tabs and their sub-pages from a fixed table, then fills each page from
 * a PageDef: a scrolling detail form, an optional second form beside it, and an optional data grid
 * below it in a splitter. buildStructure must run before bind, because build finds each page's
 * host widget by object name and relies on the vertical layout buildStructure gave it. Each built
 * page is kept together with a copy of its definition, so retranslate can call the row, column and
 * text callbacks again for new captions. On display-only pages, the event filter turns left
 * presses into a queued call of onDetailClick with the area's name.
 */
#include "main/pageset.h"

#include "dbctrls/dbgrid.h"
#include "dbctrls/formpage.h"
#include "main/mainwindow.h"
#include "main/subpagecontrol.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kevo::main {

namespace {

// Describes one main tab: its object name, its untranslated caption, its icon, the TfrmMain member
// that receives its sub-page control (nullptr for a tab without sub-pages), and the object name
// and caption of each sub-page.
struct TabDef {
    const char *name;
    const char *caption;
    QStyle::StandardPixmap icon;
    SubPageControl *TfrmMain::*subPages;
    std::initializer_list<std::pair<const char *, const char *>> pages;
};

// buildStructure and retranslate both use the index in this table as the tab index, which holds
// only while pcMain has no other tabs before these. QT_TRANSLATE_NOOP only marks the captions for
// extraction; trMain translates them at run time under the same context.
const TabDef Tabs[] = {
    {"TabSip",
     QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Siparişler"),
     QStyle::SP_FileIcon,
     &TfrmMain::SipAlt,
     {{"SipAlt1", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Siparişler")},
      {"SipAlt2", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Görevli Tercümanlar")},
      {"SipAlt3", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Dosyalar")}}},
    {"TabMus",
     QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Müşteriler"),
     QStyle::SP_DirHomeIcon,
     &TfrmMain::MusAlt,
     {{"MusteriAlt1", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Müşteriler")},
      {"MusteriAlt3", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Müşterinin Siparişleri")}}},
    {"TabDil",
     QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Diller"),
     QStyle::SP_FileDialogListView,
     nullptr,
     {}},
    {"TabTerc",
     QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Tercümanlar"),
     QStyle::SP_DirIcon,
     &TfrmMain::TercAlt,
     {{"TercAlt1", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Tercüman Bilgileri")},
      {"TercAlt2", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Bildiği Diller ve Fiyatları")},
      {"TercAlt3", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Yaptığı İşler ve Ücretler")},
      {"TercAlt4", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Dillere Göre Tercümanlar")}}},
    {"TabTeklif",
     QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Teklifler"),
     QStyle::SP_FileDialogContentsView,
     nullptr,
     {}},
    {"TabParams",
     QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Genel Ayarlar"),
     QStyle::SP_FileDialogInfoView,
     &TfrmMain::GPAlt,
     {{"GPAlt1", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Tercüman Durum Kodları")},
      {"GPAlt2", QT_TRANSLATE_NOOP("kevo::main::TfrmMain", "Müşteri Durum Kodları")}}},
};

// Runs parallel to Tabs by index and gives each sub-page control its object name. The nullptr
// entries sit where Tabs has no sub-pages, so buildStructure never reads them.
const char *const SubControlNames[] = {"SipAlt", "MusAlt", nullptr, "TercAlt", nullptr, "GPAlt"};

QString trMain(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks above, or the caption comes
    // back untranslated.
    return QCoreApplication::translate("kevo::main::TfrmMain", text);
}

} // namespace

// Connects the named button on page to command, and silently does nothing if no such button
// exists. Unless keepCaption is set, the button copies the command's text once, at the time of
// this call.
void runsCommand(dbctrls::FormPage *page, const QString &name, QAction *command, bool keepCaption)
{
    auto *button = page->findChild<QAbstractButton *>(name);
    if (!button)
        return;
    QObject::connect(button, &QAbstractButton::clicked, command, &QAction::trigger);
    if (!keepCaption)
        button->setText(command->text());
}

namespace {

// The box layout (at any depth under `layout`) that holds `widget` directly.
QBoxLayout *boxHolding(QLayout *layout, QWidget *widget)
{
    // Searches depth-first: a box layout that holds widget directly wins. Otherwise each nested
    // layout is searched in item order; items that are widgets or spacers have no layout, give
    // nullptr and are passed over.
    if (!layout)
        return nullptr;
    auto *box = qobject_cast<QBoxLayout *>(layout);
    if (box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *found = boxHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

} // namespace

// If the anchor button is missing, or no box layout under the page's layout holds it directly, the
// page is left unchanged.
void addButtonUnder(dbctrls::FormPage *page, const QString &above, QAction *command, const QString &name)
{
    auto *anchor = page->findChild<QAbstractButton *>(above);
    QBoxLayout *line = anchor ? boxHolding(page->layout(), anchor) : nullptr;
    if (!line)
        return;
    // The two buttons stand in one column beside the control.
    auto *column = new QWidget(page);
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    // The position is read before the anchor is removed, so the new column takes the anchor's
    // place; for example, in a line of label, control and button, it lands at index 2.
    const int at = line->indexOf(anchor);
    line->removeWidget(anchor);
    anchor->setParent(column);
    stack->addWidget(anchor);
    auto *button = new QToolButton(column);
    button->setObjectName(name);
    // The default action supplies the tool button's text and click, and the button follows later
    // changes to the action's text.
    button->setDefaultAction(command);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    anchor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    stack->addWidget(button);
    // Fixed heights plus the trailing stretch keep both buttons at the top of the column when the
    // row grows taller.
    stack->addStretch();
    line->insertWidget(at, column);
}

// Parented to the window, so it is deleted together with it.
PageSet::PageSet(TfrmMain *window)
    : QObject(window)
    , m_window(window)
{
}

void PageSet::buildStructure()
{
    QTabWidget *pc = m_window->pcMain;
    pc->setUsesScrollButtons(true);
    for (size_t i = 0; i < std::size(Tabs); ++i) {
        const TabDef &t = Tabs[i];
        auto *tab = new QWidget(pc);
        tab->setObjectName(QString::fromLatin1(t.name));
        auto *layout = new QVBoxLayout(tab);
        layout->setContentsMargins(2, 2, 2, 2);
        // Tabs start without text; retranslate sets every caption, so it must be called after
        // this.
        pc->addTab(tab, m_window->style()->standardIcon(t.icon), QString());
        if (!t.subPages)
            continue;
        auto *sub = new SubPageControl(tab);
        sub->setObjectName(QString::fromLatin1(SubControlNames[i]));
        layout->addWidget(sub);
        // Stores the new control in the TfrmMain member named in the table, through the pointer to
        // member.
        m_window->*(t.subPages) = sub;
        for (const auto &[name, caption] : t.pages) {
            QWidget *page = sub->addPage(QString::fromLatin1(name), QString());
            // Each sub-page gets the vertical layout that build later fills. build looks it up
            // with qobject_cast, so any other layout type would leave it null.
            new QVBoxLayout(page);
            page->layout()->setContentsMargins(0, 0, 0, 0);
        }
    }
    pc->tabBar()->setMouseTracking(true); // hot tracking
}

void PageSet::retranslate()
{
    QTabWidget *pc = m_window->pcMain;
    for (size_t i = 0; i < std::size(Tabs); ++i) {
        const TabDef &t = Tabs[i];
        // Captions are set by index in table order, matching the order in which buildStructure
        // added the tabs and called addPage.
        pc->setTabText(int(i), trMain(t.caption));
        if (!t.subPages)
            continue;
        int index = 0;
        for (const auto &page : t.pages)
            (m_window->*(t.subPages))->setPageCaption(index++, trMain(page.second));
    }
    // Rows, columns and texts are called again so their tr() calls return the current language.
    // finish is not run again, because the widget changes it makes persist.
    for (const Built &b : std::as_const(m_built)) {
        if (b.form)
            b.form->retranslate(b.def.rows());
        if (b.rightForm && b.def.rightRows)
            b.rightForm->retranslate(b.def.rightRows());
        if (b.grid && b.def.columns)
            b.grid->setColumns(b.def.columns());
        if (b.form && b.def.texts)
            b.def.texts(b.form);
    }
}

// Must run after buildStructure. Each family returns its pages, and they are built one at a time
// in this order.
void PageSet::bind(data::TVeriMod &module)
{
    for (const auto &family :
         {orderPages, customerPages, languageAndOfferPages, translatorPages, settingsPages}) {
        for (const PageDef &def : family(*m_window, module))
            build(def);
    }
}

void PageSet::build(const PageDef &def)
{
    QWidget *host = m_window->findChild<QWidget *>(def.host);
    Q_ASSERT(host);
    // This is null unless the host has a QVBoxLayout, which buildStructure gives every tab and
    // sub-page.
    auto *hostLayout = qobject_cast<QVBoxLayout *>(host->layout());

    auto *detail = new QScrollArea(host);
    detail->setObjectName(def.detailName);
    detail->setWidgetResizable(true);
    detail->setFrameShape(QFrame::NoFrame);
    detail->setFocusPolicy(Qt::NoFocus); // Tab goes from the sub-pages straight into the fields
    auto *inner = new QWidget(detail);
    auto *innerLayout = new QHBoxLayout(inner);
    innerLayout->setContentsMargins(6, 6, 6, 6);
    Built built;
    built.def = def;
    built.detail = detail;
    // A lone form gets three columns. With right rows, each of the two forms gets one column, and
    // stretch 1 splits the width between them equally.
    built.form = new dbctrls::FormPage(def.rows(), inner, def.rightRows ? 1 : 3);
    innerLayout->addWidget(built.form, 1);
    if (def.rightRows) {
        built.rightForm = new dbctrls::FormPage(def.rightRows(), inner, 1);
        innerLayout->addWidget(built.rightForm, 1);
    }
    detail->setWidget(inner);

    // With a grid source, the detail area and the grid share a vertical splitter weighted 3 to 2,
    // so if the splitter grows by 500 pixels, about 300 go to the form and 200 to the grid.
    // Neither part can be collapsed.
    if (def.gridSource) {
        auto *splitter = new QSplitter(Qt::Vertical, host);
        splitter->setChildrenCollapsible(false);
        splitter->addWidget(detail);
        built.grid = new dbctrls::DBGrid(splitter);
        built.grid->setObjectName(def.gridName);
        built.grid->setDataSource(def.gridSource);
        built.grid->setColumns(def.columns());
        built.grid->setEditable(def.gridEditable);
        splitter->addWidget(built.grid);
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 2);
        hostLayout->addWidget(splitter);
    } else {
        hostLayout->addWidget(detail);
    }
    // Lists and notes inside a detail area keep a usable height; the area scrolls instead.
    for (dbctrls::FormPage *form : {built.form.data(), built.rightForm.data()}) {
        if (!form)
            continue;
        for (auto *grid : form->findChildren<dbctrls::DBGrid *>())
            grid->setMinimumHeight(140);
        for (auto *memo : form->findChildren<QPlainTextEdit *>())
            memo->setMinimumHeight(60);
    }
    // finish runs once and before texts; both run only after the forms exist, so they can find
    // their named widgets.
    if (def.finish)
        def.finish(built.form);
    if (def.texts)
        def.texts(built.form);
    // This comes last so every widget of the page already exists; controls added afterwards would
    // not be watched.
    if (def.displayOnly)
        watchClicks(inner, def.detailName);
    // The copy of the definition kept here is what retranslate calls back into.
    m_built << built;
}

void PageSet::watchClicks(QWidget *area, const QString &detailName)
{
    // Presses on the area and on its greyed controls (a disabled control passes its presses
    // on to its container) reach this filter.
    area->installEventFilter(this);
    // The area itself goes into both containers, its children only into m_clickAreas, so
    // eventFilter can tell the area apart from its children.
    m_clickAreas.insert(area, detailName);
    m_areas.insert(area);
    for (QWidget *child : area->findChildren<QWidget *>()) {
        child->installEventFilter(this);
        m_clickAreas.insert(child, detailName);
    }
}

// A left press on a watched widget that jumps is swallowed, and onDetailClick is posted with the
// area's name. Queuing lets the press finish before the handler runs. The press is swallowed even
// when no handler is set; every other event goes to the base filter.
bool PageSet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const auto it = m_clickAreas.constFind(watched);
        auto *w = qobject_cast<QWidget *>(watched);
        // The area itself, its labels and its greyed controls jump; an enabled control (the
        // translators grid of the languages view) keeps its clicks.
        const bool jumps = w && (m_areas.contains(w) || !w->isEnabled() || qobject_cast<QLabel *>(w) ||
                                 qobject_cast<dbctrls::FormPage *>(w));
        if (it != m_clickAreas.constEnd() && jumps) {
            if (onDetailClick) {
                const QString name = *it;
                QMetaObject::invokeMethod(
                    this, [this, name] { onDetailClick(name); }, Qt::QueuedConnection);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kevo::main
