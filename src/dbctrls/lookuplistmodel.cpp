/*
 * Presents a list dataset's rows to a lookup box through a data link. Link notifications and a
 * change of source or fields reset the model through reload, which looks the key and list fields
 * up again. An edit signals only the edited row. Items are read straight from the fields by row,
 * and rowOfKey maps a stored key back to its row.
 */
#include "dbctrls/lookuplistmodel.h"

#include "db/dataset.h"
#include "db/field.h"

namespace kevo::dbctrls {

namespace {

bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

LookupListModel::LookupListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_link(this)
{
}

LookupListModel::~LookupListModel() = default;

void LookupListModel::setListSource(db::DataSource *source)
{
    // The old source's destroyed connection is dropped first, so a source set aside can no longer
    // reset the model.
    disconnect(m_sourceGone);
    m_link.setDataSource(source);
    if (source)
        m_sourceGone = connect(source, &QObject::destroyed, this, &LookupListModel::reload);
    reload();
}

void LookupListModel::setFields(const QString &keyField, const QString &listField)
{
    m_keyName = keyField;
    m_listName = listField;
    reload();
}

void LookupListModel::rowEdited()
{
    const db::Dataset *ds = m_link.dataset();
    const int row = ds ? ds->currentRow() : -1;
    if (row >= 0 && row < m_rows)
        Q_EMIT dataChanged(index(row), index(row));
    Q_EMIT listChanged();
}

void LookupListModel::reload()
{
    beginResetModel();
    db::Dataset *ds = m_link.dataset();
    const bool open = ds && ds->isOpen();
    m_key = open && !m_keyName.isEmpty() ? ds->findField(m_keyName) : nullptr;
    m_list = open && !m_listName.isEmpty() ? ds->findField(m_listName) : nullptr;
    // Shows no rows unless the dataset is open and both fields exist; an empty field name counts
    // as missing.
    m_rows = m_key && m_list ? ds->rowCount() : 0;
    endResetModel();
    Q_EMIT listChanged();
}

int LookupListModel::rowOfKey(const QVariant &key) const
{
    if (!m_key || isNullValue(key))
        return -1;
    const db::Dataset *ds = m_key->dataset();
    // Plain integer keys use the dataset's integer search, and a key that does not convert, such
    // as "abc", gives -1. Other keys are compared row by row, nulls skipped, and the first match
    // wins.
    if (!m_key->isLookup() &&
        (m_key->dataType() == db::FieldType::Integer || m_key->dataType() == db::FieldType::AutoInc)) {
        bool ok = false;
        const int k = key.toInt(&ok);
        return ok ? ds->findRowByInt(m_key->column(), k) : -1;
    }
    for (int r = 0; r < ds->rowCount(); ++r) {
        const QVariant v = m_key->valueAt(r);
        if (!isNullValue(v) && v == key)
            return r;
    }
    return -1;
}

QVariant LookupListModel::keyAt(int row) const
{
    return m_key ? m_key->valueAt(row) : QVariant();
}

int LookupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant LookupListModel::data(const QModelIndex &index, int role) const
{
    if (!m_list || !index.isValid() || index.row() >= m_list->dataset()->rowCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_list->displayTextAt(index.row());
    return QVariant();
}

} // namespace kevo::dbctrls
