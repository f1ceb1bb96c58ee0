#pragma once

#include "dbctrls/fielddatalink.h"

#include <QLabel>

namespace kevo::dbctrls {

// A label showing a field's display text of a data source's current record as plain text,
// sized to its content.
class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource *source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    db::Field *field() const { return m_link.field(); }

private:
    void showField();

    FieldDataLink m_link;
};

} // namespace kevo::dbctrls
