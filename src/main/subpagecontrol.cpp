#include "main/subpagecontrol.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kevo::main {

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
    m_buttonRow->addStretch();
    layout->addLayout(m_buttonRow);
    layout->addWidget(m_stack, 1);
    m_buttons->setExclusive(true);
    connect(m_buttons, &QButtonGroup::idClicked, this, &SubPageControl::userClicked);
}

QWidget *SubPageControl::addPage(const QString &name, const QString &caption)
{
    auto *page = new QWidget(m_stack);
    page->setObjectName(name);
    const int index = m_stack->addWidget(page);
    auto *button = new QToolButton(this);
    button->setObjectName(name + QStringLiteral("Button"));
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_buttonRow->insertWidget(m_buttonRow->count() - 1, button);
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
    if (index < 0 || index >= count())
        return;
    m_stack->setCurrentIndex(index);
    m_buttons->button(index)->setChecked(true);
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
}

void SubPageControl::userClicked(int index)
{
    if (index == m_stack->currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    Q_EMIT changed();
}

} // namespace kevo::main
