#include "dbctrls/enterkeyfilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

namespace kevo::dbctrls {

EnterKeyFilter::EnterKeyFilter(QWidget *form)
    : QObject(form)
    , m_form(form)
{
    // Keys go to the focused control; only an application filter sees them first.
    qApp->installEventFilter(this);
}

EnterKeyFilter::~EnterKeyFilter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_form)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != m_form && !m_form->isAncestorOf(widget)))
        return false;
    if (qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QCheckBox *>(widget) &&
        !qobject_cast<QRadioButton *>(widget))
        return false;
    // What Tab does: the window moves the focus on from its focused control. Sent to the
    // window itself, the focused control never sees the key.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(widget->window(), &tab);
    return true;
}

} // namespace kevo::dbctrls
