/*
 * Binds a line edit to a field through a FieldDataLink. showField loads the field's display or
 * edit text, read-only state, date mask and length limit, and userEdited marks the link modified
 * once the dataset is in edit state. The link calls onWrite when the typed text must reach the
 * field, and writeField picks the conversion. m_loading tells the edit's own text changes apart
 * from the user's, and m_shown/m_shownDisplay let showField leave an unchanged text, and its
 * cursor, alone.
 */
#include "dbctrls/dbedit.h"

#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "dbctrls/datemask.h"
#include "dbctrls/editkeys.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/lengthguard.h"

#include <QKeyEvent>

namespace kevo::dbctrls {

DBEdit::DBEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_link(this)
{
    m_link.onDataChange = [this] { showField(); };
    // Only an unmodified edit is reloaded, so text typed before the dataset changed state stays.
    m_link.onEditingChange = [this] {
        if (!m_link.modified())
            showField();
    };
    m_link.onWrite = [this] { writeField(); };
    m_guard = new LengthGuard(this, [this] {
        const db::Field *f = m_link.field();
        return f ? f->displayLabel() : dataField();
    });
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userEdited);
    showField();
}

void DBEdit::setLengthLimit(int characters)
{
    m_lengthLimit = std::max(0, characters);
    showField();
}

bool DBEdit::usesDateMask() const
{
    const db::Field *f = m_link.field();
    // The mask applies only to a DateTime field marked for it that the user can actually change
    // now; a disabled or read-only edit shows the plain display text.
    return f && f->hasDateMask() && f->dataType() == db::FieldType::DateTime && m_link.canModify() &&
           isEnabled();
}

void DBEdit::showField()
{
    const db::Field *f = m_link.field();
    const bool canModify = m_link.canModify();
    QString text;
    if (f)
        text = canModify && (hasFocus() || m_link.editing()) ? f->editText() : f->displayText();

    m_loading = true;
    if (isReadOnly() == canModify)
        setReadOnly(!canModify);
    const QString mask = usesDateMask() ? dateInputMask() : QString();
    const bool maskChanged = mask != inputMask();
    if (maskChanged)
        setInputMask(mask);
    int limit = m_lengthLimit;
    // With no limit of its own, a Text field of size 30 gives maxLength 30; any other field, or
    // size 0, gets 32767.
    if (limit == 0 && f && f->dataType() == db::FieldType::Text)
        limit = f->size();
    // Setting the length re-sets the text (and loses the selection): only when it changes.
    if (const int most = limit > 0 ? limit : 32767; most != maxLength())
        setMaxLength(most);
    // Keep the cursor where it is when the text stays the same (entering edit state while the
    // user types).
    if (maskChanged || text != m_shown || displayText() != m_shownDisplay)
        setText(text);
    m_shown = text;
    m_shownDisplay = displayText();
    m_loading = false;
}

void DBEdit::writeField()
{
    db::Field *f = m_link.field();
    if (!f)
        return;
    // Text and Memo are stored as typed through setAsString; other types go through setEditText,
    // which parses the text and throws when the field refuses it.
    if (usesDateMask())
        f->setEditText(completeDateText(displayText(), f->def()));
    else if (f->dataType() == db::FieldType::Text || f->dataType() == db::FieldType::Memo)
        f->setAsString(text());
    else
        f->setEditText(text());
}

void DBEdit::userEdited()
{
    // Text the length guard took back is not an edit; changes made while the field is loaded are
    // ignored too.
    if (m_loading || m_guard->takeBack(text()))
        return;
    if (!m_link.editing()) {
        // Text that arrived without a key (pasted from the menu, dropped): enter edit state
        // and keep it.
        const QString typed = text();
        const int cursor = cursorPosition();
        // edit() may throw (reported by runGuarded) or return without entering edit state, so the
        // state is checked afterwards.
        const bool editing = runGuarded(this, [this] { m_link.edit(); }) && m_link.editing();
        if (!editing) {
            m_link.reset();
            return;
        }
        // Entering edit state can reload the field, since the link is not yet modified, which
        // would replace the pasted text; it is put back with its cursor.
        if (text() != typed) {
            m_loading = true;
            setText(typed);
            setCursorPosition(cursor);
            m_loading = false;
        }
    }
    // From here the link holds the text as pending, to be written by onWrite.
    m_link.setModified();
}

void DBEdit::keyPressEvent(QKeyEvent *event)
{
    // Esc only drops typed text; with nothing typed it goes to QLineEdit and so on to the dialog.
    if (event->key() == Qt::Key_Escape && m_link.modified()) {
        m_link.reset();
        selectAll();
        event->accept();
        return;
    }
    if (!isReadOnly() && isEditingKey(event) && !m_link.editing()) {
        const bool editing = runGuarded(this, [this] { m_link.edit(); }) && m_link.editing();
        if (!editing) {
            event->accept(); // the record cannot be changed: the key does nothing
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusInEvent(QFocusEvent *event)
{
    if (!m_link.modified())
        showField(); // the edit text while the user works here
    QLineEdit::focusInEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a menu is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // When leave() returns false, nothing is refreshed and exited() is not emitted.
    if (!m_link.leave())
        return;
    if (!m_link.modified())
        showField();
    Q_EMIT exited();
}

void DBEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // Enabling or disabling changes whether the date mask applies, so the field is shown again
    // unless text is pending.
    if (event->type() == QEvent::EnabledChange && !m_link.modified())
        showField();
}

} // namespace kevo::dbctrls
