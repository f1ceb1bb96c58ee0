#pragma once

#include "db/dataset.h"
#include "db/datasource.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace kevo::db {
class Field;
}

namespace kevo::dbctrls {

// The link between a control and one field of a data source. It finds the field whenever the
// dataset opens, tells the control when to show the field anew, and carries what the user has
// typed but not yet written: the control marks it modified, and the link has it written
// (through the control's write handler) when the control is left or the dataset posts.
class FieldDataLink : public db::DataLink {
public:
    explicit FieldDataLink(QWidget *control);
    ~FieldDataLink() override;

    QString fieldName() const { return m_fieldName; }
    void setFieldName(const QString &name);
    // The field, while its dataset is open.
    db::Field *field() const;

    // The field can be changed through this link: it exists, is stored, and its dataset can
    // be modified.
    bool canModify() const;
    bool editing() const; // the dataset is editing or inserting
    // Puts a browsing dataset into edit state when allowed; true when it is now editing.
    // A dataset's refusal (Abort, DatabaseError) is thrown on.
    bool edit();

    // What the user typed and the field does not hold yet.
    bool modified() const { return m_modified; }
    void setModified() { m_modified = true; }
    // Drops what was typed and shows the field again.
    void reset();
    // Writes what was typed (when anything was) through the write handler. Throws on bad input;
    // the field keeps its value then.
    void updateField();
    // The control loses the focus: writes what was typed. A refusal is reported on the next
    // pass of the event loop and the focus goes back to the control; false then.
    bool leave();

    // The control shows the field (its value, the record or the dataset changed).
    std::function<void()> onDataChange;
    // The dataset moved to another record (after onDataChange).
    std::function<void()> onScroll;
    // The dataset changed between browsing and editing.
    std::function<void()> onEditingChange;
    // Writes what the user typed into the field; throws DatabaseError on bad input.
    std::function<void()> onWrite;

protected:
    void activeChanged() override;
    void dataSetChanged() override;
    void scrolled() override;
    void recordChanged(db::Field *field) override;
    void stateChanged() override;
    void updateRecord() override;
    void dataSourceChanged() override;

private:
    void resolve();
    void dataChange();
    void watchSource();

    QWidget *m_control;
    QString m_fieldName;
    db::Field *m_field = nullptr;
    QMetaObject::Connection m_sourceGone;
    bool m_modified = false;
    bool m_writing = false;
    // A refusal found on leaving whose message is still on its way: a post or move started by
    // the same click stops silently instead of reporting it twice.
    bool m_refusalPending = false;
};

} // namespace kevo::dbctrls
