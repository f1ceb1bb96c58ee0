#pragma once

#include <QSize>

class QPushButton;

namespace kevo::main {

// The size a push button needs to show its caption (and icon) whole in its style, and never
// less than `minimum`: a button of a fixed pixel size grows only when its text needs it.
QSize buttonSizeFor(const QPushButton *button, QSize minimum);

// Gives `button` that size, fixed.
void fitButton(QPushButton *button, QSize minimum);

} // namespace kevo::main
