// Skip, availability, pause and resume, score correction and discarding an open visit.

#include "TurnManagerTestSupport.h"

namespace oxbeam::turntest {
namespace {

using Availability = PlayerAvailabilityStatus;

// Gives Ann number 1, Ben 2 and Cleo 3, so in the killer tests S1 is Ann's own number while S2 and
// S3 hit the others.
std::map<Uuid, std::int64_t> killerNumbers(int players)
{
    std::map<Uuid, std::int64_t> numbers;
    for (int i = 0; i < players; ++i) numbers[playerId(i)] = i + 1;
    return numbers;
}

// --- skip ---

TEST(TurnManagerSkip, X01SkipAfterTwoDartsRestoresTheVisitStart)
{
    // Ann scores 180 and stands at 321 after three darts. Her second visit takes off another 80
    // and reaches 241 before the skip, which puts the 321 back. The dart count stays at 3 + 2 = 5,
    // unlike a discarded visit, which also takes the count back.
    Table table(rulesFor(GameMode::x01), 2);
    table.throwDarts({"T20", "T20", "T20"});
    table.throwDarts({"S1", "S1", "S1"});
    table.throwDarts({"T20", "S20"});
    const auto before = table.state();
    table.skip();

    const auto& ann = table.player(0);
    EXPECT_EQ(ann.score, 321);
    EXPECT_EQ(ann.recordedDartsCount, 5) << "the two skipped darts stay counted";
    EXPECT_EQ(ann.turnsCompleted, 2);
    EXPECT_EQ(ann.lastVisitSummary, "Skipped");
    EXPECT_TRUE(table.isUp(1));
    EXPECT_TRUE(table.state().currentVisitDarts.empty());
    EXPECT_EQ(table.state().totalCompletedTurns, 3);

    const auto& turn = table.state().turns.back();
    // The skipped turn is stored under the id the open visit already had, and the next visit gets
    // a new one, as the last check of this test confirms.
    EXPECT_EQ(turn.id, before.currentTurnId);
    EXPECT_EQ(turn.playerId, playerId(0));
    EXPECT_EQ(turn.roundNumber, 2);
    // Ann and Ben have each completed one turn, so this is the third turn overall and falls in
    // round 2.
    EXPECT_EQ(turn.turnIndex, 3);
    EXPECT_FALSE(turn.inputMethod.has_value());
    EXPECT_TRUE(turn.darts.empty());
    EXPECT_FALSE(turn.quickScoreEntry.has_value());
    EXPECT_EQ(turn.totalPointsScored, 0);
    // Before and after are both the score at the start of the visit, not the 241 reached with the
    // two dropped darts.
    EXPECT_EQ(turn.scoreBefore, 321);
    EXPECT_EQ(turn.scoreAfter, 321);
    EXPECT_TRUE(turn.isSkipped);
    EXPECT_FALSE(turn.isBust);
    EXPECT_FALSE(turn.isWinningTurn);

    const auto& event = table.lastEvent();
    EXPECT_EQ(event.kind, GameEventKind::turnSkipped);
    EXPECT_EQ(event.playerId, playerId(0));
    EXPECT_EQ(event.summary, "Ann's turn was skipped");
    EXPECT_EQ(event.roundNumber, 2);
    EXPECT_NE(table.state().currentTurnId, before.currentTurnId);
}

TEST(TurnManagerSkip, Refusals)
{
    Table paused(rulesFor(GameMode::x01), 2);
    paused.manager.pauseMatch(paused.op(), paused.tick());
    const Uuid id = paused.op();
    expectRefused([&] { paused.manager.skipCurrentTurn(id, paused.tick()); }, EngineValidationError::matchNotActive());

    // A match without participants still counts as in progress, so the status check lets it pass
    // and the missing current player is what refuses the skip.
    Table nobody(rulesFor(GameMode::x01), 0);
    ASSERT_EQ(nobody.state().status, MatchStatus::inProgress);
    expectRefused([&] { nobody.skip(); }, EngineValidationError::noActivePlayer());

    auto stray = newMatch(rulesFor(GameMode::x01), 2);
    // Names a current player who is not among the two participants. That is refused like having no
    // current player, and nothing is written.
    stray.currentPlayerId = playerId(9);
    Table strayTable(stray);
    expectRefused([&] { strayTable.skip(); }, EngineValidationError::noActivePlayer());
    EXPECT_TRUE(strayTable.persisted.empty());

    // The refused id is still free.
    paused.manager.resumeMatch(paused.op(), paused.tick());
    paused.manager.skipCurrentTurn(id, paused.tick());
    EXPECT_TRUE(paused.isUp(1));
}

// The last visit of a fixed-round match, skipped, ends the match like a thrown one.
TEST(TurnManagerSkip, SkippedLastVisitEndsAFixedRoundMatch)
{
    for (auto mode : {GameMode::countUp, GameMode::shanghai}) {
        SCOPED_TRACE(std::string(rawValue(mode)));
        auto rules = rulesFor(mode);
        // Only one of these two settings matters for each mode. Setting both lets one loop body
        // serve count-up and shanghai.
        rules.countUpRounds = 1;
        rules.shanghaiRounds = 1;
        Table table(rules, 2);
        // Scores 1 + 1 + 2 = 4 in both modes. It hits 1 without a treble, so it is no Shanghai and
        // does not end the match early; Ben is up next, and his skipped visit leaves Ann ahead.
        table.throwDarts({"S1", "S1", "D1"});
        ASSERT_TRUE(table.isUp(1));
        table.skip();
        EXPECT_EQ(table.state().status, MatchStatus::finished);
        EXPECT_EQ(table.state().winnerId, playerId(0));
        // A sole winner is also listed among the co-winners.
        EXPECT_EQ(table.state().coWinnerIds, std::vector<Uuid>{playerId(0)});
        EXPECT_EQ(table.lastEvent().summary, "Match finished. Winner: Ann");
        // The order of events is fixed: the skip is recorded first, and the end of the match that
        // follows from it comes last.
        EXPECT_EQ(table.state().events[table.state().events.size() - 2].kind, GameEventKind::turnSkipped);
    }
}

// Ben's skip completes round 1 because both players have then had a turn, so Ann is up in round 2.
// The match must not end, since the last round has not been reached.
TEST(TurnManagerSkip, SkipBeforeTheLastRoundOnlyPassesTheTurn)
{
    Table table(rulesFor(GameMode::countUp), 2);
    table.throwDarts({"S1", "S1", "S1"});
    table.skip();
    EXPECT_EQ(table.state().status, MatchStatus::inProgress);
    EXPECT_TRUE(table.isUp(0));
    EXPECT_EQ(table.state().currentRound, 2);
}

// A killer's lives and an around-the-clock target stay in step with the restored score,
// whether the visit is skipped or its thrower paused.
TEST(TurnManagerSkip, RestoredScoreKeepsItsCompanionValues)
{
    struct Case {
        const char* name;
        std::function<void(Table&)> end;
    };
    const Case ends[] = {
        {"skip", [](Table& t) { t.skip(); }},
        {"pause", [](Table& t) { t.setAvailability(0, Availability::pausedTemporarily); }},
        {"withdraw", [](Table& t) { t.setAvailability(0, Availability::withdrawn); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        auto killerRules = rulesFor(GameMode::killer);
        // With this rule the first S1 makes Ann a killer and the second, on her own number again,
        // costs a life: 3 becomes 2. Ending the visit must put back killerLives together with
        // score, or the two would disagree.
        killerRules.killerSelfHitRule = KillerSelfHitRule::loseLife;
        Table killer(killerRules, 3, killerNumbers(3));
        killer.throwDarts({"S1", "S1"});
        ASSERT_EQ(killer.player(0).killerLives, 2);
        end.end(killer);
        EXPECT_EQ(killer.player(0).score, 3);
        EXPECT_EQ(killer.player(0).killerLives, 3);

        // Two hits move the target from 1 to 3. The visit began with score 0, so the target has to
        // go back to 1 along with it.
        Table clock(rulesFor(GameMode::aroundTheClock), 2);
        clock.throwDarts({"S1", "S2"});
        ASSERT_EQ(clock.player(0).aroundTheClockTarget, 3);
        end.end(clock);
        EXPECT_EQ(clock.player(0).score, 0);
        EXPECT_EQ(clock.player(0).aroundTheClockTarget, 1);
    }
}

// The numbers end at 20 and the bull counts as 25, so the target that belongs to a score of 20 is
// 25. Adding one to the score would give 21, which does not exist on the board.
TEST(TurnManagerSkip, AroundTheClockTargetAfterTwentyIsTheBull)
{
    auto rules = rulesFor(GameMode::aroundTheClock);
    rules.aroundTheClockIncludeBull = true;
    auto start = newMatch(rules, 2);
    auto& ann = start.participants.at(playerId(0));
    ann.score = 20;
    ann.aroundTheClockTarget = 25;
    // The skip restores from this field, so a start state built by hand has to set it along with
    // score; otherwise the skip would not return to 20.
    start.scoreAtStartOfVisit = 20;
    Table table(start);
    table.throwDart("S5");
    table.skip();
    EXPECT_EQ(table.player(0).aroundTheClockTarget, 25);
    EXPECT_EQ(table.player(0).score, 20);
}

// --- availability ---

TEST(TurnManagerAvailability, EventKindsAndSummaries)
{
    // An elimination shares the playerWithdrawn kind and differs only in its summary text.
    // Requesting active for a player who is already active still records an event and an undo
    // entry.
    struct Case {
        Availability requested;
        GameEventKind kind;
        const char* summary;
    };
    const Case cases[] = {
        {Availability::pausedTemporarily, GameEventKind::playerPaused, "Ben -> pausedTemporarily"},
        {Availability::withdrawn, GameEventKind::playerWithdrawn, "Ben -> withdrawn"},
        {Availability::eliminated, GameEventKind::playerWithdrawn, "Ben -> eliminated"},
        {Availability::active, GameEventKind::playerResumed, "Ben -> active"},
    };
    for (const auto& c : cases) {
        Table table(rulesFor(GameMode::x01), 3);
        table.setAvailability(1, c.requested);
        EXPECT_EQ(table.player(1).availability, c.requested);
        EXPECT_EQ(table.lastEvent().kind, c.kind);
        EXPECT_EQ(table.lastEvent().playerId, playerId(1));
        EXPECT_EQ(table.lastEvent().summary, c.summary);
        EXPECT_TRUE(table.isUp(0)) << "a player who is not up leaves the turn alone";
        EXPECT_EQ(table.state().status, MatchStatus::inProgress);
        EXPECT_EQ(table.drainUndo(), 1);
    }
}

// The two trebles had brought Ann to 381. Because she can no longer finish the visit, its darts
// are dropped, she goes back to 501, and the start score for the new visit is taken from Ben.
TEST(TurnManagerAvailability, PausingThePlayerUpRestoresTheVisitAndPassesTheTurn)
{
    Table table(rulesFor(GameMode::x01), 3);
    table.throwDarts({"T20", "T20"});
    table.setAvailability(0, Availability::pausedTemporarily);
    EXPECT_EQ(table.player(0).score, 501);
    EXPECT_EQ(table.player(0).availability, Availability::pausedTemporarily);
    EXPECT_TRUE(table.isUp(1));
    EXPECT_TRUE(table.state().currentVisitDarts.empty());
    EXPECT_EQ(table.state().scoreAtStartOfVisit, 501);

    // Ben and Cleo paused too: nobody is left, the match pauses.
    table.setAvailability(1, Availability::pausedTemporarily);
    table.setAvailability(2, Availability::pausedTemporarily);
    EXPECT_EQ(table.state().status, MatchStatus::paused);
    // With nobody able to throw, the current player is cleared and not left pointing at a paused
    // one.
    EXPECT_FALSE(table.state().currentPlayerId.has_value());
    EXPECT_EQ(table.lastEvent().summary, "Match paused: no active players available");
}

// Ben was up when the match was paused, and Cleo was never unavailable. Requesting active for her
// on a paused match therefore does more than set her availability: it restarts the match, gives
// her the throw and sets the visit's start score to hers.
TEST(TurnManagerAvailability, ActivatingOnAPausedMatchMakesThatPlayerUp)
{
    Table table(rulesFor(GameMode::x01), 3);
    table.throwDarts({"T20", "T20", "T20"});
    ASSERT_TRUE(table.isUp(1));
    table.manager.pauseMatch(table.op(), table.tick());
    table.setAvailability(2, Availability::active);
    EXPECT_EQ(table.state().status, MatchStatus::inProgress);
    EXPECT_TRUE(table.isUp(2));
    EXPECT_EQ(table.state().scoreAtStartOfVisit, 501);
    EXPECT_EQ(table.lastEvent().kind, GameEventKind::playerResumed);
}

// A paused match keeps its open visit; activating somebody drops it, and its thrower gets
// the visit's starting values back rather than keeping the dropped darts' points.
TEST(TurnManagerAvailability, ActivatingOnAPausedMatchGivesBackTheOpenVisit)
{
    // Player 0 threw the open darts and player 1 did not. In both cases Ann must return from 501 -
    // 120 = 381 to 501, so her points do not depend on who restarts the match.
    for (int activated : {0, 1}) {
        SCOPED_TRACE(activated);
        Table table(rulesFor(GameMode::x01), 2);
        table.throwDarts({"T20", "T20"});
        table.manager.pauseMatch(table.op(), table.tick());
        ASSERT_EQ(table.state().currentVisitDarts.size(), 2u);
        table.setAvailability(activated, Availability::active);
        EXPECT_EQ(table.player(0).score, 501);
        EXPECT_TRUE(table.isUp(activated));
        EXPECT_EQ(table.state().scoreAtStartOfVisit, 501);
        EXPECT_TRUE(table.state().currentVisitDarts.empty());
    }
}

// The correction to 0 eliminates Cleo, which leaves Ann and Ben. Ben's withdrawal while Ann is up
// leaves one survivor, so the same operation records the withdrawal and then ends the match.
TEST(TurnManagerAvailability, KillerWithdrawalLeavingOneSurvivorFinishesTheMatch)
{
    Table table(rulesFor(GameMode::killer), 3, killerNumbers(3));
    table.manager.applyScoreCorrection(playerId(2), 0, "out", table.op(), table.tick());
    ASSERT_EQ(table.player(2).availability, Availability::eliminated);
    // Copied before the match finishes, so that the second half of the test can start from it with
    // a manager of its own.
    const auto beforeWithdrawal = table.state();

    table.setAvailability(1, Availability::withdrawn);
    const auto& s = table.state();
    EXPECT_EQ(s.status, MatchStatus::finished);
    EXPECT_EQ(s.winnerId, playerId(0));
    EXPECT_EQ(s.coWinnerIds, std::vector<Uuid>{playerId(0)});
    EXPECT_EQ(s.finishedAt, s.lastUpdatedAt);
    EXPECT_EQ(s.events[s.events.size() - 2].summary, "Ben -> withdrawn");
    EXPECT_EQ(table.lastEvent().kind, GameEventKind::matchFinished);
    EXPECT_EQ(table.lastEvent().summary, "Match finished. Winner: Ann");
    EXPECT_FALSE(table.manager.canUndo());

    // The player up withdrawing only passes the turn.
    Table current(beforeWithdrawal);
    current.setAvailability(0, Availability::withdrawn);
    EXPECT_EQ(current.state().status, MatchStatus::inProgress);
    EXPECT_TRUE(current.isUp(1));
}

// In killer an eliminated player stays out whatever availability is requested. A score correction
// to a positive number of lives is what brings one back, as KillerLivesFollowTheCorrection shows.
TEST(TurnManagerAvailability, EliminatedPlayerIsNotBroughtBack)
{
    Table table(rulesFor(GameMode::killer), 3, killerNumbers(3));
    table.manager.applyScoreCorrection(playerId(2), 0, "out", table.op(), table.tick());
    const auto before = table.state();
    const auto persisted = table.persisted.size();
    // One id serves all three ignored requests and then Ben's pause. That works only if an ignored
    // request does not record its id.
    const Uuid id = table.op();
    for (auto requested : {Availability::active, Availability::pausedTemporarily, Availability::withdrawn}) {
        table.manager.setPlayerAvailability(playerId(2), requested, id, table.tick());
    }
    EXPECT_EQ(table.state(), before);
    EXPECT_EQ(table.persisted.size(), persisted);
    // The id was not used up.
    table.manager.setPlayerAvailability(playerId(1), Availability::pausedTemporarily, id, table.tick());
    EXPECT_EQ(table.player(1).availability, Availability::pausedTemporarily);
}

// An unknown player is refused even while the match runs, a paused match still accepts a change,
// and a finished match refuses it.
TEST(TurnManagerAvailability, Refusals)
{
    Table table(rulesFor(GameMode::x01), 2);
    expectRefused([&] { table.setAvailability(7, Availability::withdrawn); }, EngineValidationError::noActivePlayer());
    table.manager.pauseMatch(table.op(), table.tick());
    EXPECT_NO_THROW(table.setAvailability(1, Availability::withdrawn)) << "a paused match accepts it";

    Table finished(rulesFor(GameMode::x01), 1);
    finished.manager.applyScoreCorrection(playerId(0), 40, "setup", finished.op(), finished.tick());
    finished.throwDart("D20");
    ASSERT_EQ(finished.state().status, MatchStatus::finished);
    expectRefused([&] { finished.setAvailability(0, Availability::withdrawn); },
                  EngineValidationError::matchNotActive());
}

// --- pause and resume ---

TEST(TurnManagerPause, PauseKeepsTheOpenVisitAndResumeContinuesIt)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.throwDart("T20");
    table.manager.pauseMatch(table.op(), table.tick());
    EXPECT_EQ(table.state().status, MatchStatus::paused);
    EXPECT_EQ(table.state().currentVisitDarts.size(), 1u);
    EXPECT_EQ(table.lastEvent().kind, GameEventKind::matchPaused);
    // The pause and resume events carry the player who is up, although the operation concerns the
    // whole match.
    EXPECT_EQ(table.lastEvent().playerId, playerId(0));
    EXPECT_EQ(table.lastEvent().summary, "Match paused");
    EXPECT_EQ(table.state().lastUpdatedAt, table.lastEvent().timestamp);
    expectRefused([&] { table.throwDart("T20"); }, EngineValidationError::matchNotActive());

    const auto persisted = table.persisted.size();
    table.manager.pauseMatch(table.op(), table.tick());
    EXPECT_EQ(table.persisted.size(), persisted) << "pausing a paused match does nothing";

    table.manager.resumeMatch(table.op(), table.tick());
    EXPECT_EQ(table.state().status, MatchStatus::inProgress);
    EXPECT_TRUE(table.isUp(0));
    EXPECT_EQ(table.lastEvent().kind, GameEventKind::matchResumed);
    EXPECT_EQ(table.lastEvent().summary, "Match resumed");
    EXPECT_EQ(table.lastEvent().playerId, playerId(0));
    table.throwDart("T20");
    // The second T20 continues the visit opened before the pause: 501 - 60 - 60 = 381.
    EXPECT_EQ(table.player(0).score, 381);

    table.manager.resumeMatch(table.op(), table.tick());
    // The two writes are the real resume and the dart. Neither the second pause nor the second
    // resume adds one.
    EXPECT_EQ(table.persisted.size(), persisted + 2) << "resuming a running match does nothing";
}

TEST(TurnManagerPause, ResumePassesTheTurnWhenThePlayerUpCannotThrow)
{
    Table table(rulesFor(GameMode::x01), 3);
    table.manager.pauseMatch(table.op(), table.tick());
    // Availability can change while the match is paused, and the turn still moves on from a player
    // who drops out. The match stays paused until it is resumed.
    table.setAvailability(0, Availability::pausedTemporarily);
    ASSERT_TRUE(table.isUp(1)) << "the turn passed when Ann paused";
    table.setAvailability(1, Availability::pausedTemporarily);
    ASSERT_TRUE(table.isUp(2));

    auto stored = table.state();
    // Builds a stored state in which the paused Ben is up. Resuming has to look for a player who
    // can throw before it records its event, so the event names Cleo and the round that then
    // applies.
    stored.currentPlayerId = playerId(1);
    Table reopened(stored);
    reopened.manager.resumeMatch(reopened.op(), reopened.tick());
    EXPECT_TRUE(reopened.isUp(2));
    EXPECT_EQ(reopened.lastEvent().playerId, playerId(2));
    EXPECT_EQ(reopened.lastEvent().roundNumber, reopened.state().currentRound);
}

// Pausing both players has already paused the match. Resuming it finds nobody to throw, so the
// state stays equal and no event is added.
TEST(TurnManagerPause, ResumeWithoutAnActivePlayerDoesNothing)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.setAvailability(1, Availability::pausedTemporarily);
    table.setAvailability(0, Availability::pausedTemporarily);
    ASSERT_EQ(table.state().status, MatchStatus::paused);
    const auto before = table.state();
    table.manager.resumeMatch(table.op(), table.tick());
    EXPECT_EQ(table.state(), before);
}

// --- score correction ---

TEST(TurnManagerScoreCorrection, ChecksByMode)
{
    struct Case {
        GameMode mode;
        X01OutRule outRule;
        std::int64_t newScore;
        const char* refusal; // nullptr: accepted
    };
    // Double out fills the rows of the other modes, where the out rule plays no part.
    const auto d = X01OutRule::doubleOut;
    // In x01 a score of 1 is refused when the last dart must be a double or treble, since the
    // smallest such finish is 2. Straight out can finish on 1, so it is accepted there. In killer
    // 9 is accepted, so lives are not capped at the starting number.
    const Case cases[] = {
        {GameMode::x01, d, 501, nullptr},
        {GameMode::x01, d, 502, "Score cannot exceed starting score 501."},
        {GameMode::x01, d, 2, nullptr},
        {GameMode::x01, d, 1, "Score 1 is invalid with Double Out / Master Out."},
        {GameMode::x01, X01OutRule::masterOut, 1, "Score 1 is invalid with Double Out / Master Out."},
        {GameMode::x01, X01OutRule::straightOut, 1, nullptr},
        {GameMode::x01, X01OutRule::straightOut, 0,
         "Score cannot be corrected directly to 0 or below; record a legal finishing dart instead."},
        {GameMode::x01, d, -4,
         "Score cannot be corrected directly to 0 or below; record a legal finishing dart instead."},
        {GameMode::killer, d, -1, "Lives cannot be negative."},
        {GameMode::killer, d, 9, nullptr},
        {GameMode::aroundTheClock, d, 3, "Use target progress or Undo in Around the Clock."},
        {GameMode::cricket, d, -1, "Score cannot be negative."},
        {GameMode::cricket, d, 0, nullptr},
        {GameMode::countUp, d, -1, "Score cannot be negative."},
        {GameMode::countUp, d, 1000, nullptr},
        {GameMode::shanghai, d, -1, "Score cannot be negative."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.mode)) + " " + std::to_string(c.newScore));
        auto rules = rulesFor(c.mode);
        rules.x01OutRule = c.outRule;
        // Only killer assigns numbers to the players; every other mode gets an empty map.
        Table table(rules, 2, c.mode == GameMode::killer ? killerNumbers(2) : std::map<Uuid, std::int64_t>{});
        const auto before = table.state();
        const Uuid id = table.op();
        if (c.refusal) {
            // The correction goes to Ben, who is not up, so the outcome depends on the mode's
            // check alone and not on an open visit.
            expectRefused([&] { table.manager.applyScoreCorrection(playerId(1), c.newScore, "why", id, table.tick()); },
                          EngineValidationError::invalidScoreCorrection(c.refusal));
            EXPECT_EQ(table.state(), before);
            EXPECT_TRUE(table.persisted.empty());
        } else {
            table.manager.applyScoreCorrection(playerId(1), c.newScore, "why", id, table.tick());
            EXPECT_EQ(table.player(1).score, c.newScore);
            EXPECT_EQ(table.lastEvent().kind, GameEventKind::scoreCorrected);
        }
    }
}

