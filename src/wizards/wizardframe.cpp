/*
 * Implements the dialog each record wizard derives from: a header band, a stack of pages, and
 * Back, Next and Exit buttons. A derived constructor calls build(), which asks pages() for the
 * page list and makes one widget per page, with a FormPage for each data page. Moving to a page
 * runs pageChange(): first the texts, then storing the dataset named by storesFirst, then starting
 * a new record in the dataset named by starts. Datasets started by pages are kept in m_datasets.
 * masterOf links them through their master sources, and storing or starting a record settles its
 * details first.
 */
#include "wizards/wizardframe.h"

#include "data/verimod.h"
#include "db/datasource.h"
#include "db/tabledataset.h"
#include "dbctrls/enterkeyfilter.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/formpage.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kevo::wizards {

WizardFrame::WizardFrame(const WizardNames &names, data::TVeriMod &module, QWidget *parent)
    : QDialog(parent)
    , m_module(module)
{
    setObjectName(QString::fromLatin1(names.window));
    // The starting size; placeButtons() puts the buttons at fixed lefts that fit this width.
    resize(441, 320);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_headerPanel = new QWidget(this);
    m_headerPanel->setObjectName(QString::fromLatin1(names.headerPanel));
    m_headerPanel->setMinimumHeight(50);
    m_headerPanel->setAutoFillBackground(true);
    QPalette light = m_headerPanel->palette();
    // The header band is painted with the palette's Base colour, so it stands out light from the
    // window.
    light.setColor(QPalette::Window, light.color(QPalette::Base));
    m_headerPanel->setPalette(light);
    auto *band = new QVBoxLayout(m_headerPanel);
    band->setContentsMargins(17, 7, 8, 6);
    band->setSpacing(2);
    m_header = new QLabel(m_headerPanel);
    m_header->setObjectName(QString::fromLatin1(names.header));
    QFont bold = m_header->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1.5);
    m_header->setFont(bold);
    band->addWidget(m_header);
    m_instruction = new QLabel(m_headerPanel);
    m_instruction->setObjectName(QString::fromLatin1(names.instruction));
    m_instruction->setWordWrap(true);
    m_instruction->setContentsMargins(21, 0, 0, 0);
    band->addWidget(m_instruction);
    outer->addWidget(m_headerPanel);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    outer->addWidget(rule);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QString::fromLatin1(names.pages));
    outer->addWidget(m_pages, 1);

    // Placed under the pages by build(); Tab runs from the page to Back, Next and Exit.
    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setObjectName(QString::fromLatin1(names.buttonPanel));
    m_back = new QPushButton(m_buttonPanel);
    m_back->setObjectName(QString::fromLatin1(names.back));
    m_next = new QPushButton(m_buttonPanel);
    m_next->setDefault(true);
    m_next->setObjectName(QString::fromLatin1(names.next));
    m_exit = new QPushButton(m_buttonPanel);
    m_exit->setObjectName(QString::fromLatin1(names.exit));
    // Each handler runs through guarded(), so whatever it throws goes to runGuarded instead of
    // leaving the click.
    connect(m_back, &QPushButton::clicked, this, [this] { guarded(&WizardFrame::backClick); });
    connect(m_next, &QPushButton::clicked, this, [this] { guarded(&WizardFrame::nextClick); });
    connect(m_exit, &QPushButton::clicked, this, [this] { guarded(&WizardFrame::exitClick); });

    // Enter moves on as Tab does; Esc closes (keys seen before the focused control).
    new dbctrls::EnterKeyFilter(this);
    // An application-wide filter sees shortcut and key events before the control that has the
    // focus; the destructor removes it.
    qApp->installEventFilter(this);
}

WizardFrame::~WizardFrame()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void WizardFrame::build()
{
    // pages() is virtual, so build() must run from the derived constructor for the derived list to
    // be used.
    const QList<WizardPage> all = pages();
    for (const WizardPage &p : all) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(p.name);
        auto *layout = new QVBoxLayout(page);
        dbctrls::FormPage *form = nullptr;
        QLabel *label = nullptr;
        if (p.kind == WizardPage::Data) {
            layout->setContentsMargins(0, 0, 0, 0);
            form = new dbctrls::FormPage(p.rows, nullptr, p.columns);
            auto *scroll = new QScrollArea(page);
            scroll->setObjectName(p.scrollBox);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(form);
            layout->addWidget(scroll);
            // Each dataset is listed once, even when several pages start it.
            if (p.starts && !m_datasets.contains(p.starts))
                m_datasets << p.starts;
        } else if (p.kind == WizardPage::Closing || !p.label.isEmpty()) {
            label = new QLabel(page);
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
        }
        // Null entries keep m_forms and m_labels aligned with the page indices.
        m_forms << form;
        m_labels << label;
        m_pages->addWidget(page);
    }
    layout()->addWidget(m_buttonPanel);
    retranslateUi();
}

