#include "dbctrls/dblookupcombobox.h"

#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/lookuplistmodel.h"

#include <QListView>
#include <QWheelEvent>

namespace kevo::dbctrls {

namespace {

bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

bool sameKey(const QVariant &a, const QVariant &b)
{
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    return a == b;
}

} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_link(this)
    , m_model(new LookupListModel(this))
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    // A list of thousands of rows: every row is one line high.
    auto *view = new QListView(this);
    view->setUniformItemSizes(true);
    setView(view);
    setModel(m_model);

    m_link.onDataChange = [this] { dataChanged(); };
    m_link.onEditingChange = [this] { dataChanged(); };
    m_link.onScroll = [this] { positionList(); };
    connect(m_model, &LookupListModel::listChanged, this, [this] {
        showKey();
        // A list that opens after the record was shown still follows it. Other re-reads of
        // the list (a post, a refresh) leave its current record alone.
        const bool active = m_model->isActive();
        if (active && !m_listActive)
            positionList();
        m_listActive = active;
    });
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::choose);
    showKey();
}

db::DataSource *DBLookupComboBox::listSource() const
{
    return m_model->listSource();
}

void DBLookupComboBox::setListSource(db::DataSource *source)
{
    m_model->setListSource(source);
}

void DBLookupComboBox::setKeyField(const QString &name)
{
    m_keyField = name;
    m_model->setFields(m_keyField, m_listField);
}

void DBLookupComboBox::setListField(const QString &name)
{
    m_listField = name;
    m_model->setFields(m_keyField, m_listField);
}

void DBLookupComboBox::dataChanged()
{
    const db::Field *f = m_link.field();
    const QVariant key = f ? f->value() : QVariant();
    const bool changed = !m_keyKnown || !sameKey(key, m_key);
    m_key = key;
    m_keyKnown = f != nullptr;
    showKey();
    if (changed)
        positionList();
}

void DBLookupComboBox::showKey()
{
    const int row = m_model->rowOfKey(m_key);
    if (row != currentIndex()) {
        m_showing = true;
        setCurrentIndex(row);
        m_showing = false;
    }
}

void DBLookupComboBox::positionList()
{
    if (m_positioning || !m_model->isActive() || isNullValue(m_key))
        return;
    db::Field *key = m_model->keyField();
    db::Dataset *list = key->dataset();
    const int row = m_model->rowOfKey(m_key);
    if (row < 0 || row == list->currentRow())
        return; // no such row, or already there: no scroll, no re-read of its details
    m_positioning = true;
    try {
        list->locate(key->fieldName(), m_key);
    } catch (const db::Abort &) {
    } catch (const db::DatabaseError &e) {
        // We are inside a notification of the bound dataset: report once it has finished.
        reportErrorLater(this, errorText(e));
    }
    m_positioning = false;
}

void DBLookupComboBox::choose(int row)
{
    if (m_showing)
        return;
    runGuarded(this, [this, row] {
        db::Field *f = m_link.field();
        if (!f || !m_model->isActive() || row < 0 || row >= m_model->rowCount())
            return;
        if (!m_link.edit())
            return;
        f->setValue(m_model->keyAt(row));
    });
    // The field tells us its new value; whatever happened, show what it holds. A choice
    // positions the list even when it picked the key the field already held.
    dataChanged();
    positionList();
}

void DBLookupComboBox::wheelEvent(QWheelEvent *event)
{
    // Scrolling past a box must not change the record.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace kevo::dbctrls