// Correcting the player who is up drops the open visit and starts it again from the new score,
// with the same player still up. The summary shows the score the player had at that moment, 501 -
// 60 = 441, not the start of the visit.
TEST(TurnManagerScoreCorrection, SummaryAndTheVisitOfThePlayerUp)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.throwDart("T20");
    table.manager.applyScoreCorrection(playerId(0), 300, "entered wrong", table.op(), table.tick());
    EXPECT_EQ(table.lastEvent().summary, "Score corrected for Ann: 441 \u2192 300 (entered wrong)");
    EXPECT_EQ(table.lastEvent().playerId, playerId(0));
    EXPECT_EQ(table.state().scoreAtStartOfVisit, 300);
    EXPECT_TRUE(table.state().currentVisitDarts.empty());
    EXPECT_TRUE(table.isUp(0));
    EXPECT_EQ(table.state().lastUpdatedAt, table.lastEvent().timestamp);

    // A player who is not up: the open visit stays.
    table.throwDart("S1");
    table.manager.applyScoreCorrection(playerId(1), 250, "x", table.op(), table.tick());
    EXPECT_EQ(table.state().currentVisitDarts.size(), 1u);
    EXPECT_EQ(table.state().scoreAtStartOfVisit, 300);
}

// Ann opens with D20 and the correction restarts her visit afterwards. The flag for the start of
// the visit must then be taken from her present state: kept from the original start, it would be
// false and a later bust would close her again.
TEST(TurnManagerScoreCorrection, CorrectedVisitStartsFromTheOpenedDoubleIn)
{
    auto rules = rulesFor(GameMode::x01);
    rules.x01InRule = X01InRule::doubleIn;
    Table table(rules, 2);
    table.throwDart("D20");
    ASSERT_TRUE(table.player(0).x01HasOpenedDoubleIn);
    table.manager.applyScoreCorrection(playerId(0), 400, "x", table.op(), table.tick());
    EXPECT_TRUE(table.state().openedDoubleInAtStartOfVisit);
    table.throwDarts({"T20", "T20", "T20"});
    table.throwDarts({"S1", "S1", "S1"});
    // A bust now keeps Ann opened: she opened before the corrected visit.
    table.manager.applyScoreCorrection(playerId(0), 30, "x", table.op(), table.tick());
    // T20 is 60 against 30 left, so the visit busts and falls back to the corrected 30.
    table.throwDart("T20");
    EXPECT_EQ(table.player(0).score, 30);
    EXPECT_TRUE(table.player(0).x01HasOpenedDoubleIn);
}

