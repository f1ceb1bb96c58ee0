/*
 * Implements the grid model driven by a DataLink. The link's notifications arrive as activate,
 * rowsChanged, moved, stateChanged, recordChanged and updateRecord; each turns a dataset event
 * into the narrowest model signal that keeps views current. m_shown and m_fields are rebuilt
 * together, so column c of both refers to the same field, and m_rows holds the row count views
 * were last told. Edits flow the other way through beginEdit and setData. These put the dataset
 * into edit state through the link and report a field's refusal either through refused() or,
 * during a post, as an error that stops the post.
 */
#include "dbctrls/datasetmodel.h"

#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/format.h"
#include "dbctrls/datemask.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/glyphs.h"

namespace kevo::dbctrls {

DatasetModel::DatasetModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_link(this)
{
}

DatasetModel::~DatasetModel() = default;

void DatasetModel::setDataSource(db::DataSource *source)
{
    // Drops the watch on the previous source, so that source being destroyed later no longer
    // resets this model.
    disconnect(m_sourceGone);
    m_link.setDataSource(source);
    // A data source that goes away tells its links nothing: empty the grid then.
    if (source)
        m_sourceGone = connect(source, &QObject::destroyed, this, &DatasetModel::activate);
}

void DatasetModel::setColumns(const QList<GridColumn> &columns)
{
    m_declared = columns;
    activate();
}

void DatasetModel::setEditable(bool on)
{
    if (on == m_editable)
        return;
    m_editable = on;
    // Editability shows only through flags(), so every cell is re-announced; with no rows or no
    // columns the index range would be invalid, hence the guard.
    if (m_rows > 0 && !m_shown.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, int(m_shown.size()) - 1));
}

db::Field *DatasetModel::fieldAt(int column) const
{
    return column >= 0 && column < m_fields.size() ? m_fields[column] : nullptr;
}

void DatasetModel::buildColumns()
{
    // Both lists are cleared first, so a closed or missing dataset leaves zero columns; each
    // append adds to both, keeping them the same length.
    m_shown.clear();
    m_fields.clear();
    const db::Dataset *ds = dataset();
    if (!ds || !ds->isOpen())
        return;
    if (m_declared.isEmpty()) {
        for (const auto &f : ds->fields()) {
            m_shown << GridColumn(f->fieldName());
            m_fields << f.get();
        }
        return;
    }
    // A declared column naming a field the dataset lacks is skipped, so shown column c may differ
    // from declared column c.
    for (const GridColumn &c : std::as_const(m_declared)) {
        if (db::Field *f = ds->findField(c.field)) {
            m_shown << c;
            m_fields << f;
        }
    }
}

// A full reset: columns, row count and indicator row are all read anew, which suits any change
// that may alter the columns.
void DatasetModel::activate()
{
    beginResetModel();
    buildColumns();
    const db::Dataset *ds = dataset();
    m_rows = ds && ds->isOpen() ? ds->rowCount() : 0;
    m_indicatorRow = ds && ds->isOpen() ? ds->currentRow() : -1;
    endResetModel();
    // Emitted after endResetModel, so listeners applying column widths already see the new
    // columns.
    Q_EMIT columnsChanged();
    Q_EMIT currentRowChanged(m_indicatorRow);
}

void DatasetModel::rowsChanged()
{
    const db::Dataset *ds = dataset();
    if (!ds || !ds->isOpen()) {
        activate();
        return;
    }
    // An empty column list while the dataset now has fields means the columns were built too early
    // and need the rebuild that activate does.
    if (m_fields.isEmpty() && !ds->fields().empty()) {
        activate();
        return;
    }
    const int rows = ds->rowCount();
    // A changed count resets the model. An equal count, for example 40 rows re-read as 40, only
    // repaints every cell and the vertical header, so views keep their selection and scroll
    // position.
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (m_rows > 0 && !m_fields.isEmpty()) {
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, int(m_fields.size()) - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    }
    m_indicatorRow = ds->currentRow();
    Q_EMIT currentRowChanged(m_indicatorRow);
}

void DatasetModel::moved()
{
    const db::Dataset *ds = dataset();
    const int row = ds ? ds->currentRow() : -1;
    const int old = m_indicatorRow;
    m_indicatorRow = row;
    // Only the old and the new indicator row are repainted; either may be -1 or beyond m_rows,
    // which the range checks skip.
    if (old >= 0 && old < m_rows)
        Q_EMIT headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < m_rows)
        Q_EMIT headerDataChanged(Qt::Vertical, row, row);
    Q_EMIT currentRowChanged(row);
}

