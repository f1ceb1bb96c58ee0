/*
 * Filters every event of the application to follow the hint under the pointer. Enter publishes the
 * entered widget's status text. Leave falls back to the parent if it is still under the pointer.
 * Status-tip events are all swallowed, and those from menus are published. publish emits
 * hintChanged only when the text differs, so entering another control with the same hint stays
 * silent.
 */
#include "dbctrls/hinttracker.h"

#include "dbctrls/hint.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>

namespace kevo::dbctrls {

namespace {

// Menus and menu bars are skipped on Enter and Leave and left to their status-tip events, which
// name the highlighted item.
bool isMenu(const QObject *object)
{
    return qobject_cast<const QMenu *>(object) || qobject_cast<const QMenuBar *>(object);
}

} // namespace

HintTracker::HintTracker(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

HintTracker *HintTracker::instance()
{
    static QPointer<HintTracker> tracker;
    // If the tracker was deleted, the next call makes a new one; without an application object it
    // returns null.
    if (!tracker && qApp)
        tracker = new HintTracker(qApp);
    return tracker;
}

void HintTracker::publish(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    Q_EMIT hintChanged(m_hint);
}

bool HintTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !isMenu(widget))
            publish(statusTextAt(widget));
        break;
    }
    case QEvent::Leave: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !isMenu(widget)) {
            QWidget *parent = widget->isWindow() ? nullptr : widget->parentWidget();
            publish(parent && parent->underMouse() ? statusTextAt(parent) : QString());
        }
        break;
    }
    case QEvent::StatusTip: {
        // Widgets send their own status tip on entering and an empty one on leaving; the
        // Enter and Leave above already cover them. Everything else comes from menus.
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool ownTip = widget && !isMenu(widget) && !widget->statusTip().isEmpty();
        if (!ownTip)
            publish(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    default:
        break;
    }
    return false;
}

} // namespace kevo::dbctrls
