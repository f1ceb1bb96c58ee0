#pragma once

#include "dbctrls/fielddatalink.h"

#include <QLineEdit>

namespace kevo::db {
class DataSource;
class Field;
} // namespace kevo::db

namespace kevo::dbctrls {

class LengthGuard;

// A one-line edit bound to a field of a data source's current record. It shows the field's
// display text, and its edit text while the user works in it or the dataset is editing.
// Typing into a browsing record puts the dataset into edit state; the typed text reaches the
// field when the edit is left or the dataset posts, whichever comes first. Text the field
// refuses (letters in a number, an impossible or unfinished date) is reported naming the
// field, the field keeps its value and the focus comes back here; Esc drops what was typed.
// Typing stops at the field's size; a paste or drop that does not fit is refused whole.
// Dates with the date mask are typed through dateInputMask(). A disabled edit only shows.
class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource *source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    db::Field *field() const { return m_link.field(); }

    // Most characters that can be typed; 0 (the default) takes the field's size.
    int lengthLimit() const { return m_lengthLimit; }
    void setLengthLimit(int characters);

    // What was typed and not yet written to the field.
    bool isModified() const { return m_link.modified(); }
    // Writes what was typed now. Throws DatabaseError when the field refuses it.
    void updateField() { m_link.updateField(); }
    // Drops what was typed and shows the field's value again.
    void reset() { m_link.reset(); }

Q_SIGNALS:
    // The focus left the edit and what was typed (if anything) is in the field: the place for
    // rules that run on leaving a field.
    void exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showField();
    void userEdited();
    void writeField();
    bool usesDateMask() const;

    FieldDataLink m_link;
    LengthGuard *m_guard;
    int m_lengthLimit = 0;
    QString m_shown;        // the text last shown from the field
    QString m_shownDisplay; // and how the edit showed it
    bool m_loading = false;
};

} // namespace kevo::dbctrls
