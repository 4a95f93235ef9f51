/*
 * Tests the cricket table in two layers. cricketCell() and cricketMatrixContent() are checked as
 * plain data, without a widget: which columns and rows a match yields, and how a mark count looks.
 * The CricketMatrix tests then put the view into a card, hand it snapshots played through the
 * engine, and read back label texts, palette colours and grabbed pixels. Rows follow the sector
 * list the caller passes and columns the throwing order, so cell(row, column) only has a meaning
 * together with both.
 */
#include "BoardWidgetsFixture.h"

#include "DesignSystem/DartsCard.h"
#include "Features/LiveMatch/CricketMatrixContent.h"
#include "Features/LiveMatch/DesktopCricketMatrixView.h"

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

namespace oxbeam::testing {
namespace {

using M = DartMultiplier;

// Row numbers in the view tests come from this order: row 0 is 20, row 1 is 19 and row 6 the bull.
const std::vector<int> sectors{20, 19, 18, 17, 16, 15, 25};

std::vector<std::string> headings(const CricketMatrixContent& content)
{
    std::vector<std::string> texts;
    for (const CricketColumn& column : content.columns) texts.push_back(column.heading.toStdString());
    return texts;
}

TEST(CricketCell, MarksShowAsSymbolsAndAClosedNumberIsTinted)
{
    // Counts outside 0 to 3 show like the nearer end: 5 is closed like 3, and -1 is blank like 0.
    // The last value of a cell is its tint, set from three marks on.
    const std::pair<std::int64_t, CricketCell> cases[] = {
        {0, {QStringLiteral("·"), CricketMarkTone::secondaryText, false}},
        {1, {QStringLiteral("/"), CricketMarkTone::warningGold, false}},
        {2, {QStringLiteral("X"), CricketMarkTone::warningGold, false}},
        {3, {QStringLiteral("⊗"), CricketMarkTone::accent, true}},
        {5, {QStringLiteral("⊗"), CricketMarkTone::accent, true}},
        {-1, {QStringLiteral("·"), CricketMarkTone::secondaryText, false}},
    };
    for (const auto& [marks, expected] : cases) EXPECT_EQ(cricketCell(marks), expected) << marks;
}

TEST(CricketMatrixContent, OnlyTheFirstFourOfTheThrowingOrder)
{
    // Headings are the first four letters in capitals, counted as characters and not as UTF-8
    // bytes, which is why ş and Ё are among the names. "Bo" is shorter and stays whole.
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::cricket),
                                            {{"Alexander"}, {"Bo"}, {"şükrü"}, {"Ёлочка"}, {"Eve"}, {"Finn"}});
    EXPECT_EQ(headings(cricketMatrixContent(match, sectors)),
              (std::vector<std::string>{"ALEX", "BO", "ŞÜKR", "ЁЛОЧ"}));

    // An id among the first four without an entry is left out; the fifth does not move up.
    match.participants.erase(fixturePlayerId(1));
    EXPECT_EQ(headings(cricketMatrixContent(match, sectors)), (std::vector<std::string>{"ALEX", "ŞÜKR", "ЁЛОЧ"}));
}

TEST(CricketMatrixContent, RowsInTheCallersOrderWithTheBullNamed)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::cricket), {{"Ann"}, {"Ben"}});
    // Three darts end Ann's visit, so the fourth is Ben's. Ann threw four marks at 20 but holds 3,
    // plus 2 on the bull; Ben has 1 on 19.
    match = afterDarts(match, {fixtureDart(20, M::triple), fixtureDart(20, M::single), fixtureDart(25, M::double_),
                               fixtureDart(19, M::single)});
    // A sector from a file with more marks than three.
    match.participants.at(fixturePlayerId(1)).cricketMarks[15] = 5;

    // Neither sorted nor filtered: the bull comes first because it is passed first, and 7, which
    // nobody has marks on, still gets a row of zeros.
    const CricketMatrixContent content = cricketMatrixContent(match, {25, 20, 19, 15, 7});
    std::vector<std::string> labels;
    std::vector<std::vector<std::int64_t>> marks;
    for (const CricketRow& row : content.rows) {
        labels.push_back(row.label.toStdString());
        marks.push_back(row.marks);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Bull", "20", "19", "15", "7"}));
    // The 5 passes through unchanged; showing a surplus as closed is left to cricketCell().
    EXPECT_EQ(marks, (std::vector<std::vector<std::int64_t>>{{2, 0}, {3, 0}, {0, 1}, {0, 5}, {0, 0}}));
    ASSERT_EQ(content.columns.size(), 2u);
    EXPECT_FALSE(content.columns[0].isCurrent);
    EXPECT_TRUE(content.columns[1].isCurrent);

    // Without a current player no column is marked, where the comparison above had Ben's.
    match.currentPlayerId.reset();
    for (const CricketColumn& column : cricketMatrixContent(match, sectors).columns) EXPECT_FALSE(column.isCurrent);
}

class CricketMatrix : public BoardWidgetsFixture {
protected:
    void SetUp() override
    {
        view = new DesktopCricketMatrixView(context());
        card = dartsCard(view);
        card->resize(360, 300);
        card->show();
        // A failed ASSERT in SetUp skips the test body, while TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
    }
    // The view sits inside the card, so Qt deletes it along with the card. TearDown runs before
    // the fixture's destructor, so both are gone while the context they were built with still
    // exists.
    void TearDown() override { delete card; }

