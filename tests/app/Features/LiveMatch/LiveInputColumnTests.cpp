/*
 * Exercises the input side of the live screen: visit strip, number grid, multiplier picker, quick
 * score field, presets and the switch between board and grid. The tests open a match, work the
 * controls as a player would, and compare what the controls show with what the match state became.
 * A new screen starts on the board, so tests that need the grid or the field press Tab first.
 */
#include "LiveFixture.h"

#include "Features/LiveMatch/VisitStrip.h"

#include <QAccessible>

namespace oxbeam::testing {
namespace {

using M = DartMultiplier;

class LiveInputColumnTest : public LiveFixture {};

TEST_F(LiveInputColumnTest, TheVisitStripShowsEachDartOverItsPointsAndTheTotalFromOnePoint)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben")}));
    VisitStrip* strip = input().visitStrip();
    for (int i = 0; i < 3; ++i) {
        // The dot stands for a dart not thrown yet; a thrown miss reads "Miss" with "+0" instead.
        EXPECT_EQ(strip->slotLabel(i), QStringLiteral("•"));
        EXPECT_TRUE(strip->slotPoints(i).isEmpty());
    }
    EXPECT_FALSE(strip->isTotalShown());
    throwAt(20, M::single);
    EXPECT_EQ(strip->slotLabel(0), QStringLiteral("S20"));
    EXPECT_EQ(strip->slotPoints(0), QStringLiteral("+20"));
    EXPECT_EQ(strip->total(), QStringLiteral("= 20"));
    // A visit of misses has no total; the next visit starts empty again.
    throwAt(20, M::single);
    throwAt(20, M::single);
    // The third single 20 closed Ann's visit, so the strip has moved on to Ben's, which has no
    // darts.
    EXPECT_EQ(strip->slotLabel(0), QStringLiteral("•"));
    // Only two misses: a third would close the visit and empty the strip before it could be
    // checked.
    click(input().missButton());
    click(input().missButton());
    EXPECT_EQ(strip->slotLabel(1), QStringLiteral("Miss"));
    EXPECT_EQ(strip->slotPoints(1), QStringLiteral("+0"));
    EXPECT_FALSE(strip->isTotalShown());
}

TEST_F(LiveInputColumnTest, TheBullButtonIsADoubleOnlyWithDoubleChosen)
{
    open(newMatch(rules(GameMode::countUp), {person(1, "Ann"), person(2, "Ben")}));
    key(Qt::Key_Tab);
    struct Case {
        int segment;
        M expected;
        std::int64_t points;
    };
    // The bull has no treble, so with segment 2 chosen it counts as a single 25; only segment 1
    // changes it, to 2 x 25 = 50.
    for (const Case& c : {Case{2, M::single, 25}, Case{1, M::double_, 50}, Case{0, M::single, 25}}) {
        chooseMultiplier(c.segment);
        clickNumber(25);
        const MatchStateSnapshot& match = screen->state();
        // The third dart closes the visit.
        ASSERT_FALSE(match.currentVisitDarts.empty() && match.turns.empty());
        // After the first two cases the dart is still in the open visit. The third moves all three
        // into a finished turn and leaves the visit empty, so it is read from there.
        const DartHit last = match.currentVisitDarts.empty() ? match.turns.back().darts.back()
                                                             : match.currentVisitDarts.back();
        EXPECT_EQ(last.sector, 25);
        EXPECT_EQ(last.multiplier, c.expected);
        EXPECT_EQ(last.points(), c.points);
    }
    EXPECT_EQ(input().numberGrid()->button(25)->accessibleName(), QStringLiteral("Bull 25"));
    chooseMultiplier(2);
    // A number's accessible name follows the chosen multiplier, so it has to be read after the
    // choice.
    EXPECT_EQ(input().numberGrid()->button(20)->accessibleName(), QStringLiteral("Treble 20"));
}

TEST_F(LiveInputColumnTest, TheFieldReadsTrimmedNumbersAndKeepsAnythingElse)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben")}));
    // The field is visible only with the grid, and typeQuickScore fails on a hidden one.
    key(Qt::Key_Tab);
    // Not numbers: the text stays and nothing happens.
    for (const QString& text : {QStringLiteral("4 5"), QStringLiteral("45a"), QStringLiteral("abc")}) {
        typeQuickScore(text);
        EXPECT_EQ(input().quickScoreField()->text(), text);
        EXPECT_TRUE(screen->statusBanner().isEmpty());
        EXPECT_TRUE(screen->state().turns.empty());
    }
    EXPECT_TRUE(sounds.played.empty());
    // Blank around the number is no matter; OK commits like Return.
    input().quickScoreField()->setText(QStringLiteral("  45 "));
    click(input().quickScoreOkButton());
    // One number enters a whole visit, not a dart: a single turn is recorded and Ann goes from 501
    // to 501 - 45 = 456.
    ASSERT_EQ(screen->state().turns.size(), 1u);
    EXPECT_EQ(participant(1).score, 456);
    EXPECT_TRUE(input().quickScoreField()->text().isEmpty());
    // A focused field keeps Space for itself: it types a blank, it ends no visit.
    input().quickScoreField()->setFocus();
    QTest::keyClicks(input().quickScoreField(), QStringLiteral("1 2"));
    EXPECT_EQ(input().quickScoreField()->text(), QStringLiteral("1 2"));
    // Still the one turn from the 45 above, so the blank between the digits reached the field and
    // not the screen's shortcut.
    EXPECT_EQ(screen->state().turns.size(), 1u);
    // Tab is still the switch, also from inside the field.
    QTest::keyClick(input().quickScoreField(), Qt::Key_Tab);
    EXPECT_TRUE(screen->useDartboard());
    EXPECT_FALSE(input().quickScoreField()->isVisible());
}

