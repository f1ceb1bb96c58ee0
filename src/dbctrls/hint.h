#pragma once

#include <QString>

class QAction;
class QWidget;

namespace kevo::dbctrls {

// A hint is "short | long": the short part is the tooltip, the long part the status text.
// A hint without a bar serves as both.
QString shortHint(const QString &hint);
QString longHint(const QString &hint);

// Gives a control its hint: the tooltip shows the short part, HintTracker publishes the long
// part while the pointer rests on the control (or on a child without a hint of its own).
void setHint(QWidget *widget, const QString &hint);
// A command's hint: tooltip and status tip, which menus publish while the item is highlighted.
void setHint(QAction *action, const QString &hint);

QString hintOf(const QWidget *widget); // as given to setHint; empty when none
QString hintOf(const QAction *action);

// The status text for the pointer resting on `widget`: the long part of its own hint or of the
// nearest containing widget that has one; empty when none has.
QString statusTextAt(const QWidget *widget);

} // namespace kevo::dbctrls
