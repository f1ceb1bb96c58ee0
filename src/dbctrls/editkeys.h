#pragma once

class QKeyEvent;

namespace kevo::dbctrls {

// A key that changes the text of an edit or memo (a character, deleting, pasting, undoing):
// before it acts, a bound control puts its dataset into edit state.
bool isEditingKey(const QKeyEvent *event);

} // namespace kevo::dbctrls
