/*
 * Builds a sub-page control from a stacked widget under a row of checkable flat buttons held by an
 * exclusive button group, where each button's id is its page's stack index. Clicks and arrow keys
 * both go through userClicked, which switches the page and emits changed(), while setCurrentIndex
 * switches silently. The control holds the focus itself, and each focus change repaints the
 * current button, which draws the focus frame for it.
 */
#include "main/subpagecontrol.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QVBoxLayout>

namespace kevo::main {

namespace {

// A sub-page button: flat, no focus of its own; it shows the focus of its control while it
// stands for the current sub-page.
class SubPageButton : public QToolButton {
public:
    SubPageButton(QWidget *control)
        : QToolButton(control)
        , m_control(control)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        // Only the checked button of a focused control draws the frame; every other button paints
        // as a plain tool button.
        if (!isChecked() || !m_control->hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The frame is inset by 2 pixels on each side, so a 60x20 button gets a 56x16 frame
        // starting at (2,2).
        option.rect = rect().adjusted(2, 2, -2, -2);
        // Shown whenever the control has the keyboard, also before the first Tab.
        option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    QWidget *m_control;
};

} // namespace

SubPageControl::SubPageControl(QWidget *parent)
    : QWidget(parent)
    , m_buttonRow(new QHBoxLayout)
    , m_buttons(new QButtonGroup(this))
    , m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_buttonRow->setContentsMargins(2, 2, 2, 0);
    m_buttonRow->setSpacing(2);
    // The trailing stretch keeps the buttons packed at the left.
    m_buttonRow->addStretch();
    layout->addLayout(m_buttonRow);
    layout->addWidget(m_stack, 1);
    m_buttons->setExclusive(true);
    connect(m_buttons, &QButtonGroup::idClicked, this, &SubPageControl::userClicked);
    // The control takes the focus while its buttons take none, so the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

QWidget *SubPageControl::addPage(const QString &name, const QString &caption)
{
    auto *page = new QWidget(m_stack);
    page->setObjectName(name);
    const int index = m_stack->addWidget(page);
    auto *button = new SubPageButton(this);
    button->setObjectName(name + QStringLiteral("Button"));
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // count() - 1 is the stretch's position, so each new button lands after the earlier ones and
    // before the stretch.
    m_buttonRow->insertWidget(m_buttonRow->count() - 1, button);
    // The button's id is its stack index; userClicked and setCurrentIndex rely on this to pair a
    // button with its page.
    m_buttons->addButton(button, index);
    if (index == 0)
        button->setChecked(true);
    return page;
}

int SubPageControl::count() const
{
    return m_stack->count();
}

int SubPageControl::currentIndex() const
{
    return m_stack->currentIndex();
}

void SubPageControl::setCurrentIndex(int index)
{
    // An out-of-range index is ignored, and the page and button stay as they were.
    if (index < 0 || index >= count())
        return;
    m_stack->setCurrentIndex(index);
    m_buttons->button(index)->setChecked(true);
    if (hasFocus())
        update();
}

QWidget *SubPageControl::page(int index) const
{
    return m_stack->widget(index);
}

QToolButton *SubPageControl::pageButton(int index) const
{
    return qobject_cast<QToolButton *>(m_buttons->button(index));
}

void SubPageControl::setPageCaption(int index, const QString &caption)
{
    if (QToolButton *b = pageButton(index))
        b->setText(caption);
    if (QWidget *p = page(index))
        p->setWindowTitle(caption); // the page's name where a control names its file, e.g. a grid's CSV
}

void SubPageControl::userClicked(int index)
{
    // A click on the current page's button emits nothing.
    if (index == m_stack->currentIndex())
        return;
    setCurrentIndex(index);
    Q_EMIT changed();
}

void SubPageControl::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // With Ctrl, Alt or Meta held, an arrow key goes to the base handler instead of switching
    // sub-pages.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // For example, on sub-page 0 the Left key gives -1, which is out of range: the page stays and
    // the key is still accepted.
    const int next = currentIndex() + step;
    if (next >= 0 && next < count())
        userClicked(next); // the first and the last sub-page are the ends: no wrapping
    event->accept();
}

void SubPageControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The current button's focus frame depends on this control's focus, so it is repainted on
    // every focus change.
    if (QToolButton *b = pageButton(currentIndex()))
        b->update();
}

void SubPageControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (QToolButton *b = pageButton(currentIndex()))
        b->update();
}

} // namespace kevo::main
