/*
 * A bar of ten tool buttons, one per Button value, that runs operations on the data source's
 * current dataset. isPossible decides each button's enabled state. updateButtons re-checks it on
 * construction, after every click, and whenever the source reports a state, data or dataset
 * change. click checks the rule again, runs perform inside runGuarded so Abort ends silently and
 * other errors are reported, then refreshes the buttons and emits clicked. ButtonNames, the enum
 * and ButtonCount must keep the same order, since index i stands for Button(i) throughout.
 */
#include "dbctrls/dbnavigator.h"

#include "db/dataset.h"
#include "db/datasource.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/glyphs.h"
#include "dbctrls/hint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace kevo::dbctrls {

namespace {

// Object names of the buttons, indexed by Button value; a new button needs an entry at the same
// position here.
const char *const ButtonNames[DBNavigator::ButtonCount] = {
    "nbFirst",  "nbPrior", "nbNext", "nbLast",   "nbInsert",
    "nbDelete", "nbEdit",  "nbPost", "nbCancel", "nbRefresh",
};

} // namespace

DBNavigator::DBNavigator(QWidget *parent)
    : QWidget(parent)
{
    // Ten buttons of 24 pixels with no margins or spacing fill the 240-pixel width exactly.
    setFixedSize(240, 25);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(ButtonNames[i]));
        b->setAutoRaise(true); // flat
        // Clicking a button leaves the keyboard focus on the control being edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(navigatorGlyph(i));
        b->setIconSize(QSize(16, 16));
        b->setFixedSize(24, 25);
        layout->addWidget(b);
        m_buttons[i] = b;
        // i is captured by value, so each button keeps its own operation.
        connect(b, &QToolButton::clicked, this, [this, i] { click(Button(i)); });
    }
    retranslateUi();
    updateButtons();
}

QString DBNavigator::hint(Button which)
{
    switch (which) {
    case First:
        return tr("İlk Kayıt | İlk kayda gitmek için bu düğmeye basın");
    case Prior:
        return tr("Önceki Kayıt | Bir önceki kayda gitmek için bu düğmeye basın");
    case Next:
        return tr("Sonraki Kayıt | Sonraki kayda gitmek için bu düğmeye basın");
    case Last:
        return tr("Son Kayıt | Son kayda gitmek için bu düğmeye basın");
    case Insert:
        return tr("Kayıt Ekle | Kayıt eklemek için bu düğmeye basın");
    case Delete:
        return tr("Kayıt Sil | Kayıt silmek için bu düğmeye basın");
    case Edit:
        return tr("Kayıt Düzenle | Kaydı düzenlemek için bu düğmeye basın");
    case Post:
        return tr("Düzenlemeleri Kaydet | Yaptığınız düzenlemeleri kaydetmek için bu düğmeye basın");
    case Cancel:
        return tr("Düzenlemeleri iptal Et | Yaptığınız düzenlemeleri iptal için bu düğmeye basın");
    case Refresh:
        return tr("Verileri Tazele | Verileri tazelemek için bu düğmeye basın");
    }
    return QString();
}

void DBNavigator::retranslateUi()
{
    for (int i = 0; i < ButtonCount; ++i)
        setHint(m_buttons[i], hint(Button(i)));
}

void DBNavigator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DBNavigator::setDataSource(db::DataSource *source)
{
    if (source == m_source)
        return;
    // Only the connections made here are dropped, leaving any others between the two objects in
    // place.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        // The destroyed connection is queued, so updateButtons runs after the source is gone
        // rather than from inside its destruction, and the buttons are then judged without a
        // source.
        m_connections << connect(source, &db::DataSource::stateChanged, this, &DBNavigator::updateButtons)
                      << connect(source, &db::DataSource::dataChanged, this, &DBNavigator::updateButtons)
                      << connect(source, &db::DataSource::datasetReplaced, this, &DBNavigator::updateButtons)
                      << connect(source, &QObject::destroyed, this, &DBNavigator::updateButtons,
                                 Qt::QueuedConnection);
    }
    updateButtons();
}

db::Dataset *DBNavigator::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

bool DBNavigator::isPossible(Button which, const db::Dataset *ds)
{
    // A missing or closed dataset disables every button, Refresh included.
    if (!ds || !ds->isOpen())
        return false;
    switch (which) {
    case First:
    case Prior:
        return !ds->atFirstRow();
    case Next:
    case Last:
        return !ds->atLastRow();
    case Insert:
        return ds->canModify();
    case Delete:
        return ds->canModify() && !ds->isEmpty();
    case Edit:
        // Edit is offered only in Browse state.
        return ds->canModify() && ds->state() == db::DatasetState::Browse;
    case Post:
    case Cancel:
        return ds->isEditing();
    case Refresh:
        return true;
    }
    return false;
}

void DBNavigator::updateButtons()
{
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setEnabled(isPossible(Button(i)));
}

void DBNavigator::perform(Button which, db::Dataset &dataset)
{
    db::Dataset *ds = &dataset;
    switch (which) {
    case First:
        ds->first();
        break;
    case Prior:
        ds->prior();
        break;
    case Next:
        ds->next();
        break;
    case Last:
        ds->last();
        break;
    case Insert:
        ds->insert();
        break;
    case Delete:
        ds->remove();
        break;
    case Edit:
        ds->edit();
        break;
    case Post:
        ds->post();
        break;
    case Cancel:
        ds->cancel();
        break;
    case Refresh:
        ds->refresh();
        break;
    }
}

void DBNavigator::click(Button which)
{
    db::Dataset *ds = m_source ? m_source->dataset() : nullptr;
    // A stale enabled state, or a call from code, can ask for an impossible operation: the buttons
    // are refreshed, and nothing runs or is emitted.
    if (!ds || !isPossible(which)) {
        updateButtons();
        return;
    }
    runGuarded(this, [ds, which] { perform(which, *ds); });
    // This runs whether or not the operation succeeded, so clicked is also emitted after a failure
    // or an Abort.
    updateButtons();
    Q_EMIT clicked(which);
}

} // namespace kevo::dbctrls
