/*
 * Computes the size a push button needs by asking its style how much frame and margin a button of
 * the minimum size keeps around its contents. That allowance is added to the measured caption, and
 * the result is never allowed to go below the minimum. fitButton fixes the button at that size.
 */
#include "main/buttonsize.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace kevo::main {

QSize buttonSizeFor(const QPushButton *button, QSize minimum)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Default and auto-default buttons can get a wider frame in some styles, so both flags are
    // passed to the style.
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    option.rect = QRect(QPoint(), minimum);
    // What the style keeps for frame and margins around the caption.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // For example, a 75 x 25 minimum whose contents rect is 67 x 17 leaves an allowance of 8 x 8.
    const QSize around = minimum - contents.size();
    // Measuring with TextShowMnemonic counts "&" as a mnemonic marker rather than as a visible
    // character.
    QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, option.text);
    if (!option.icon.isNull())
        caption = QSize(caption.width() + option.iconSize.width() + 4,
                        std::max(caption.height(), option.iconSize.height()));
    // Continuing the example, a caption of 80 x 15 gives 88 x 23, which expands to 88 x 25.
    return minimum.expandedTo(caption + around);
}

void fitButton(QPushButton *button, QSize minimum)
{
    button->setFixedSize(buttonSizeFor(button, minimum));
}

} // namespace kevo::main