void WizardFrame::retranslateUi()
{
    setWindowTitle(caption());
    m_exit->setText(tr("Çık"));
    const QList<WizardPage> all = pages();
    // Both sizes bound the loop, so a call before build() sets only the title and the Exit text.
    for (int i = 0; i < all.size() && i < m_forms.size(); ++i) {
        if (m_forms[i])
            m_forms[i]->retranslate(all[i].rows);
        if (m_labels[i])
            m_labels[i]->setText(all[i].kind == WizardPage::Closing
                                     ? tr("Tebrikler!!") + QLatin1Char('\n') + tr("İşlem tamam...")
                                     : all[i].label);
        m_pages->widget(i)->setAccessibleName(all[i].caption);
    }
    showPageTexts();
}

void WizardFrame::changeEvent(QEvent *event)
{
    // Before build() there are no forms, so a language change is ignored until then.
    if (event->type() == QEvent::LanguageChange && !m_forms.isEmpty())
        retranslateUi();
    QDialog::changeEvent(event);
}

bool WizardFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A button's accelerator (Alt+N, Alt+R, Alt+T) presses it at once, as a click does: the
    // field left behind writes what was typed (and runs its exit rule) before the button acts.
    if (event->type() == QEvent::Shortcut && (watched == m_back || watched == m_next || watched == m_exit)) {
        // The event is consumed even for a disabled or hidden button, so it never reaches the
        // button's own shortcut handling.
        auto *button = static_cast<QPushButton *>(watched);
        if (button->isEnabled() && button->isVisible()) {
            // Taking the focus first makes the field being left lose it, as a mouse click would.
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Esc closes this wizard only when it comes from one of its own widgets while the wizard
        // is showing. Other windows get their Esc as usual.
        if (widget && widget->window() == this && isVisible()) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void WizardFrame::placeButtons()
{
    // Three buttons of 75 x 25 at 50, 195 and 340, wider or taller only when a text needs it.
    int height = 25;
    // Example: size hints of 23, 27 and 25 give a height of 27 and a panel of 42. Hints within 25
    // keep the panel at 40.
    for (QPushButton *b : {m_back, m_next, m_exit})
        height = std::max(height, b->sizeHint().height());
    const int lefts[] = {50, 195, 340};
    int i = 0;
    for (QPushButton *b : {m_back, m_next, m_exit})
        b->setGeometry(lefts[i++], 8, std::max(75, b->sizeHint().width()), height);
    m_buttonPanel->setFixedHeight(std::max(40, height + 15));
}

int WizardFrame::currentPage() const
{
    return m_pages->currentIndex();
}

int WizardFrame::pageCount() const
{
    return m_pages->count();
}

QWidget *WizardFrame::page(int index) const
{
    return m_pages->widget(index);
}

dbctrls::FormPage *WizardFrame::form(int index) const
{
    // value() gives null for an index out of range as well as for a page without a form.
    return m_forms.value(index);
}

void WizardFrame::guarded(void (WizardFrame::*handler)())
{
    dbctrls::runGuarded(this, [this, handler] { (this->*handler)(); });
}

// ---------------------------------------------------------------- launching and pages

void WizardFrame::launch()
{
    // begin() runs before exec(), so the first page and its record are ready before the dialog
    // shows. exec() returns when the dialog closes.
    begin();
    exec();
}

void WizardFrame::begin()
{
    showPage(0);
    launching();
    pageChange();
}

void WizardFrame::showPage(int index)
{
    m_pages->setCurrentIndex(index);
}

void WizardFrame::showPageTexts()
{
    const int index = currentPage();
    const QList<WizardPage> all = pages();
    // Before build(), or with no current page, nothing is set.
    if (index < 0 || index >= all.size())
        return;
    const WizardPage &p = all[index];
    switch (p.kind) {
    case WizardPage::Introduction:
        m_header->setText(tr("KEVO Sihirbazı"));
        m_instruction->setText(p.instruction);
        break;
    case WizardPage::Data:
        m_header->setText(p.header);
        m_instruction->setText(p.instruction);
        break;
    case WizardPage::Closing:
        m_header->setText(tr("İşlem tamam!..."));
        m_instruction->setText(tr("İşlem tamam!..."));
        break;
    }
    m_back->setText(tr("<< Ö&nceki"));
    m_back->setEnabled(index > 0);
    // On a closing page Next reads Bitir; on the last page nextClick() finishes.
    m_next->setText(p.kind == WizardPage::Closing ? tr("Bi&tir") : tr("Son&raki >>"));
    enableDataPage();
    placeButtons();

    // The focus never stays behind on a page that is gone or on a button that is off.
    QWidget *focus = focusWidget();
    const bool usable = focus && focus->isEnabled() &&
                        (focus == m_next || focus == m_back || focus == m_exit ||
                         m_pages->currentWidget()->isAncestorOf(focus));
    if (!usable)
        m_next->setFocus(Qt::OtherFocusReason);
}

void WizardFrame::pageChange()
{
    showPageTexts();
    const QList<WizardPage> all = pages();
    // The current index must be a valid page here.
    const WizardPage &p = all[currentPage()];
    if (p.storesFirst)
        storeIfChanged(p.storesFirst); // a refusal is reported; nothing is started then
    // This runs again after storing, because a stored master can turn a disabled detail form on.
    enableDataPage();
    if (p.starts)
        startRecord(p.starts, p.focus);
}

void WizardFrame::enableDataPage()
{
    const int index = currentPage();
    const QList<WizardPage> all = pages();
    if (index >= 0 && index < all.size() && all[index].starts && m_forms.value(index))
        m_forms[index]->setEnabled(masterStored(all[index].starts));
}

void WizardFrame::leavePage(QPushButton *pressed)
{
    // Leaving a field by a button's accelerator is leaving it as by a click: what was typed
    // reaches the record and the field's exit rule runs. A field that refuses the text keeps
    // the wizard on its page (its message is on its way).
    QWidget *focus = focusWidget();
    // Only a focus inside the page is moved, so a focus already on a button stays put.
    if (focus && m_pages->currentWidget()->isAncestorOf(focus))
        pressed->setFocus(Qt::OtherFocusReason);
    const QList<WizardPage> all = pages();
    const WizardPage &p = all[currentPage()];
    // The edited record is flushed from its controls but not posted. Storing happens on a later
    // page entry or in finish().
    if (p.kind == WizardPage::Data && p.starts && p.starts->isEditing())
        p.starts->notify(db::DataEvent::UpdateRecord);
}

void WizardFrame::nextClick()
{
    leavePage(m_next);
    if (currentPage() < pageCount() - 1) {
        showPage(currentPage() + 1);
        pageChange();
    } else {
        finish();
    }
}

void WizardFrame::backClick()
{
    // On the first page Back does nothing, and leavePage() is not run.
    if (currentPage() <= 0)
        return;
    leavePage(m_back);
    showPage(currentPage() - 1);
    // With entry on Back, returning to a page stores and starts records as going forward does.
    // Otherwise only the texts change.
    if (m_entryOnBack)
        pageChange();
    else
        showPageTexts();
}

void WizardFrame::exitClick()
{
    close();
}

void WizardFrame::finish()
{
    accept();
}

// ---------------------------------------------------------------- records

db::TableDataset *WizardFrame::masterOf(const db::TableDataset *detail) const
{
    // Only a master that is one of this wizard's own started datasets counts. A table linked to
    // any other dataset has no master here.
    db::DataSource *source = detail->masterSource();
    auto *master = source ? qobject_cast<db::TableDataset *>(source->dataset()) : nullptr;
    return m_datasets.contains(master) ? master : nullptr;
}

QList<db::TableDataset *> WizardFrame::details(const db::TableDataset *master) const
{
    QList<db::TableDataset *> list;
    for (db::TableDataset *ds : m_datasets) {
        if (masterOf(ds) == master)
            list << ds;
    }
    return list;
}

bool WizardFrame::masterStored(const db::TableDataset *detail) const
{
    const db::TableDataset *master = masterOf(detail);
    // A master that is closed, has no current record or is still in Insert state blocks its
    // details. A dataset with no master here is never blocked.
    return !master ||
           (master->isOpen() && master->recNo() > 0 && master->state() != db::DatasetState::Insert);
}

void WizardFrame::storeIfChanged(db::TableDataset *ds)
{
    // Details are settled first, so their pending records are stored or dropped before the master
    // is posted.
    for (db::TableDataset *detail : details(ds))
        settle(detail);
    if (!ds->isEditing())
        return;
    ds->notify(db::DataEvent::UpdateRecord); // what was typed reaches the record
    // An unmodified record stays in editing here; only settle() cancels such a record.
    if (!ds->isEditing() || !ds->modified())
        return;
    ds->post();
    m_module.showStoredRows(ds);
}

void WizardFrame::settle(db::TableDataset *ds)
{
    // The recursion runs down the master-detail chain and settles the deepest details first.
    for (db::TableDataset *detail : details(ds))
        settle(detail);
    if (!ds->isEditing())
        return;
    ds->notify(db::DataEvent::UpdateRecord);
    if (!ds->isEditing())
        return;
    if (ds->modified()) {
        ds->post();
        m_module.showStoredRows(ds);
    } else {
        // An untouched record, such as one just inserted and never filled, is cancelled rather
        // than stored empty.
        ds->cancel();
    }
}

void WizardFrame::startRecord(db::TableDataset *ds, const QString &focus)
{
    if (!masterStored(ds))
        return; // the page shows its controls disabled
    // Settling what is still being entered is storing: a refusal is reported and the page
    // shows the refused record.
    settle(ds);
    try {
        // A new record is inserted each time the page is entered with its master stored, after the
        // previous one was stored or cancelled.
        ds->insert();
    } catch (...) {
        // A record that cannot be started: the page shows what its dataset holds.
    }
    // The focus name is looked up among all of the wizard's children. A disabled control leaves
    // the focus where it was.
    QWidget *control = focus.isEmpty() ? nullptr : findChild<QWidget *>(focus);
    if (control && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace kevo::wizards
