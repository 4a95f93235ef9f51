/*
 * Computes the rectangles of one history row from its item rectangle, working from right to left:
 * the delete button sits at the right edge, the "Open" button beside it, and the two text lines
 * get the width that remains. The same fonts and constants give the row height, so the height and
 * the positions inside it have to change together.
 */
#include "Features/History/HistoryRowLayout.h"

#include "DesignSystem/TextStyle.h"

#include <QFontMetrics>

#include <algorithm>

namespace oxbeam {

QFont HistoryRowLayout::titleFont()
{
    return textStyleFont(TextStyle::headline);
}

QFont HistoryRowLayout::dateFont()
{
    return textStyleFont(TextStyle::caption);
}

QFont HistoryRowLayout::buttonFont()
{
    return textStyleFont(TextStyle::body);
}

int HistoryRowLayout::rowHeight()
{
    // The taller of the text block and the buttons sets the height; the padding is counted twice
    // and the gap once, below the card.
    const int texts = QFontMetrics(titleFont()).height() + lineSpacing + QFontMetrics(dateFont()).height();
    return cardPadding + std::max(texts, buttonHeight) + cardPadding + rowGap;
}

HistoryRowLayout HistoryRowLayout::in(const QRect& item)
{
    HistoryRowLayout layout;
    layout.card = item.adjusted(0, 0, 0, -rowGap);
    const QRect content = layout.card.adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);

    const int centre = content.center().y();
    // QRect::right() is the last column inside, hence the + 1. For an item at x 0 and 400 wide,
    // the content's right is 383 and the button starts at 383 + 1 - 32 = 352.
    layout.deleteButton = QRect(content.right() + 1 - deleteButtonWidth, centre - buttonHeight / 2, deleteButtonWidth,
                                buttonHeight);
    // Follows the button font, so a larger font widens the button and narrows the texts.
    const int openWidth = QFontMetrics(buttonFont()).horizontalAdvance(QStringLiteral("Open")) + 2 * openButtonTextPadding;
    layout.openButton =
        QRect(layout.deleteButton.left() - buttonSpacing - openWidth, layout.deleteButton.top(), openWidth, buttonHeight);

    const int titleHeight = QFontMetrics(titleFont()).height();
    const int dateHeight = QFontMetrics(dateFont()).height();
    const int textsTop = centre - (titleHeight + lineSpacing + dateHeight) / 2;
    const int textsRight = layout.openButton.left() - buttonSpacing;
    layout.title = QRect(QPoint(content.left(), textsTop), QPoint(textsRight, textsTop + titleHeight - 1));
    // Bottoms are inclusive as well: with the title at 20 and 18 high its bottom is 37, and a date
    // 14 high covers 40 to 53.
    layout.date = QRect(QPoint(content.left(), layout.title.bottom() + 1 + lineSpacing),
                        QPoint(textsRight, layout.title.bottom() + lineSpacing + dateHeight));
    return layout;
}

} // namespace oxbeam
