/*
 * Reopens a reused modal dialog where it was left: done() saves its position and its focused
 * child, and the next showEvent() moves it back there, except on the first show, which centres it
 * on the parent's screen.
 */
#include "main/rememberingdialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace kevo::main {

RememberingDialog::RememberingDialog(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
}

void RememberingDialog::showEvent(QShowEvent *event)
{
    if (!m_shownBefore) {
        QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
        m_shownBefore = true;
    } else {
        move(m_lastPosition);
    }
    QDialog::showEvent(event);
    // A control remembered by done() wins over the first-focus one, and QPointer reads a deleted
    // control as null.
    if (QWidget *focus = m_lastFocus ? m_lastFocus.data() : m_firstFocus.data())
        focus->setFocus(Qt::OtherFocusReason);
}

void RememberingDialog::done(int result)
{
    m_lastPosition = pos();
    QWidget *focus = focusWidget();
    if (focus && isAncestorOf(focus))
        m_lastFocus = focus;
    QDialog::done(result);
}

} // namespace kevo::main
