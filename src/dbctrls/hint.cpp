/*
 * Stores the whole hint of a control or command in a dynamic property and splits it at its first
 * bar into a short tooltip and a long status text. statusTextAt walks up from a widget to find the
 * text the tracker publishes.
 */
#include "dbctrls/hint.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace kevo::dbctrls {

namespace {

const char *const HintProperty = "kevoHint";

} // namespace

QString shortHint(const QString &hint)
{
    // Only the first bar splits: "Save | Writes the record | now" gives the short "Save" and the
    // long "Writes the record | now".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return (bar < 0 ? hint : hint.left(bar)).trimmed();
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return (bar < 0 ? hint : hint.mid(bar + 1)).trimmed();
}

void setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty(HintProperty, hint);
    widget->setToolTip(shortHint(hint));
}

void setHint(QAction *action, const QString &hint)
{
    action->setProperty(HintProperty, hint);
    action->setToolTip(shortHint(hint));
    action->setStatusTip(longHint(hint));
}

QString hintOf(const QWidget *widget)
{
    return widget ? widget->property(HintProperty).toString() : QString();
}

QString hintOf(const QAction *action)
{
    return action ? action->property(HintProperty).toString() : QString();
}

QString statusTextAt(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString own = hintOf(w);
        if (!own.isEmpty())
            return longHint(own);
        // Buttons that show a command carry the command's status tip.
        if (!w->statusTip().isEmpty())
            return w->statusTip();
        // Stops at the window, so a dialog never takes its parent window's hint.
        if (w->isWindow())
            break;
    }
    return QString();
}

} // namespace kevo::dbctrls
