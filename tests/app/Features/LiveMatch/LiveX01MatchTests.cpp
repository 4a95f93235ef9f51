#include "LiveFixture.h"

namespace oxbeam::testing {
namespace {

using M = DartMultiplier;

class LiveX01Match : public LiveFixture {};

// One whole match: darts clicked on the board and in the grid, quick scores from the presets
// and the field, a refused total, a bust, undo and redo by keyboard, Space and Tab.
TEST_F(LiveX01Match, PlayedToTheEndWithBoardClicksQuickScoresAndKeys)
{
    const PlayerProfile ann = person(1, "Ann");
    const PlayerProfile ben = person(2, "Ben");
    open(newMatch(rules(GameMode::x01), {ann, ben}));
    EXPECT_EQ(screen->titleLine(), QStringLiteral("X01 • Round 1 • Leg 1/Set 1"));
    EXPECT_TRUE(screen->statusBanner().isEmpty());
    EXPECT_FALSE(screen->undoButton()->isEnabled());
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    EXPECT_TRUE(input().dartboard()->isVisible());
    expectStoredAsShown();

    // Ann: three trebles on the board.
    throwAt(20, M::triple);
    EXPECT_EQ(screen->state().currentVisitDarts.size(), 1u);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Tink"}));
    EXPECT_FALSE(screen->statusBanner().isEmpty());
    EXPECT_TRUE(screen->undoButton()->isEnabled());
    expectStoredAsShown();
    throwAt(20, M::triple);
    throwAt(20, M::triple);
    EXPECT_EQ(participant(1).score, 321);
    EXPECT_EQ(screen->state().currentPlayerId, ben.id);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Tink", "Tink"}));
    expectStoredAsShown();

    // Ben: a total three darts cannot make is refused with its text; nothing changes.
    key(Qt::Key_Tab);
    EXPECT_FALSE(screen->useDartboard());
    ASSERT_TRUE(input().quickScoreField()->isVisible());
    const MatchStateSnapshot beforeRefusal = screen->state();
    typeQuickScore(QStringLiteral("179"));
    EXPECT_EQ(screen->statusBanner(), QStringLiteral("quickScoreNotAchievable(total: 179, darts: 3)"));
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Basso"}));
    EXPECT_TRUE(screen->state() == beforeRefusal);
    EXPECT_TRUE(input().quickScoreField()->text().isEmpty());
    expectStoredAsShown();

    // Ben: "+60" in the field reads 60.
    typeQuickScore(QStringLiteral("+60"));
    EXPECT_EQ(participant(2).score, 441);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Tink"}));
    EXPECT_TRUE(input().quickScoreField()->text().isEmpty());
    expectStoredAsShown();

    // Ann: a preset in grid mode.
    clickPreset(180);
    EXPECT_EQ(participant(1).score, 141);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Tink"}));
    expectStoredAsShown();

    // Ben: Space ends his visit without a dart (focus off the field, which keeps its Space).
    input().quickScoreField()->clearFocus();
    screen->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(screen->state().currentPlayerId, ann.id);
    EXPECT_EQ(participant(2).score, 441);
    EXPECT_TRUE(sounds.take().empty());
    expectStoredAsShown();

    // Ann, back on the board: 120 leaves 21, and a third treble busts.
    key(Qt::Key_Tab);
    ASSERT_TRUE(screen->useDartboard());
    throwAt(20, M::triple);
    throwAt(20, M::triple);
    EXPECT_EQ(participant(1).score, 21);
    sounds.take();
    throwAt(20, M::triple);
    EXPECT_EQ(participant(1).score, 141);
    EXPECT_EQ(participant(1).bustsCount, 1);
    EXPECT_EQ(screen->state().currentPlayerId, ben.id);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Basso"}));
    const QString bustBanner = screen->statusBanner();
    expectStoredAsShown();

    // Undo by keyboard takes the bust back, redo brings it again, undo once more: no banner
    // change, no sound, and the file follows every step.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(participant(1).score, 21);
    EXPECT_EQ(screen->state().currentVisitDarts.size(), 2u);
    EXPECT_TRUE(screen->redoButton()->isEnabled());
    expectStoredAsShown();
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(participant(1).bustsCount, 1);
    EXPECT_EQ(screen->state().currentPlayerId, ben.id);
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    expectStoredAsShown();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(participant(1).score, 21);
    EXPECT_EQ(screen->statusBanner(), bustBanner);
    EXPECT_TRUE(sounds.take().empty());
    expectStoredAsShown();

    // Ann finishes in the grid: single 1, then two double 5s with the multiplier kept.
    key(Qt::Key_Tab);
    clickNumber(1);
    EXPECT_EQ(participant(1).score, 20);
    EXPECT_EQ(screen->state().currentPlayerId, ben.id);
    clickPreset(26);
    EXPECT_EQ(participant(2).score, 415);
    chooseMultiplier(1);
    clickNumber(5);
    EXPECT_EQ(participant(1).score, 10);
    EXPECT_EQ(input().selectedMultiplier(), M::double_);
    EXPECT_TRUE(finished.empty());
    expectStoredAsShown();
    sounds.take();
    clickNumber(5);
    EXPECT_EQ(screen->state().status, MatchStatus::finished);
    EXPECT_EQ(screen->state().winnerId, ann.id);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Glass"}));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.front().status, MatchStatus::finished);
    EXPECT_TRUE(finished.front() == screen->state());
    EXPECT_FALSE(screen->undoButton()->isEnabled());
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    expectStoredAsShown();

    // Nothing more is taken: a dart on the finished match is refused and finishes nothing again.
    clickNumber(20);
    EXPECT_EQ(screen->statusBanner(), QStringLiteral("matchNotActive"));
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(LiveX01Match, AQuickScoreBustPlaysTheTapAndARefusedOneTheBust)
{
    open(newMatch(rules(GameMode::x01, 101), {person(1, "Ann"), person(2, "Ben")}));
    clickPreset(140);
    EXPECT_EQ(participant(1).score, 101);
    EXPECT_EQ(participant(1).bustsCount, 1);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Tink"}));
    expectStoredAsShown();
    clickPreset(45);
    clickPreset(26);
    EXPECT_EQ(participant(2).score, 56);
    EXPECT_EQ(participant(1).score, 75);
    // Ben again: the field hands a negative total to the engine, which refuses it.
    key(Qt::Key_Tab);
    typeQuickScore(QStringLiteral("-5"));
    EXPECT_EQ(screen->statusBanner(), QStringLiteral("quickScoreOutOfRange"));
    EXPECT_EQ(sounds.take().back(), QStringLiteral("Basso"));
    EXPECT_TRUE(input().quickScoreField()->text().isEmpty());
}

} // namespace
} // namespace oxbeam::testing
