#pragma once

#include <QFont>
#include <QRect>

namespace oxbeam {

// Where the parts of one history row lie inside the row's item rectangle: the card (the item
// less the 10 points that part it from the next row), the two text lines on the left and the
// "Open" and delete buttons on the right. Shared by painting and hit-testing.
struct HistoryRowLayout {
    static constexpr int rowGap = 10;
    static constexpr int cardPadding = 16;
    static constexpr int lineSpacing = 2;
    static constexpr int buttonSpacing = 8;
    static constexpr int buttonHeight = 26;
    static constexpr int deleteButtonWidth = 32;
    static constexpr int openButtonTextPadding = 14;

    QRect card;
    QRect title;
    QRect date;
    QRect openButton;
    QRect deleteButton;

    static QFont titleFont();
    static QFont dateFont();
    static QFont buttonFont();
    // The height of every row, gap included.
    static int rowHeight();
    static HistoryRowLayout in(const QRect& item);
};

} // namespace oxbeam
