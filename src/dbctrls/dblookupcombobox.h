#pragma once

#include "dbctrls/fielddatalink.h"

#include <QComboBox>
#include <QVariant>

namespace kevo::dbctrls {

class LookupListModel;

// A drop-down list bound to a key field (the data field) of a data source's current record.
// It offers the rows of a list data source, stores the chosen row's key field into the data
// field and shows the row's list field. Whenever the data field's value changes -- by a choice
// here or because the bound dataset moved to another record -- the first row of the list
// dataset with that key becomes its current record. This holds whether or not the box is
// showing. Choosing on a record that cannot be changed changes nothing.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource *source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    db::Field *field() const { return m_link.field(); }

    db::DataSource *listSource() const;
    void setListSource(db::DataSource *source);
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString &name);
    QString listField() const { return m_listField; }
    void setListField(const QString &name);

    // The key of the record shown (the data field's value).
    QVariant keyValue() const { return m_key; }

    // Chooses the list dataset's row `row`, as a user's pick does.
    void choose(int row);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void dataChanged();
    void showKey();
    void positionList();

    FieldDataLink m_link;
    LookupListModel *m_model;
    QString m_keyField;
    QString m_listField;
    QVariant m_key;
    bool m_keyKnown = false;
    bool m_listActive = false;
    bool m_showing = false;
    bool m_positioning = false;
};

} // namespace kevo::dbctrls
