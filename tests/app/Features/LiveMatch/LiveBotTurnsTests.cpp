#include "LiveFixture.h"

namespace oxbeam::testing {
namespace {

using namespace std::chrono_literals;
using M = DartMultiplier;

class LiveBotTurns : public LiveFixture {};

TEST_F(LiveBotTurns, WaitTheBotsHalfSecondInTheApplication)
{
    EXPECT_EQ(LiveGameplayOptions{}.botDelay, 450ms);
}

TEST_F(LiveBotTurns, ABotMatchPlaysItselfToTheEndAndStoresEveryDart)
{
    const PlayerProfile robo = bot(1, "Robo");
    const PlayerProfile iris = bot(2, "Iris");
    open(newMatch(rules(GameMode::x01, 101), {robo, iris}));
    // Shown on a bot's turn, it starts by itself.
    EXPECT_TRUE(screen->isBotTurnPending());
    std::size_t darts = 0;
    while (screen->state().status == MatchStatus::inProgress) {
        ASSERT_TRUE(screen->isBotTurnPending());
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->state().turns.size() * 3 + screen->state().currentVisitDarts.size() != darts; }, 5000));
        darts = screen->state().turns.size() * 3 + screen->state().currentVisitDarts.size();
        expectStoredAsShown();
        ASSERT_LT(screen->state().turns.size(), 200u) << "the bots never finish";
    }
    EXPECT_EQ(screen->state().status, MatchStatus::finished);
    EXPECT_TRUE(screen->state().winnerId == robo.id || screen->state().winnerId == iris.id);
    EXPECT_FALSE(screen->isBotTurnPending());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished.front() == screen->state());
    EXPECT_EQ(sounds.played.back(), QStringLiteral("Glass"));
    QTest::qWait(20);
    EXPECT_EQ(finished.size(), 1u);
    expectStoredAsShown();
}

TEST_F(LiveBotTurns, ExitDuringTheWaitThrowsNothingAndReopeningShowsTheOpenVisit)
{
    const PlayerProfile ann = person(1, "Ann");
    open(newMatch(rules(GameMode::x01), {ann, bot(2, "Robo")}), 1h);
    throwAt(20, M::triple);
    throwAt(20, M::triple);
    throwAt(20, M::triple);
    ASSERT_TRUE(screen->isBotTurnPending());
    // The bot's first dart is in; its second one waits when Exit is pressed.
    QMetaObject::invokeMethod(screen.get(), [this] { screen->handleDart(DartHit{ids.next(), 1, M::single}); });
    QApplication::processEvents();
    ASSERT_EQ(screen->state().currentVisitDarts.size(), 1u);
    ASSERT_TRUE(screen->isBotTurnPending());
    const MatchStateSnapshot atExit = screen->state();
    click(screen->exitButton());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(screen->isBotTurnPending());
    QTest::qWait(20);
    EXPECT_TRUE(screen->state() == atExit);
    expectStoredAsShown();

    // Opened again from the file: the bot's open dart is there, the history is not.
    const MatchStateSnapshot stored = *storedMatch();
    open(stored, 1h);
    EXPECT_EQ(screen->state().currentVisitDarts.size(), 1u);
    EXPECT_FALSE(screen->undoButton()->isEnabled());
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    EXPECT_TRUE(screen->isBotTurnPending());
}

TEST_F(LiveBotTurns, AClickedDartDuringTheWaitReplacesTheBotsDartAndStartsAFreshWait)
{
    open(newMatch(rules(GameMode::x01), {bot(1, "Robo"), person(2, "Ann")}), 30ms);
    ASSERT_TRUE(screen->isBotTurnPending());
    throwAt(20, M::single);
    EXPECT_EQ(screen->state().currentVisitDarts.size(), 1u);
    EXPECT_EQ(screen->state().currentVisitDarts.front().sector, 20);
    EXPECT_TRUE(screen->isBotTurnPending());
    // Exactly two more darts follow, one per wait, and then the person's turn starts none.
    ASSERT_TRUE(waitForBots());
    EXPECT_EQ(screen->state().currentPlayerId, test::testId(2));
    EXPECT_EQ(screen->state().turns.size(), 1u);
    EXPECT_EQ(screen->state().turns.front().darts.size(), 3u);
    QTest::qWait(60);
    EXPECT_TRUE(screen->state().currentVisitDarts.empty());
    expectStoredAsShown();
}

