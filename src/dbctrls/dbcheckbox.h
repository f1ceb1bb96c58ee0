#pragma once

#include "dbctrls/fielddatalink.h"

#include <QCheckBox>

namespace kevo::dbctrls {

// A check box bound to a Boolean field of a data source's current record: ticked is true,
// unticked false, greyed while the field holds no value. A click (or Space) on a browsing
// record puts the dataset into edit state and writes the new value at once; on a record that
// cannot be changed it does nothing. The caption is the box's own text.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget *parent = nullptr);
    explicit DBCheckBox(const QString &caption, QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource *source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    db::Field *field() const { return m_link.field(); }

protected:
    void nextCheckState() override;

private:
    void showField();

    FieldDataLink m_link;
};

} // namespace kevo::dbctrls