// Lives and score move together, and a correction to 0 eliminates the player. A later positive
// number lifts an elimination, but not a pause: Cleo keeps the availability she had when given 5
// lives.
TEST(TurnManagerScoreCorrection, KillerLivesFollowTheCorrection)
{
    Table table(rulesFor(GameMode::killer), 3, killerNumbers(3));
    table.manager.applyScoreCorrection(playerId(1), 0, "out", table.op(), table.tick());
    EXPECT_EQ(table.player(1).killerLives, 0);
    EXPECT_EQ(table.player(1).availability, Availability::eliminated);
    table.manager.applyScoreCorrection(playerId(1), 2, "back", table.op(), table.tick());
    EXPECT_EQ(table.player(1).killerLives, 2);
    EXPECT_EQ(table.player(1).score, 2);
    EXPECT_EQ(table.player(1).availability, Availability::active);
    table.setAvailability(2, Availability::pausedTemporarily);
    table.manager.applyScoreCorrection(playerId(2), 5, "x", table.op(), table.tick());
    EXPECT_EQ(table.player(2).availability, Availability::pausedTemporarily);
}

// The checks match those for availability: an unknown player and a finished match are refused, and
// a paused match accepts the correction.
TEST(TurnManagerScoreCorrection, Refusals)
{
    Table table(rulesFor(GameMode::x01), 2);
    expectRefused([&] { table.manager.applyScoreCorrection(playerId(5), 100, "x", table.op(), table.tick()); },
                  EngineValidationError::noActivePlayer());
    table.manager.pauseMatch(table.op(), table.tick());
    EXPECT_NO_THROW(table.manager.applyScoreCorrection(playerId(1), 100, "x", table.op(), table.tick()));

    Table finished(rulesFor(GameMode::x01), 1);
    finished.manager.applyScoreCorrection(playerId(0), 40, "setup", finished.op(), finished.tick());
    finished.throwDart("D20");
    expectRefused([&] { finished.manager.applyScoreCorrection(playerId(0), 100, "x", finished.op(), finished.tick()); },
                  EngineValidationError::matchNotActive());
}