    // One full visit by Alexander leaves him 3, 2 and 1 marks on 20, 19 and 18, one of each
    // symbol, and passes the turn to Bo.
    MatchStateSnapshot playedMatch()
    {
        MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::cricket), {{"Alexander"}, {"Bo"}, {"Ёлка"}});
        return afterDarts(match, {fixtureDart(20, M::triple), fixtureDart(19, M::double_), fixtureDart(18, M::single)});
    }

    DesktopCricketMatrixView* view = nullptr;
    DartsCard* card = nullptr;
};

TEST_F(CricketMatrix, ShowsHeadingsMarksAndColours)
{
    view->setSnapshot(playedMatch(), sectors);
    const AppPalette& palette = context().palette();
    // heading() and cell() give null past the last column or row, hence the ASSERT before the
    // pointer is followed.
    ASSERT_TRUE(view->heading(2));
    EXPECT_FALSE(view->heading(3));
    EXPECT_EQ(view->heading(0)->text(), QStringLiteral("ALEX"));
    EXPECT_EQ(view->heading(2)->text(), QStringLiteral("ЁЛКА"));
    // Alexander's visit is over: Bo is on turn.
    EXPECT_EQ(view->heading(0)->palette().color(QPalette::WindowText), palette.primaryText);
    EXPECT_EQ(view->heading(1)->palette().color(QPalette::WindowText), palette.accent);
    EXPECT_EQ(view->cell(0, 0)->text(), QStringLiteral("⊗"));
    EXPECT_EQ(view->cell(1, 0)->text(), QStringLiteral("X"));
    EXPECT_EQ(view->cell(2, 0)->text(), QStringLiteral("/"));
    EXPECT_EQ(view->cell(6, 0)->text(), QStringLiteral("·"));
    EXPECT_EQ(view->cell(0, 1)->text(), QStringLiteral("·"));
    EXPECT_EQ(view->cell(0, 0)->accessibleName(), QStringLiteral("Alexander, 20: 3"));
    EXPECT_FALSE(view->cell(7, 0));

    // The closed cell lies on the accent at 14 % over the card; an open one on the card.
    QApplication::processEvents();
    const QImage picture = card->grab().toImage();
    // Maps the label's corner into the card, whose grab is the picture, and adds an offset within
    // the label.
    const auto colourAt = [&](QLabel* label, QPoint offset) {
        return QColor(picture.pixel(label->mapTo(card, QPoint(0, 0)) + offset));
    };
    QLabel* closed = view->cell(0, 0);
    const QColor tinted = colourAt(closed, QPoint(3, closed->height() / 2));
    const QColor base = palette.secondaryBackground;
    // Adding 0.5 before the cast rounds to the nearest value: accent 200 over base 100 gives 28 +
    // 86 = 114. The tolerance of 2 leaves room for the painter's own rounding.
    const auto blend = [&](int a, int b) { return static_cast<int>(a * 0.14 + b * 0.86 + 0.5); };
    EXPECT_NEAR(tinted.red(), blend(palette.accent.red(), base.red()), 2);
    EXPECT_NEAR(tinted.green(), blend(palette.accent.green(), base.green()), 2);
    EXPECT_NEAR(tinted.blue(), blend(palette.accent.blue(), base.blue()), 2);
    QLabel* open = view->cell(1, 0);
    EXPECT_EQ(colourAt(open, QPoint(3, open->height() / 2)), base);
}

TEST_F(CricketMatrix, FollowsTheMatchAndTheTheme)
{
    MatchStateSnapshot match = playedMatch();
    view->setSnapshot(match, sectors);
    match = afterDarts(match, {fixtureDart(20, M::single)});
    view->setSnapshot(match, sectors);
    EXPECT_EQ(view->cell(0, 1)->text(), QStringLiteral("/"));

    // Fewer columns and rows.
    match.orderedPlayerIds.pop_back();
    // Row 0 is now the bull. It was Alexander's closed 20 before, so the dot below also shows that
    // a kept cell is filled anew.
    view->setSnapshot(match, {25});
    EXPECT_FALSE(view->heading(2));
    EXPECT_FALSE(view->cell(1, 0));
    EXPECT_EQ(view->cell(0, 0)->text(), QStringLiteral("·"));

    // No setSnapshot() follows: the labels have to take up the new colours from the theme change
    // alone.
    setTheme(AppThemePreference::light, card);
    EXPECT_EQ(view->heading(1)->palette().color(QPalette::WindowText), AppPalette::light().accent);
    EXPECT_EQ(view->heading(0)->palette().color(QPalette::WindowText), AppPalette::light().primaryText);
}

TEST_F(CricketMatrix, SavesPicturesInBothThemes)
{
    MatchStateSnapshot match = fixtureMatch(fixtureRules(GameMode::cricket),
                                            {{"Alexander"}, {"Bo"}, {"şükrü"}, {"Ёлочка"}, {"Eve"}});
    match = afterDarts(match, {fixtureDart(20, M::triple), fixtureDart(19, M::double_), fixtureDart(25, M::single),
                               fixtureDart(20, M::single), fixtureDart(18, M::triple), fixtureDart(17, M::double_),
                               fixtureDart(16, M::single)});
    view->setSnapshot(match, sectors);
    for (const auto& [preference, name] :
         {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(preference, card);
        // The theme and the rows decide the height, so it is taken from the size hint, while the
        // width goes back to the 360 of SetUp.
        card->adjustSize();
        card->resize(360, card->sizeHint().height());
        QApplication::processEvents();
        savePicture(card->grab().toImage(), QStringLiteral("livematch-cricket-%1").arg(QLatin1String(name)));
    }
}

} // namespace
} // namespace oxbeam::testing