void DatasetModel::stateChanged()
{
    // A state change (browse, edit, insert) alters only the glyph on the current row's header.
    if (m_indicatorRow >= 0 && m_indicatorRow < m_rows)
        Q_EMIT headerDataChanged(Qt::Vertical, m_indicatorRow, m_indicatorRow);
}

void DatasetModel::recordChanged()
{
    const db::Dataset *ds = dataset();
    const int row = ds ? ds->currentRow() : -1;
    if (row >= 0 && row < m_rows && !m_fields.isEmpty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_fields.size()) - 1));
}

void DatasetModel::updateRecord()
{
    // Asks cell editors to write their text through aboutToPost. While m_collecting is set,
    // setData stores a refusal in m_collectError instead of emitting refused. The throw below then
    // stops the post, and the flag is already cleared so later edits report normally.
    m_collecting = true;
    m_collectError.clear();
    Q_EMIT aboutToPost();
    m_collecting = false;
    if (!m_collectError.isEmpty())
        throw db::DatabaseError(m_collectError);
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    const db::Field *f = fieldAt(index.column());
    const db::Dataset *ds = dataset();
    // Rows past the dataset's own count return nothing, which covers a view that asks before
    // rowsChanged has updated m_rows.
    if (!f || !ds || index.row() >= ds->rowCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return f->displayTextAt(index.row());
    case Qt::EditRole:
        // The current row comes from the field's edit text, which may hold unposted changes; other
        // rows are formatted from their stored values.
        return index.row() == ds->currentRow() ? f->editText()
                                               : db::editText(f->def(), f->valueAt(index.row()));
    case Qt::TextAlignmentRole:
        if (f->isNumeric() && !f->isLookup())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole || section < 0 || section >= m_shown.size())
            return QVariant();
        const GridColumn &c = m_shown[section];
        return c.title.isEmpty() ? m_fields[section]->displayLabel() : c.title;
    }
    // Vertically only the indicator row has a decoration, and its glyph follows the dataset's
    // state.
    if (role != Qt::DecorationRole || section != m_indicatorRow)
        return QVariant();
    const db::Dataset *ds = dataset();
    if (!ds)
        return QVariant();
    switch (ds->state()) {
    case db::DatasetState::Edit:
        return indicatorGlyph(Indicator::Editing);
    case db::DatasetState::Insert:
        return indicatorGlyph(Indicator::Inserting);
    default:
        return indicatorGlyph(Indicator::Current);
    }
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const db::Field *f = fieldAt(index.column());
    const db::Dataset *ds = dataset();
    if (m_editable && f && !f->readOnly() && ds && ds->canModify())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::beginEdit(const QModelIndex &index)
{
    db::Dataset *ds = dataset();
    // Only the current record can be edited, so the dataset must already stand on the row the
    // editor opens on.
    if (!ds || !(flags(index) & Qt::ItemIsEditable) || index.row() != ds->currentRow())
        return false;
    try {
        return m_link.edit();
    } catch (const db::Abort &) {
        return false;
    } catch (const db::DatabaseError &e) {
        Q_EMIT refused(errorText(e));
        return false;
    }
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    db::Field *f = fieldAt(index.column());
    db::Dataset *ds = dataset();
    if (role != Qt::EditRole || !f || !ds || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Cells are written on the current record only: an editor that closes after the dataset
    // moved away must not pull it back.
    if (index.row() != ds->currentRow())
        return false;
    try {
        // For a date-masked DateTime field the typed text is completed first, so with a dd.MM.yyyy
        // format "5.3.2024" becomes "05.03.2024"; an incomplete date throws and is handled as a
        // refusal below.
        const bool masked = f->hasDateMask() && f->dataType() == db::FieldType::DateTime;
        const QString text = masked ? completeDateText(value.toString(), f->def()) : value.toString();
        // An editor that closes with its text unchanged must not put a browsing record into edit
        // state.
        if (!ds->isEditing() && text == data(index, Qt::EditRole).toString())
            return true; // nothing typed: the record stays as it is
        if (!m_link.edit())
            return false;
        // Text and Memo fields take the text as it is; other types are parsed through setEditText.
        if (f->dataType() == db::FieldType::Text || f->dataType() == db::FieldType::Memo)
            f->setAsString(text);
        else
            f->setEditText(text);
        return true;
    } catch (const db::Abort &) {
        return false;
    } catch (const db::DatabaseError &e) {
        // During a post the message is kept for updateRecord to throw, instead of being shown.
        if (m_collecting)
            m_collectError = errorText(e);
        else
            Q_EMIT refused(errorText(e));
        return false;
    }
}

} // namespace kevo::dbctrls