// --- discarding the open visit ---

TEST(TurnManagerResetVisit, X01GivesBackTheOpenDarts)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.throwDarts({"T20", "T20", "T20"});
    table.throwDarts({"S5", "S5", "S5"});
    // Scores 60 + 20 = 80, taking Ann to 241 with five darts and 260 points recorded. Discarding
    // the visit returns her to 321, three darts and 180 points.
    table.throwDarts({"T20", "D10"});
    const auto events = table.state().events.size();
    table.manager.resetCurrentUnfinishedVisit();
    const auto& ann = table.player(0);
    EXPECT_EQ(ann.score, 321);
    EXPECT_EQ(ann.recordedDartsCount, 3);
    EXPECT_EQ(ann.recordedPointsFromDarts, 180);
    EXPECT_TRUE(table.state().currentVisitDarts.empty());
    EXPECT_EQ(table.state().events.size(), events);
    // The eight entries belong to the 3 + 3 + 2 darts thrown. Discarding the visit therefore
    // cannot be undone as a step of its own.
    EXPECT_EQ(table.drainUndo(), 8) << "no undo entry added or removed";
}

// Cricket does not subtract the open darts from the score but steps back through the undo stack to
// the start of the visit. Six darts make six entries; the undo removes one, the reset two more,
// and three are left. The undone T17 stays on the redo stack.
TEST(TurnManagerResetVisit, CricketTakesTheDartsBackThroughTheUndoStack)
{
    Table table(rulesFor(GameMode::cricket), 2);
    table.throwDarts({"T20", "S19", "S18"});
    const auto visitStart = table.state();
    table.throwDarts({"S20", "D19", "T17"});
    ASSERT_TRUE(table.manager.undo(false));
    ASSERT_EQ(table.state().currentVisitDarts.size(), 2u);

    table.manager.resetCurrentUnfinishedVisit();
    EXPECT_EQ(table.state(), visitStart);
    EXPECT_TRUE(table.manager.canRedo()) << "the redo stack is left as it was";
    EXPECT_EQ(table.persisted.back(), visitStart);
    EXPECT_EQ(table.drainUndo(), 3);
}