// The wait of a bot dart outlives an undo that gives the turn back to a person: when it ends,
// the person gets no generated dart.
TEST_F(LiveBotTurns, AnUndoDuringTheWaitBackToAPersonThrowsNoDartForThePerson)
{
    const PlayerProfile ann = person(1, "Ann");
    open(newMatch(rules(GameMode::x01), {ann, bot(2, "Robo")}), 20ms);
    throwAt(20, M::triple);
    throwAt(20, M::triple);
    throwAt(20, M::triple);
    ASSERT_EQ(screen->state().currentPlayerId, test::testId(2));
    ASSERT_TRUE(screen->isBotTurnPending());
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(screen->state().currentPlayerId, ann.id);
    ASSERT_EQ(screen->state().currentVisitDarts.size(), 2u);
    const MatchStateSnapshot afterUndo = screen->state();
    const QString banner = screen->statusBanner();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isBotTurnPending(); }, 5000));
    QTest::qWait(60);
    EXPECT_TRUE(screen->state() == afterUndo) << "a dart was thrown for the person";
    EXPECT_EQ(screen->statusBanner(), banner);
    EXPECT_TRUE(screen->redoButton()->isEnabled());
    expectStoredAsShown();

    // Redo gives the turn back to the bot, which then waits for the organiser's next operation.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(screen->state().currentPlayerId, test::testId(2));
    EXPECT_FALSE(screen->isBotTurnPending());
    click(screen->skipTurnButton());
    EXPECT_EQ(screen->state().currentPlayerId, ann.id);
    EXPECT_FALSE(screen->isBotTurnPending());
}

TEST_F(LiveBotTurns, AnUndoDuringTheWaitBackToABotsTurnLetsThatBotThrow)
{
    open(newMatch(rules(GameMode::x01), {bot(1, "Robo"), bot(2, "Iris")}), 20ms);
    // Robo's visit entered by hand, all before the event loop turns; then Iris waits.
    for (int i = 0; i < 3; ++i) screen->handleDart(DartHit{ids.next(), 20, M::single});
    ASSERT_EQ(screen->state().currentPlayerId, test::testId(2));
    ASSERT_TRUE(screen->isBotTurnPending());
    screen->undo();
    ASSERT_EQ(screen->state().currentPlayerId, test::testId(1));
    ASSERT_EQ(screen->state().currentVisitDarts.size(), 2u);
    // The waiting dart now goes to Robo, still a bot in a running match, and the chain goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->state().turns.empty(); }, 5000));
    const TurnRecord& first = screen->state().turns.front();
    EXPECT_EQ(first.playerId, test::testId(1));
    EXPECT_EQ(first.darts.size(), 3u);
    EXPECT_TRUE(screen->isBotTurnPending() || screen->state().status == MatchStatus::finished);
    click(screen->exitButton());
}

TEST_F(LiveBotTurns, SkippingToABotStartsItsTurn)
{
    const PlayerProfile ann = person(1, "Ann");
    open(newMatch(rules(GameMode::x01), {ann, bot(2, "Robo")}), 1h);
    EXPECT_FALSE(screen->isBotTurnPending());
    click(screen->skipTurnButton());
    EXPECT_EQ(screen->state().currentPlayerId, test::testId(2));
    EXPECT_TRUE(screen->isBotTurnPending());
    EXPECT_TRUE(screen->statusBanner().isEmpty());
    EXPECT_TRUE(sounds.played.empty());
    expectStoredAsShown();
}

TEST_F(LiveBotTurns, APausedMatchStartsNoBotAndRefusesDartsWithTheirCaseName)
{
    MatchStateSnapshot match = newMatch(rules(GameMode::x01), {bot(1, "Robo"), bot(2, "Iris")});
    match.status = MatchStatus::paused;
    open(match);
    EXPECT_FALSE(screen->isBotTurnPending());
    // Space: refused and dropped, the banner stays empty and nothing sounds.
    key(Qt::Key_Space);
    EXPECT_TRUE(screen->statusBanner().isEmpty());
    EXPECT_TRUE(sounds.played.empty());
    click(screen->skipTurnButton());
    EXPECT_FALSE(screen->isBotTurnPending());
    throwAt(20, M::single);
    EXPECT_EQ(screen->statusBanner(), QStringLiteral("matchNotActive"));
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Basso"}));
    EXPECT_FALSE(screen->isBotTurnPending());
    EXPECT_TRUE(screen->state() == match);
}

TEST_F(LiveBotTurns, ARefusedBotDartEndsTheChain)
{
    // A file may hold a bot on turn who is not active: the engine refuses its darts.
    MatchStateSnapshot match = newMatch(rules(GameMode::x01), {bot(1, "Robo"), person(2, "Ann")});
    match.participants.at(test::testId(1)).availability = PlayerAvailabilityStatus::pausedTemporarily;
    open(match, 10ms);
    ASSERT_TRUE(waitForBots());
    EXPECT_EQ(screen->statusBanner(), QStringLiteral("noActivePlayer"));
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Basso"}));
    QTest::qWait(40);
    EXPECT_FALSE(screen->isBotTurnPending());
    EXPECT_TRUE(screen->state() == match);
    // The organiser moves on: the person's turn starts no bot.
    click(screen->skipTurnButton());
    EXPECT_EQ(screen->state().currentPlayerId, test::testId(2));
    EXPECT_FALSE(screen->isBotTurnPending());
}

} // namespace
} // namespace oxbeam::testing
