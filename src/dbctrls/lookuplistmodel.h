#pragma once

#include "db/dataset.h"

#include <QAbstractListModel>

namespace kevo::db {
class Field;
}

namespace kevo::dbctrls {

// The rows of a list dataset as the items of a lookup box: each row shows its list field.
// Reads the dataset's rows where they are; follows the list data source through re-reads.
class LookupListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LookupListModel(QObject *parent = nullptr);
    ~LookupListModel() override;

    db::DataSource *listSource() const { return m_link.dataSource(); }
    void setListSource(db::DataSource *source);
    void setFields(const QString &keyField, const QString &listField);
    db::Dataset *dataset() const { return m_link.dataset(); }
    db::Field *keyField() const { return m_key; }
    db::Field *listField() const { return m_list; }
    bool isActive() const { return m_key && m_list; }

    // The first row whose key equals `key`, or -1.
    int rowOfKey(const QVariant &key) const;
    QVariant keyAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    // The list was read anew (opened, closed, rows changed): the box shows its value again.
    void listChanged();

private:
    class Link : public db::DataLink {
    public:
        explicit Link(LookupListModel *model)
            : m_model(model)
        {
        }

    protected:
        void activeChanged() override { m_model->reload(); }
        void dataSetChanged() override { m_model->reload(); }
        void scrolled() override {}
        void recordChanged(db::Field *) override { m_model->rowEdited(); }

    private:
        LookupListModel *m_model;
    };

    void reload();
    void rowEdited();

    Link m_link;
    QMetaObject::Connection m_sourceGone;
    QString m_keyName;
    QString m_listName;
    db::Field *m_key = nullptr;
    db::Field *m_list = nullptr;
    int m_rows = 0;
};

} // namespace kevo::dbctrls