TEST(TurnManagerResetVisit, NothingOpenDoesNothing)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.throwDarts({"T20", "T20", "T20"});
    table.manager.resetCurrentUnfinishedVisit();
    // One write for each of the three darts. The visit closed with the third one, so there is
    // nothing to discard and no further write.
    EXPECT_EQ(table.persisted.size(), 3u);

    table.throwDart("T20");
    table.manager.pauseMatch(table.op(), table.tick());
    const auto before = table.state();
    table.manager.resetCurrentUnfinishedVisit();
    EXPECT_EQ(table.state(), before) << "only a match in progress";
}

// --- a whole match through the manager ---

TEST(TurnManagerMatch, KillerPlayedToTheEndWithSkipsAndUndo)
{
    auto rules = rulesFor(GameMode::killer);
    // Two lives keep the match short: Ben is out after two hits by Ann, and Cleo is left with one
    // life after S3.
    rules.killerStartingLives = 2;
    Table table(rules, 3, killerNumbers(3));
    table.throwDarts({"S1", "S2", "S2"}); // Ann becomes a killer and takes both of Ben's lives
    EXPECT_EQ(table.player(1).availability, Availability::eliminated);
    table.skip(); // Cleo skipped
    // The eliminated Ben is passed over, so after Cleo's skip the turn goes straight back to Ann.
    ASSERT_TRUE(table.isUp(0));
    table.throwDart("S3");
    EXPECT_EQ(table.player(2).killerLives, 1);
    ASSERT_TRUE(table.manager.undo(false));
    EXPECT_EQ(table.player(2).killerLives, 2);
    ASSERT_TRUE(table.manager.redo());
    // The treble is worth more than the single life Cleo has left, so she is out and Ann is the
    // last survivor.
    const auto win = table.throwDart("T3");
    EXPECT_TRUE(win.isWin);
    EXPECT_EQ(table.state().winnerId, playerId(0));
    EXPECT_EQ(win.eventSummary, "Ann is the last survivor and wins Killer!");
}

