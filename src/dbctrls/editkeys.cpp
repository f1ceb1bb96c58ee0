/*
 * Decides whether a key press would change the text of an edit.
 */
#include "dbctrls/editkeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace kevo::dbctrls {

bool isEditingKey(const QKeyEvent *event)
{
    static const QKeySequence::StandardKey editing[] = {
        QKeySequence::Delete,          QKeySequence::Backspace,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
    };
    for (QKeySequence::StandardKey key : editing) {
        if (event->matches(key))
            return true;
    }
    // Plain Backspace and Delete count even when none of the platform bindings above match them.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    // Ctrl and Meta combinations are shortcuts, not typing.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    // A printable first character counts: "a" does, while Tab, Enter and Esc carry control
    // characters and don't.
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace kevo::dbctrls
