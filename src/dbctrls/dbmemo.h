#pragma once

#include "dbctrls/fielddatalink.h"

#include <QPlainTextEdit>

namespace kevo::dbctrls {

// A multi-line edit bound to a (memo or text) field of a data source's current record, with
// the rules of DBEdit: typing into a browsing record enters edit state, the text reaches the
// field when the memo is left or the dataset posts, Esc drops what was typed. Tab moves on.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource *source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    db::Field *field() const { return m_link.field(); }

    bool isModified() const { return m_link.modified(); }
    void updateField() { m_link.updateField(); }
    void reset() { m_link.reset(); }

Q_SIGNALS:
    void exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void showField();
    void userEdited();
    bool enterEditState();

    FieldDataLink m_link;
    bool m_loading = false;
    bool m_userChange = false; // the text changes under the user's hand right now
};

} // namespace kevo::dbctrls
