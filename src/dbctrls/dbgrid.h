#pragma once

#include "dbctrls/gridcolumn.h"

#include <QTableView>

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
// at once, in a read-only grid neither does anything.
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

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followDataset(int row);
    void viewRowChanged();
    void moveDatasetToView();
    void applyColumnWidths();
    void collectEditor();
    int defaultWidth(int column) const;

    DatasetModel *m_model;
    GridDelegate *m_delegate;
    bool m_following = false;
    bool m_movePending = false;
};

} // namespace kevo::dbctrls
