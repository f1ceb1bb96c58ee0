#pragma once

class QKeyEvent;

namespace kevo::dbctrls {

// A key that changes the text of an edit or memo (a character, deleting): before it acts, a
// bound control puts its dataset into edit state. Pasting, cutting and undoing are not among
// them: they change nothing when there is nothing to paste, cut or undo, so the control
// enters edit state once the text has actually changed.
bool isEditingKey(const QKeyEvent *event);

} // namespace kevo::dbctrls
