#pragma once

#include "db/dataset.h"
#include "db/datasource.h"
#include "dbctrls/gridcolumn.h"

#include <QAbstractTableModel>
#include <QList>

namespace kevo::db {
class Dataset;
class Field;
} // namespace kevo::db

namespace kevo::dbctrls {

// The rows of a data source's dataset as a table, one column per declared field (every field
// when none is declared). Values are read from the dataset's rows where they are, for the
// cells a view asks about; nothing is copied. The vertical header is the row indicator: it
// marks the current record and whether it is being edited or inserted.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject *parent = nullptr);
    ~DatasetModel() override;

    db::DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource *source);
    db::Dataset *dataset() const { return m_link.dataset(); }

    const QList<GridColumn> &columns() const { return m_declared; }
    void setColumns(const QList<GridColumn> &columns);
    // The columns shown: declared ones whose field exists, or every field.
    const QList<GridColumn> &shownColumns() const { return m_shown; }
    db::Field *fieldAt(int column) const;

    // Cells of stored fields can be changed (on a dataset that can be modified).
    bool isEditable() const { return m_editable; }
    void setEditable(bool on);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An editor opens on `index`: puts a browsing dataset into edit state. False when the cell
    // cannot be changed now (not the current record, a record that cannot be edited).
    bool beginEdit(const QModelIndex &index);
    // Writes a cell of the current record, putting a browsing dataset into edit state. Text
    // the field refuses is announced through refused() and leaves the field unchanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // The dataset's current record is now `row` (-1: none).
    void currentRowChanged(int row);
    // The shown columns were (re)built: widths apply anew.
    void columnsChanged();
    // The dataset is about to post: what a cell editor holds must be written now.
    void aboutToPost();
    void refused(const QString &message);

private:
    class Link : public db::DataLink {
    public:
        explicit Link(DatasetModel *model)
            : m_model(model)
        {
        }

    protected:
        void activeChanged() override { m_model->activate(); }
        void dataSourceChanged() override { m_model->activate(); }
        void dataSetChanged() override { m_model->rowsChanged(); }
        void scrolled() override { m_model->moved(); }
        void recordChanged(db::Field *) override { m_model->recordChanged(); }
        void stateChanged() override { m_model->stateChanged(); }
        void updateRecord() override { m_model->updateRecord(); }

    private:
        DatasetModel *m_model;
    };

    void activate();
    void rowsChanged();
    void moved();
    void stateChanged();
    void recordChanged();
    void updateRecord();
    void buildColumns();

    Link m_link;
    QMetaObject::Connection m_sourceGone;
    QList<GridColumn> m_declared;
    QList<GridColumn> m_shown;
    QList<db::Field *> m_fields;
    bool m_editable = false;
    int m_rows = 0;
    int m_indicatorRow = -1;
    // While a post collects a cell editor's text, a refusal stops the post instead.
    bool m_collecting = false;
    QString m_collectError;
};

} // namespace kevo::dbctrls
