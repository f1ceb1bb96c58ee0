#include "dbctrls/dbgrid.h"

#include "db/dataset.h"
#include "db/field.h"
#include "dbctrls/datasetmodel.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/griddelegate.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kevo::dbctrls {

DBGrid::DBGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new DatasetModel(this))
    , m_delegate(new GridDelegate(m_model, this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFocusPolicy(Qt::ClickFocus); // never a tab stop
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditable(false);

    const int rowHeight = fontMetrics().height() + 6;
    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    rows->setFixedWidth(16);
    rows->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(m_model, &DatasetModel::currentRowChanged, this, &DBGrid::followDataset);
    connect(m_model, &DatasetModel::columnsChanged, this, &DBGrid::applyColumnWidths);
    connect(m_model, &DatasetModel::aboutToPost, this, &DBGrid::collectEditor);
    connect(m_model, &DatasetModel::refused, this,
            [this](const QString &message) { reportErrorLater(this, message); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::viewRowChanged);
}

db::DataSource *DBGrid::dataSource() const
{
    return m_model->dataSource();
}

void DBGrid::setDataSource(db::DataSource *source)
{
    m_model->setDataSource(source);
}

QList<GridColumn> DBGrid::columns() const
{
    return m_model->columns();
}

void DBGrid::setColumns(const QList<GridColumn> &columns)
{
    m_model->setColumns(columns);
}

bool DBGrid::isEditable() const
{
    return m_model->isEditable();
}

void DBGrid::setEditable(bool on)
{
    m_model->setEditable(on);
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

int DBGrid::defaultWidth(int column) const
{
    const db::Field *f = m_model->fieldAt(column);
    if (!f)
        return horizontalHeader()->defaultSectionSize();
    int chars = f->displayWidth();
    if (chars <= 0) {
        switch (f->dataType()) {
        case db::FieldType::Text:
            chars = f->size() > 0 ? std::clamp(f->size(), 6, 25) : 20;
            break;
        case db::FieldType::Memo:
            chars = 25;
            break;
        case db::FieldType::DateTime:
            chars = 10;
            break;
        case db::FieldType::Money:
            chars = 12;
            break;
        case db::FieldType::Boolean:
            chars = 6;
            break;
        default:
            chars = 8;
            break;
        }
    }
    const int content = fontMetrics().averageCharWidth() * chars + 10;
    const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int titleWidth = horizontalHeader()->fontMetrics().horizontalAdvance(title) + 14;
    return std::max(content, titleWidth);
}

void DBGrid::applyColumnWidths()
{
    const QList<GridColumn> &shown = m_model->shownColumns();
    for (int c = 0; c < shown.size(); ++c)
        setColumnWidth(c, shown[c].width > 0 ? shown[c].width : defaultWidth(c));
}

void DBGrid::followDataset(int row)
{
    m_following = true;
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clear();
    } else {
        const int column = std::max(currentIndex().column(), 0);
        const QModelIndex index = m_model->index(row, column);
        const auto how = isEditable() ? QItemSelectionModel::ClearAndSelect
                                      : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        if (currentIndex() != index || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, how);
        scrollTo(index);
    }
    m_following = false;
}

void DBGrid::viewRowChanged()
{
    if (m_following || m_movePending)
        return;
    // The dataset moves once the view has finished its own handling of the click or key: a
    // move may post or cancel a record and so rebuild the rows under the view.
    m_movePending = true;
    QMetaObject::invokeMethod(this, &DBGrid::moveDatasetToView, Qt::QueuedConnection);
}

void DBGrid::moveDatasetToView()
{
    m_movePending = false;
    db::Dataset *ds = m_model->dataset();
    if (!ds || !ds->isOpen())
        return;
    const int row = currentIndex().row();
    if (row >= 0 && row < ds->rowCount() && row != ds->currentRow()) {
        // By the row's identity: ending an edit first may drop or move rows.
        const quint64 id = ds->rowIdAt(row);
        runGuarded(this, [ds, id] { ds->gotoRowId(id); });
    }
    followDataset(ds->currentRow()); // back where the dataset is, should it not have moved
}

void DBGrid::collectEditor()
{
    if (QWidget *editor = m_delegate->openEditor())
        commitData(editor);
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    const bool ctrlDelete =
        event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (ctrlDelete) {
        db::Dataset *ds = m_model->dataset();
        if (isEditable() && ds && ds->isOpen() && ds->canModify() && !ds->isEmpty())
            runGuarded(this, [ds] { ds->remove(); });
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState) {
        db::Dataset *ds = m_model->dataset();
        if (ds && ds->isEditing()) {
            runGuarded(this, [ds] { ds->cancel(); });
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

} // namespace kevo::dbctrls
