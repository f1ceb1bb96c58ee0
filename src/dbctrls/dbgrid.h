#pragma once

#include "dbctrls/gridcolumn.h"

#include <QTableView>

class QAction;

namespace kevo::db {
class DataSource;
}

namespace kevo::dbctrls {

class DatasetModel;
class GridDelegate;

// A grid of a data source's rows: the declared columns (or every field) under a title line,
// an indicator column marking the current record and its edit or insert state, column and row
// lines, columns the user can resize. Selecting a row moves the dataset; moving the dataset
// moves the selection. The grid is never a tab stop. It is read-only unless declared editable;
// in an editable grid the cells edit their fields and Ctrl+Delete deletes the current record
// at once, in a read-only grid neither does anything. Its context menu saves the rows as a CSV
// file: the columns shown, in the order shown, under their titles, as the cells show them.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);

    db::DataSource *dataSource() const;
    void setDataSource(db::DataSource *source);
    QList<GridColumn> columns() const;
    void setColumns(const QList<GridColumn> &columns);
    bool isEditable() const;
    void setEditable(bool on);

    DatasetModel *datasetModel() const { return m_model; }

    // The context menu's command that asks for a file name and saves the rows as CSV.
    QAction *csvAction() const { return m_csvAction; }
    // Writes every row as CSV to `path`, in the separator and number format of the interface's
    // locale. Throws db::DatabaseError; an existing file stays as it was then.
    void exportCsv(const QString &path) const;
    // The name the save dialog proposes: the export name when one is set, else the caption of
    // the grid's label or of the page it lies on, else its dataset's table; ".csv" added.
    QString proposedCsvName() const;
    void setExportName(const QString &name) { m_exportName = name; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followDataset(int row);
    void viewRowChanged();
    void moveDatasetToView();
    void applyColumnWidths();
    void collectEditor();
    int defaultWidth(int column) const;
    void retranslateUi();
    void saveCsvAs();
    QList<int> shownColumnsInOrder() const;

    DatasetModel *m_model;
    GridDelegate *m_delegate;
    bool m_following = false;
    bool m_movePending = false;
    QAction *m_csvAction;
    QString m_exportName;
    QString m_csvFolder; // where the user saved last
};

} // namespace kevo::dbctrls