// --- stored values at the ends of the range ---

// A snapshot read from a file may hold any number: the manager's own sums and differences
// stop at the ends of the range instead of wrapping.
TEST(TurnManagerStoredValues, NumbersAtTheEndsOfTheRangeDoNotWrap)
{
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    const auto stored = [](GameMode mode, std::int64_t value) {
        auto s = newMatch(rulesFor(mode), 3);
        s.currentRound = value;
        s.totalCompletedTurns = value;
        s.scoreAtStartOfVisit = value;
        s.extraSuddenDeathRounds = value;
        s.rules.countUpRounds = value;
        s.rules.shanghaiRounds = value;
        for (auto& [id, p] : s.participants) {
            // The score sits at the opposite end from the start of the visit, so their difference
            // does not fit into 64 bits. A plain subtraction would overflow, which is undefined
            // for signed integers.
            p.score = value == high ? low : high;
            p.killerLives = p.score;
            p.aroundTheClockTarget = value;
            p.turnsCompleted = value;
            p.recordedDartsCount = value;
            p.recordedPointsFromDarts = value;
        }
        s.currentVisitDarts = {dart("S1"), dart("S1")};
        return s;
    };
    for (const auto mode : allCases<GameMode>()) {
        for (const auto value : {high, low}) {
            SCOPED_TRACE(std::string(rawValue(mode)) + " at " + std::to_string(value));

            Table skipped(stored(mode, value));
            skipped.skip();
            const auto& turn = skipped.state().turns.back();
            // Adding one turn to the largest number must stay at that number. At the low end the
            // same addition does not overflow, so there is nothing special to check.
            if (value == high) {
                EXPECT_EQ(turn.turnIndex, high);
                EXPECT_EQ(skipped.player(0).turnsCompleted, high);
                EXPECT_EQ(skipped.state().totalCompletedTurns, high);
            }

            Table reset(stored(mode, value));
            reset.manager.resetCurrentUnfinishedVisit();
            if (mode == GameMode::x01) {
                EXPECT_EQ(reset.player(0).score, value);
                EXPECT_TRUE(reset.state().currentVisitDarts.empty());
                EXPECT_GE(reset.player(0).recordedPointsFromDarts, 0);
                EXPECT_GE(reset.player(0).recordedDartsCount, 0);
                // The score is low here and the visit started at high, so the gain high - low
                // stops at high. Taking that from the recorded high leaves 0 points, while the
                // dart count only loses the two open darts.
                if (value == high) {
                    // The open visit gained, by the stored numbers, more than was ever recorded.
                    EXPECT_EQ(reset.player(0).recordedPointsFromDarts, 0);
                    EXPECT_EQ(reset.player(0).recordedDartsCount, high - 2);
                } else {
                    // Taking two darts from the smallest number may neither wrap to a huge
                    // positive count nor stay negative, so the result is 0.
                    EXPECT_EQ(reset.player(0).recordedDartsCount, 0);
                }
            }

            Table other(stored(mode, value));
            // From here on the test mainly drives every operation over the extreme numbers.
            // Pausing and activating player 0 and then resuming goes through the paths that
            // restore a visit and pass the turn.
            other.setAvailability(0, Availability::pausedTemporarily);
            other.manager.pauseMatch(other.op(), other.tick());
            other.setAvailability(0, Availability::active);
            other.manager.pauseMatch(other.op(), other.tick());
            other.manager.resumeMatch(other.op(), other.tick());
            other.setAvailability(1, Availability::withdrawn);
            // Around the clock refuses score corrections, and so does a finished match. Without
            // this condition the call would throw and end the test early.
            if (mode != GameMode::aroundTheClock && other.state().status != MatchStatus::finished) {
                other.manager.applyScoreCorrection(playerId(2), 3, "x", other.op(), other.tick());
            }
            // The confirmation flag lets the loop step back past a finished match as well. Both
            // loops run until their stack is empty, so every state that was built is put in place
            // again.
            while (other.manager.undo(true)) {
            }
            while (other.manager.redo()) {
            }
        }
    }
}

} // namespace
} // namespace oxbeam::turntest
