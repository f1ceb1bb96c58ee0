/*
 * Shows a dataset through a DatasetModel in a table view and keeps the view's current row and the
 * dataset's current record in step both ways. The model reports dataset moves, so followDataset
 * selects the row, column changes, so widths are reapplied, and coming posts, so an open cell
 * editor is committed first. A user's row change becomes a queued dataset move, and m_following
 * and m_movePending stop the two directions from feeding each other. The context menu exports the
 * visible columns, in visual order, to a CSV file whose name is proposed from the grid's
 * surroundings.
 */
#include "dbctrls/dbgrid.h"

#include "db/dataset.h"
#include "db/field.h"
#include "db/tabledataset.h"
#include "dbctrls/csvexport.h"
#include "dbctrls/datasetmodel.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/griddelegate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>

namespace kevo::dbctrls {

DBGrid::DBGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new DatasetModel(this))
    , m_delegate(new GridDelegate(m_model, this))
    , m_csvAction(new QAction(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFocusPolicy(Qt::ClickFocus); // never a tab stop
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Also sets row selection and no edit triggers, so a new grid starts read-only.
    setEditable(false);

    // Fixed row height of one text line plus 6 pixels; the 16-pixel vertical header is the
    // indicator column.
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
    // Only the view's own row changes start a dataset move; the model's reports come through
    // followDataset.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::viewRowChanged);

    m_csvAction->setObjectName(QStringLiteral("CsvOlarakKaydet"));
    connect(m_csvAction, &QAction::triggered, this, &DBGrid::saveCsvAs);
    retranslateUi();
}

void DBGrid::retranslateUi()
{
    m_csvAction->setText(tr("CSV olarak kaydet…"));
}

void DBGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableView::changeEvent(event);
}

void DBGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const db::Dataset *ds = m_model->dataset();
    // Exporting needs an open dataset with at least one column; otherwise the menu still opens
    // with the action disabled.
    m_csvAction->setEnabled(ds && ds->isOpen() && m_model->columnCount() > 0);
    QMenu menu(this);
    menu.addAction(m_csvAction);
    menu.exec(event->globalPos());
    event->accept();
}

QList<int> DBGrid::shownColumnsInOrder() const
{
    QList<int> columns;
    const QHeaderView *header = horizontalHeader();
    // Columns come in visual order, skipping hidden and zero-width ones: logical columns 0,1,2
    // shown as 2,0,1 with 0 hidden give [2,1].
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical) && header->sectionSize(logical) > 0)
            columns << logical;
    }
    return columns;
}

void DBGrid::exportCsv(const QString &path) const
{
    const QLocale locale;
    writeCsvFile(path, csvTable(*m_model, shownColumnsInOrder(), csvSeparator(locale)));
}

namespace {

QString fileNameOf(QString text)
{
    // Ampersand accelerators are dropped, and control characters and characters not allowed in
    // file names become spaces: "&Orders/2" becomes "Orders 2" after simplified().
    text.remove(QLatin1Char('&'));
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char(' ');
    }
    return text.simplified();
}

} // namespace

QString DBGrid::proposedCsvName() const
{
    QString name = fileNameOf(m_exportName);
    if (name.isEmpty()) {
        // A label that names the grid.
        for (const QLabel *label : window()->findChildren<QLabel *>()) {
            if (label->buddy() == this) {
                name = fileNameOf(label->text());
                break;
            }
        }
    }
    // The nearest page the grid lies on: a page of a tab widget, or a page that carries a caption.
    for (const QWidget *w = parentWidget(); name.isEmpty() && w && !w->isWindow(); w = w->parentWidget()) {
        name = fileNameOf(w->windowTitle());
        const auto *stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
        const auto *tabs = stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
        if (name.isEmpty() && tabs)
            name = fileNameOf(tabs->tabText(tabs->indexOf(const_cast<QWidget *>(w))));
    }
    if (name.isEmpty()) {
        if (const auto *table = qobject_cast<const db::TableDataset *>(m_model->dataset());
            table && table->table())
            name = fileNameOf(table->table()->name);
    }
    // Last fallback, a translatable default name.
    if (name.isEmpty())
        name = tr("liste");
    return name + QStringLiteral(".csv");
}

void DBGrid::saveCsvAs()
{
    // The first save starts in the documents folder; later ones start where the user saved last.
    if (m_csvFolder.isEmpty())
        m_csvFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, tr("CSV olarak kaydet"), QDir(m_csvFolder).filePath(proposedCsvName()),
                       tr("CSV dosyaları (*.csv);;Tüm dosyalar (*)"));
    dialog.setObjectName(QStringLiteral("CsvKaydetDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_csvFolder = QFileInfo(path).absolutePath();
    // Export failures are reported through runGuarded; the dialog's choice of folder is kept even
    // then.
    runGuarded(this, [this, path] {
        struct WaitCursor {
            WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
            ~WaitCursor() { QApplication::restoreOverrideCursor(); }
        } wait; // gone before a failure is shown
        exportCsv(path);
    });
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
    // An editable grid selects single cells to edit; a read-only one selects whole rows.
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
    // A field's own display width in characters wins; otherwise a width by type. A Text field of
    // size 40 is clamped to 25, and with an average character width of 7 gives 7*25+10 = 185
    // pixels, unless the title plus 14 is wider.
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
    // An explicit column width wins; 0 or less takes the computed default.
    for (int c = 0; c < shown.size(); ++c)
        setColumnWidth(c, shown[c].width > 0 ? shown[c].width : defaultWidth(c));
}

void DBGrid::followDataset(int row)
{
    // Marks the selection change as the grid's own so viewRowChanged does not turn it back into a
    // dataset move.
    m_following = true;
    // A row out of range, such as -1 for an empty or closed dataset, leaves nothing selected.
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clear();
    } else {
        // Keeps the user's column when the row changes; with no current index, column 0.
        const int column = std::max(currentIndex().column(), 0);
        const QModelIndex index = m_model->index(row, column);
        const auto how = isEditable() ? QItemSelectionModel::ClearAndSelect
                                      : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        // Skips re-selecting when the row is already current and selected, which avoids extra
        // selection signals.
        if (currentIndex() != index || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, how);
        scrollTo(index);
    }
    m_following = false;
}

void DBGrid::viewRowChanged()
{
    // Several row changes before the queued call runs lead to one move, to the row current at that
    // time.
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
    // Moves only for a valid row other than the dataset's current one.
    if (row >= 0 && row < ds->rowCount() && row != ds->currentRow()) {
        // By the row's identity: ending an edit first may drop or move rows.
        const quint64 id = ds->rowIdAt(row);
        runGuarded(this, [ds, id] { ds->gotoRowId(id); });
    }
    followDataset(ds->currentRow()); // back where the dataset is, should it not have moved
}

void DBGrid::collectEditor()
{
    // Before a post, text in an open cell editor is pushed into the model so it is included.
    if (QWidget *editor = m_delegate->openEditor())
        commitData(editor);
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is ignored, so keypad Delete counts; Shift or Alt with Ctrl does not.
    const bool ctrlDelete =
        event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (ctrlDelete) {
        db::Dataset *ds = m_model->dataset();
        // The key is consumed even when nothing can be deleted, so it never reaches the view.
        if (isEditable() && ds && ds->isOpen() && ds->canModify() && !ds->isEmpty())
            runGuarded(this, [ds] { ds->remove(); });
        event->accept();
        return;
    }
    // While a cell editor is open, Esc goes to the view to close it; otherwise it cancels the
    // dataset's edit or insert.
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
