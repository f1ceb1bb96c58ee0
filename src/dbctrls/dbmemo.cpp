#include "dbctrls/dbmemo.h"

#include "db/field.h"
#include "dbctrls/editkeys.h"
#include "dbctrls/errorreporter.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

namespace kevo::dbctrls {

DBMemo::DBMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(this)
{
    setTabChangesFocus(true);
    m_link.onDataChange = [this] { showField(); };
    m_link.onEditingChange = [this] {
        // Entering edit state because of a change in progress (a paste, an undo) must not
        // replace the document under the text control's feet.
        if (!m_link.modified() && !m_userChange)
            showField();
    };
    m_link.onWrite = [this] {
        if (db::Field *f = m_link.field())
            f->setAsString(toPlainText());
    };
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::userEdited);
    showField();
}

void DBMemo::showField()
{
    const db::Field *f = m_link.field();
    const QString text = f ? f->asString() : QString();
    m_loading = true;
    setReadOnly(!m_link.canModify());
    if (text != toPlainText())
        setPlainText(text);
    m_loading = false;
}

bool DBMemo::enterEditState()
{
    if (m_link.editing())
        return true;
    return runGuarded(this, [this] { m_link.edit(); }) && m_link.editing();
}

void DBMemo::userEdited()
{
    if (m_loading)
        return;
    if (!m_link.editing()) {
        // Text that came without a key (pasted, undone, dropped): keep it once the record is
        // being edited. The text control is still at work: nothing here touches the document.
        m_userChange = true;
        const bool editing = runGuardedLater(this, [this] { m_link.edit(); }) && m_link.editing();
        m_userChange = false;
        if (!editing) {
            // The record cannot be changed: show its value again once the control is done.
            QTimer::singleShot(0, this, [this] {
                if (!m_link.editing())
                    m_link.reset();
            });
            return;
        }
    }
    m_link.setModified();
}

void DBMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_link.modified()) {
        m_link.reset();
        event->accept();
        return;
    }
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReadOnly() && (isEditingKey(event) || lineBreak) && !enterEditState()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool DBMemo::canInsertFromMimeData(const QMimeData *source) const
{
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void DBMemo::insertFromMimeData(const QMimeData *source)
{
    // A clipboard that no program owns hands out data of no format at all, and Qt's text
    // control reads the first format without looking: such data (and data with no text) is
    // nothing to insert, and no reason to edit the record.
    if (!canInsertFromMimeData(source))
        return;
    if (enterEditState())
        QPlainTextEdit::insertFromMimeData(source);
}

void DBMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_link.leave())
        Q_EMIT exited();
}

} // namespace kevo::dbctrls
