#include "dbctrls/dbmemo.h"

#include "db/field.h"
#include "dbctrls/editkeys.h"
#include "dbctrls/errorreporter.h"

#include <QKeyEvent>

namespace kevo::dbctrls {

DBMemo::DBMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(this)
{
    setTabChangesFocus(true);
    m_link.onDataChange = [this] { showField(); };
    m_link.onEditingChange = [this] {
        if (!m_link.modified())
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
        // Text that came without a key: keep it once the record is being edited.
        const QString typed = toPlainText();
        if (!enterEditState()) {
            m_link.reset();
            return;
        }
        if (toPlainText() != typed) {
            m_loading = true;
            setPlainText(typed);
            moveCursor(QTextCursor::End);
            m_loading = false;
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

void DBMemo::insertFromMimeData(const QMimeData *source)
{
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