TEST_F(LiveInputColumnTest, PresetsWorkOnTheBoardWhileFieldAndMultiplierShowOnlyWithTheGrid)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben")}));
    ASSERT_TRUE(screen->useDartboard());
    EXPECT_TRUE(input().dartboard()->isVisible());
    EXPECT_FALSE(input().quickScoreField()->isVisible());
    EXPECT_FALSE(input().multiplierPicker()->isVisible());
    // The button names the input it switches to, not the one on show: "Grid" over the board,
    // "Dartboard" over the grid.
    EXPECT_EQ(screen->inputToggleButton()->text(), QStringLiteral("Grid"));
    EXPECT_EQ(input().inputPicker()->width(), 220);
    clickPreset(100);
    // A preset is taken as a full visit too: 501 - 100 = 401.
    EXPECT_EQ(participant(1).score, 401);
    // The switch, the header button and Tab all change the same choice.
    click(input().inputPicker()->segment(1));
    // Segment 1 is the grid and 0 the board. The three steps go to grid, back to board and to grid
    // again, and the picker's index has to follow the changes made elsewhere.
    EXPECT_FALSE(screen->useDartboard());
    EXPECT_TRUE(input().quickScoreField()->isVisible());
    EXPECT_TRUE(input().multiplierPicker()->isVisible());
    EXPECT_FALSE(input().dartboard()->isVisible());
    EXPECT_EQ(screen->inputToggleButton()->text(), QStringLiteral("Dartboard"));
    click(screen->inputToggleButton());
    EXPECT_TRUE(screen->useDartboard());
    EXPECT_EQ(input().inputPicker()->currentIndex(), 0);
    key(Qt::Key_Tab);
    EXPECT_FALSE(screen->useDartboard());
    EXPECT_EQ(input().inputPicker()->currentIndex(), 1);
}

TEST_F(LiveInputColumnTest, TheBoardMarksTheTargetInShanghaiAndAroundTheClockOnly)
{
    MatchStateSnapshot shanghai = newMatch(rules(GameMode::shanghai), {person(1, "Ann")});
    // A round beyond the last number: the target stays at 20 instead of following the round to 25.
    shanghai.currentRound = 25;
    open(shanghai);
    EXPECT_EQ(input().dartboard()->highlightedSector(), 20);

    MatchStateSnapshot aroundTheClock = newMatch(rules(GameMode::aroundTheClock), {person(1, "Ann"), person(2, "Ben")});
    open(aroundTheClock);
    EXPECT_EQ(input().dartboard()->highlightedSector(), 1);
    throwAt(1, M::single);
    // Ann's hit on 1 moves her target to 2. She is still on turn after one dart; Ben's target
    // would be 1.
    EXPECT_EQ(input().dartboard()->highlightedSector(), 2);

    for (GameMode mode : {GameMode::x01, GameMode::cricket, GameMode::killer, GameMode::countUp}) {
        open(newMatch(rules(mode), {person(1, "Ann"), person(2, "Ben")}));
        // An empty optional means no mark at all. The mode's number in the message tells which
        // pass of the loop failed.
        EXPECT_EQ(input().dartboard()->highlightedSector(), std::nullopt) << static_cast<int>(mode);
    }
}

TEST_F(LiveInputColumnTest, EveryControlHasAnAccessibleName)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben")}));
    key(Qt::Key_Tab);
    // The search goes through all levels and includes hidden widgets, so the board is checked as
    // well, though Tab has just switched to the grid.
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<InteractiveDartboardView*>(widget);
        if (!control) continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
}

} // namespace
} // namespace oxbeam::testing
