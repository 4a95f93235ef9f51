/*
 * Checks the column arithmetic by itself and then the layout that uses it. The first two tests
 * feed widths to the pure functions, at and around the points where a column is gained. The layout
 * test gives six cells to a real layout and reads back columns, height and cell positions.
 */
#include "Features/Common/AdaptiveGridColumns.h"
#include "Features/Common/AdaptiveGridLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

TEST(AdaptiveGridColumns, AsManyColumnsOfAtLeast180AsFitWithSpacing12)
{
    struct Case {
        int width;
        int columns;
    };
    // n columns need n × 180 + (n − 1) × 12.
    const Case cases[] = {{0, 1}, {100, 1}, {180, 1}, {371, 1}, {372, 2}, {563, 2}, {564, 3}, {947, 4}, {948, 5},
                          {-50, 1}};
    // 371 is one pixel short of 2 × 180 + 12 and stays at one column; 948 is exactly 5 × 180 + 4 ×
    // 12. Zero and negative widths still give one column, never none.
    for (const Case& c : cases) EXPECT_EQ(AdaptiveGridColumns::count(c.width), c.columns) << c.width;
}

TEST(AdaptiveGridColumns, ColumnsShareTheWidthLessTheSpacing)
{
    // 400 = 2 × 194 + 12.
    EXPECT_EQ(AdaptiveGridColumns::cellWidth(400, 2), 194);
    // 3 × 186 + 2 × 12 = 582, one pixel left over goes to the first column.
    EXPECT_EQ(AdaptiveGridColumns::cellWidth(583, 3, 12, 0), 187);
    EXPECT_EQ(AdaptiveGridColumns::cellWidth(583, 3, 12, 1), 186);
    EXPECT_EQ(AdaptiveGridColumns::cellWidth(583, 3, 12, 2), 186);
}

TEST(AdaptiveGridLayout, RecomputesItsColumnsOnEveryResize)
{
    QWidget grid;
    auto* layout = new AdaptiveGridLayout(&grid);
    std::vector<QWidget*> cells;
    for (int i = 0; i < 6; ++i) {
        auto* cell = new QWidget(&grid);
        cell->setMinimumHeight(40);
        layout->addWidget(cell);
        cells.push_back(cell);
    }
    struct Case {
        int width;
        int columns;
        int height;
    };
    // Rows of 40 with 12 between them.
    const Case cases[] = {{1000, 5, 92}, {600, 3, 92}, {380, 2, 144}, {200, 1, 300}};
    // Six cells in five or three columns make two rows, 2 × 40 + 12 = 92; two columns make three
    // rows, 144; one column makes six, 300.
    for (const Case& c : cases) {
        layout->setGeometry(QRect(0, 0, c.width, layout->heightForWidth(c.width)));
        EXPECT_EQ(layout->columnCount(), c.columns) << c.width;
        EXPECT_EQ(layout->heightForWidth(c.width), c.height) << c.width;
        // The second cell sits beside the first, or below it in one column.
        const QRect second = cells[1]->geometry();
        if (c.columns > 1) {
            // QRect::right() is the last pixel inside the cell, hence the + 1 before the spacing
            // of 12.
            EXPECT_EQ(second.left(), cells[0]->geometry().right() + 1 + 12) << c.width;
            EXPECT_EQ(second.top(), 0);
        } else {
            EXPECT_EQ(second.top(), 52);
            EXPECT_EQ(second.width(), c.width);
        }
    }
}

} // namespace
} // namespace oxbeam
