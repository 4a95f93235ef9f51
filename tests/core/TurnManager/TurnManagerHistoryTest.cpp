// Operation ids, undo and redo, the persist hook and the announcements.

#include "TurnManagerTestSupport.h"

namespace oxbeam::turntest {
namespace {

// Runs each operation twice with one id on a fresh table. The second run must answer with the
// stored state and leave the snapshot, the persisted list, the announcements and the undo stack as
// the first run left them.
TEST(TurnManagerOperationIds, RepeatedIdOfAnEngineOperationAnswersTheUnchangedState)
{
    struct Case {
        const char* name;
        std::function<DartApplicationOutcome(Table&, const Uuid&)> run;
        // What the repeated call reports, not the first one: false for a single dart, true for the
        // two operations that close a whole visit.
        bool visitEnded;
    };
    const Case cases[] = {
        {"recordDart", [](Table& t, const Uuid& id) { return t.manager.recordDart(dart("T20"), id, t.tick()); },
         false},
        {"commitQuickScore",
         [](Table& t, const Uuid& id) {
             return t.manager.commitQuickScore(60, std::nullopt, std::nullopt, id, t.tick());
         },
         true},
        {"completeVisitEarly", [](Table& t, const Uuid& id) { return t.manager.completeVisitEarly(id, t.tick()); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table(rulesFor(GameMode::x01), 2);
        const Uuid id = table.op();
        c.run(table, id);
        // Plain auto makes a copy here, so the comparisons further down are against the state
        // after the first run and not against the live one.
        const auto committed = table.state();
        const auto persistedBefore = table.persisted.size();
        const auto heardBefore = table.heard;

        const auto again = c.run(table, id);
        EXPECT_EQ(again.eventSummary, "Duplicate operation ignored");
        EXPECT_EQ(again.visitEnded, c.visitEnded);
        EXPECT_FALSE(again.isBust);
        EXPECT_FALSE(again.isWin);
        EXPECT_EQ(again.snapshot, committed);
        EXPECT_EQ(table.state(), committed);
        EXPECT_EQ(table.persisted.size(), persistedBefore);
        EXPECT_EQ(table.heard.state, heardBefore.state);
        EXPECT_EQ(table.heard.undoStack, heardBefore.undoStack);
        // One undo step in total: the first run pushed an entry and the repeat pushed none.
        EXPECT_EQ(table.drainUndo(), 1);
    }
}

TEST(TurnManagerOperationIds, DuplicateOnAFinishedMatchReportsTheWin)
{
    Table table(rulesFor(GameMode::x01), 1);
    // Puts Ann on 40 so that a single D20 checks out, 40 - 2 * 20 = 0. A correction cannot set 0
    // itself, so the win has to come from a dart.
    table.manager.applyScoreCorrection(playerId(0), 40, "setup", table.op(), table.tick());
    const Uuid winning = table.op();
    EXPECT_TRUE(table.manager.recordDart(dart("D20"), winning, table.tick()).isWin);
    const auto again = table.manager.recordDart(dart("D20"), winning, table.tick());
    EXPECT_TRUE(again.isWin);
    // The repeat still reports the win because the match is finished, but visitEnded is false for
    // a repeated recordDart, even though the winning dart closed the visit.
    EXPECT_FALSE(again.visitEnded);
    EXPECT_EQ(again.eventSummary, "Duplicate operation ignored");
}

TEST(TurnManagerOperationIds, RefusedOperationDoesNotUseUpItsId)
{
    Table table(rulesFor(GameMode::x01), 2);
    const Uuid id = table.op();
    const auto before = table.state();
    // Both inputs are impossible on a board: the bull has no treble, and three darts score at most
    // 180 with 177 as the next lower total, so 179 cannot be thrown. The same id goes into both
    // calls, which shows that neither refusal records it.
    expectRefused([&] { table.manager.recordDart(dart("T25"), id, table.tick()); },
                  EngineValidationError::invalidDartHit());
    expectRefused([&] { table.manager.commitQuickScore(179, std::nullopt, std::nullopt, id, table.tick()); },
                  EngineValidationError::quickScoreNotAchievable(179, 3));
    EXPECT_EQ(table.state(), before);
    EXPECT_TRUE(table.persisted.empty());
    EXPECT_FALSE(table.manager.canUndo());
    EXPECT_EQ(table.heard.operationIds, 0);

    // The id from the two refusals is accepted now and the dart counts: 501 - 60 = 441.
    const auto outcome = table.manager.recordDart(dart("T20"), id, table.tick());
    EXPECT_EQ(outcome.eventSummary, "Ann: T20 (remaining 441)");
    EXPECT_EQ(table.player(0).score, 441);
}

// Used ids live outside the undo history. If undo released them, a late repeat of the same request
// would be scored a second time on top of the restored state, and it would also clear the redo
// stack.
TEST(TurnManagerOperationIds, UndoAndRedoNeverForgetAnId)
{
    Table table(rulesFor(GameMode::x01), 2);
    const Uuid id = table.op();
    table.manager.recordDart(dart("T20"), id, table.tick());
    ASSERT_TRUE(table.manager.undo(false));
    const auto undone = table.state();
    EXPECT_EQ(table.manager.recordDart(dart("T20"), id, table.tick()).eventSummary, "Duplicate operation ignored");
    EXPECT_EQ(table.state(), undone);
    EXPECT_TRUE(table.manager.canRedo());
    ASSERT_TRUE(table.manager.redo());
    // A different dart under the used id is ignored as well, because the id alone decides. Had T19
    // been scored, Ann would stand at 441 - 57 = 384.
    EXPECT_EQ(table.manager.recordDart(dart("T19"), id, table.tick()).eventSummary, "Duplicate operation ignored");
    EXPECT_EQ(table.player(0).score, 441);
}

TEST(TurnManagerOperationIds, RepeatedIdOfTheManagersOwnOperationsDoesNothing)
{
    struct Case {
        const char* name;
        std::function<void(Table&, const Uuid&)> run;
    };
    // Each of these would act (or throw) with a fresh id.
    const Case cases[] = {
        {"skip", [](Table& t, const Uuid& id) { t.manager.skipCurrentTurn(id, t.tick()); }},
        {"availability",
         [](Table& t, const Uuid& id) {
             t.manager.setPlayerAvailability(playerId(1), PlayerAvailabilityStatus::pausedTemporarily, id, t.tick());
         }},
        {"pause", [](Table& t, const Uuid& id) { t.manager.pauseMatch(id, t.tick()); }},
        {"resume", [](Table& t, const Uuid& id) { t.manager.resumeMatch(id, t.tick()); }},
        {"correction",
         [](Table& t, const Uuid& id) { t.manager.applyScoreCorrection(playerId(0), -5, "typo", id, t.tick()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table(rulesFor(GameMode::x01), 2);
        const Uuid used = table.op();
        // The id is used up by a pause, so the cases also show that one set of ids serves all
        // these operations. The paused match matters too: a skip would be refused there and a
        // correction to -5 is invalid, so EXPECT_NO_THROW proves that the id is checked before the
        // operation's own conditions.
        table.manager.pauseMatch(used, table.tick());
        ASSERT_EQ(table.state().status, MatchStatus::paused);
        const auto before = table.state();
        const auto persisted = table.persisted.size();
        EXPECT_NO_THROW(c.run(table, used));
        EXPECT_EQ(table.state(), before);
        EXPECT_EQ(table.persisted.size(), persisted);
        EXPECT_EQ(table.drainUndo(), 1);
    }
}

// A bust is undone dart by dart. With 40 left, S20 leaves 20 and S19 would leave 1, which is a
// bust here, so the score returns to 40 and Ben is up. The first undo must bring back the open
// visit with 20 left, not the start of the visit.
TEST(TurnManagerHistory, UndoAndRedoAcrossABust)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.manager.applyScoreCorrection(playerId(0), 40, "setup", table.op(), table.tick());
    const auto beforeVisit = table.state();
    table.throwDart("S20");
    const auto afterFirst = table.state();
    const auto bust = table.throwDart("S19");
    ASSERT_TRUE(bust.isBust);
    const auto busted = table.state();
    EXPECT_EQ(table.player(0).score, 40);
    EXPECT_TRUE(table.isUp(1));

    const auto persisted = table.persisted.size();
    ASSERT_TRUE(table.manager.undo(false));
    EXPECT_EQ(table.state(), afterFirst);
    ASSERT_TRUE(table.manager.undo(false));
    EXPECT_EQ(table.state(), beforeVisit);
    ASSERT_TRUE(table.manager.redo());
    ASSERT_TRUE(table.manager.redo());
    EXPECT_EQ(table.state(), busted);
    EXPECT_FALSE(table.manager.redo());
    // Two undos and two redos each write one state. The redo on the empty stack answers false and
    // writes nothing.
    EXPECT_EQ(table.persisted.size(), persisted + 4);
    EXPECT_EQ(table.persisted.back(), busted);

    // Takes back only the bust, so Ann is on 20 again and S5 leaves 15. The new dart starts
    // another line of play, so the redo entry for the old S19 has to go.
    ASSERT_TRUE(table.manager.undo(false));
    EXPECT_TRUE(table.manager.canRedo());
    table.throwDart("S5");
    EXPECT_EQ(table.player(0).score, 15);
    EXPECT_FALSE(table.manager.canRedo());
    EXPECT_FALSE(table.manager.redo());
}

// D16 clears the 32 and wins the leg but not the match, since two legs are needed. That one dart
// resets the score to 501, raises the leg number and hands Ben the throw, and a single undo has to
// reverse all of it together.
TEST(TurnManagerHistory, UndoAcrossALegRestoresTheFinishedLeg)
{
    auto rules = rulesFor(GameMode::x01);
    rules.x01LegsToWin = 2;
    Table table(rules, 2);
    table.manager.applyScoreCorrection(playerId(0), 32, "setup", table.op(), table.tick());
    const auto beforeCheckout = table.state();
    const auto won = table.throwDart("D16");
    EXPECT_TRUE(won.visitEnded);
    EXPECT_FALSE(won.isWin);
    EXPECT_EQ(table.state().currentLegNumber, 2);
    EXPECT_EQ(table.player(0).legsWon, 1);
    EXPECT_EQ(table.player(0).score, 501);
    EXPECT_TRUE(table.isUp(1));
    EXPECT_TRUE(table.manager.canUndo());

    ASSERT_TRUE(table.manager.undo(false));
    EXPECT_EQ(table.state(), beforeCheckout);
    EXPECT_EQ(table.state().currentLegNumber, 1);
    ASSERT_TRUE(table.manager.redo());
    EXPECT_EQ(table.state().currentLegNumber, 2);
}

TEST(TurnManagerHistory, FinishedMatchIsTakenBackOnlyWithConfirmation)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.manager.applyScoreCorrection(playerId(0), 40, "setup", table.op(), table.tick());
    const auto beforeWin = table.state();
    const auto win = table.throwDart("D20");
    ASSERT_TRUE(win.isWin);
    const auto finished = table.state();

    // The undo stack is not empty here, but canUndo answers false once the match is finished. The
    // separate confirmation query tells a caller that the step is possible if the organizer
    // agrees.
    EXPECT_FALSE(table.manager.canUndo());
    EXPECT_FALSE(table.manager.canRedo());
    EXPECT_TRUE(table.manager.canUndoEvenIfFinishedWithConfirmation());
    const auto persisted = table.persisted.size();
    EXPECT_FALSE(table.manager.undo(false));
    EXPECT_EQ(table.state(), finished);
    EXPECT_EQ(table.persisted.size(), persisted);

    // undo takes no timestamp argument, so the time of the reversion event comes from the
    // manager's clock. Setting it to a value of its own makes that visible in the timestamp check
    // below.
    table.clock.set(testTime(20'000));
    ASSERT_TRUE(table.manager.undo(true));
    const auto& restored = table.state();
    EXPECT_EQ(restored.status, MatchStatus::inProgress);
    ASSERT_EQ(restored.events.size(), beforeWin.events.size() + 1);
    const auto& reverted = restored.events.back();
    EXPECT_EQ(reverted.kind, GameEventKind::winnerReverted);
    EXPECT_EQ(reverted.playerId, playerId(0));
    EXPECT_EQ(reverted.roundNumber, beforeWin.currentRound);
    EXPECT_EQ(reverted.summary, "Organizer confirmed winner reversion");
    EXPECT_EQ(reverted.timestamp, testTime(20'000));
    // Apart from the one added event, the restored state must equal the state before the winning
    // dart. Removing that event allows a comparison of whole snapshots.
    auto withoutEvent = restored;
    withoutEvent.events.pop_back();
    EXPECT_EQ(withoutEvent, beforeWin);
    EXPECT_TRUE(table.manager.canRedo());
    EXPECT_EQ(table.persisted.back(), restored);

    // Redo brings back the finished snapshot exactly as it was, without the reversion event that
    // the confirmed undo had added.
    ASSERT_TRUE(table.manager.redo());
    EXPECT_EQ(table.state(), finished);
    EXPECT_FALSE(table.manager.redo());
}

// On a match in progress undo(true) behaves like undo(false): the result equals the starting
// state, with no reversion event added. With the stack empty, the flag does not make an undo
// possible either.
TEST(TurnManagerHistory, ConfirmationFlagChangesNothingOnARunningMatch)
{
    Table table(rulesFor(GameMode::x01), 2);
    const auto start = table.state();
    table.throwDart("T20");
    ASSERT_TRUE(table.manager.undo(true));
    EXPECT_EQ(table.state(), start);
    EXPECT_FALSE(table.manager.undo(true));
    EXPECT_FALSE(table.manager.undo(false));
}

TEST(TurnManagerHistory, EmptyStacksAnswerFalse)
{
    Table table(rulesFor(GameMode::cricket), 2);
    EXPECT_FALSE(table.manager.canUndo());
    EXPECT_FALSE(table.manager.canRedo());
    EXPECT_FALSE(table.manager.canUndoEvenIfFinishedWithConfirmation());
    EXPECT_FALSE(table.manager.undo(false));
    EXPECT_FALSE(table.manager.redo());
    EXPECT_TRUE(table.persisted.empty());
    EXPECT_EQ(table.heard.state, 0);
}

// A whole match, taken back and played forward again, ends exactly where it ended before.
TEST(TurnManagerHistory, WholeMatchReplaysThroughRedo)
{
    // Four visits of 180 leave both players on 501 - 360 = 141, and T20, T19, D12 is 60 + 57 + 24
    // = 141, so Ann checks out. That makes 12 + 3 = 15 darts with one undo entry each, and the
    // single event left at the bottom is the one the new match starts with.
    Table table(rulesFor(GameMode::x01), 2);
    for (int visit = 0; visit < 4; ++visit) table.throwDarts({"T20", "T20", "T20"});
    // Ann 141, Ben 141.
    table.throwDarts({"T20", "T19", "D12"});
    ASSERT_EQ(table.state().status, MatchStatus::finished);
    const auto finished = table.state();
    const int steps = table.drainUndo();
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(table.state().events.size(), 1u);
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(table.manager.redo());
    EXPECT_EQ(table.state(), finished);
}

// The hook runs once for each state that is put in place, whichever way it came about: the dart
// makes 1, undo 2, redo 3 and the discarded visit 4. Undo and redo have to be written too, or
// storage would hold a state the players already left.
TEST(TurnManagerPersist, HookSeesEveryNewStateAndNothingElse)
{
    Table table(rulesFor(GameMode::x01), 2);
    table.throwDart("T20");
    EXPECT_EQ(table.persisted.size(), 1u);
    EXPECT_EQ(table.persisted.back(), table.state());
    table.manager.undo(false);
    table.manager.redo();
    EXPECT_EQ(table.persisted.size(), 3u);
    table.manager.resetCurrentUnfinishedVisit();
    EXPECT_EQ(table.persisted.size(), 4u);
    EXPECT_EQ(table.persisted.back(), table.state());
    // No-ops and refusals write nothing.
    table.manager.resetCurrentUnfinishedVisit();
    table.manager.resumeMatch(table.op(), table.tick());
    EXPECT_THROW(table.manager.recordDart(dart("T25"), table.op(), table.tick()), EngineValidationError);
    EXPECT_EQ(table.persisted.size(), 4u);
}

TEST(TurnManagerPersist, WorksWithoutAHookAndSurvivesAFailingOne)
{
    TurnManager silent(newMatch(rulesFor(GameMode::x01), 2));
    // playerId is used here only as a source of a fixed Uuid for the operation id. It names no
    // participant.
    silent.recordDart(dart("T20"), playerId(50), testTime(1));
    EXPECT_EQ(silent.state().participants.at(playerId(0)).score, 441);

    // The hook throws on every write. The dart must stand all the same: the caller sees no
    // exception, the score is 441, the undo entry exists and observers are told once.
    TurnManager failing(newMatch(rulesFor(GameMode::x01), 2),
                        [](const MatchStateSnapshot&) { throw std::runtime_error("disk full"); });
    int heard = 0;
    auto subscription = failing.stateChanged().subscribe([&] { ++heard; });
    EXPECT_NO_THROW(failing.recordDart(dart("T20"), playerId(50), testTime(1)));
    EXPECT_EQ(failing.state().participants.at(playerId(0)).score, 441);
    EXPECT_TRUE(failing.canUndo());
    EXPECT_EQ(heard, 1);
}

TEST(TurnManagerObservation, AnnouncesChangesOnceTheOperationIsDone)
{
    Table table(rulesFor(GameMode::x01), 2);
    bool consistent = false;
    // The callback looks at the manager at the moment of the announcement. By then the score, the
    // undo stack and the persisted state must all be in place, because an observer may read any of
    // them from inside its callback.
    auto subscription = table.manager.stateChanged().subscribe([&] {
        consistent = table.manager.canUndo() && table.persisted.size() == 1 &&
                     table.player(0).score == 441;
    });
    table.throwDart("T20");
    EXPECT_TRUE(consistent);
    EXPECT_EQ(table.heard.state, 1);
    EXPECT_EQ(table.heard.undoStack, 1);
    EXPECT_EQ(table.heard.redoStack, 1);
    EXPECT_EQ(table.heard.operationIds, 1);

    // An undo moves an entry between the two stacks, so state, undo and redo are each announced
    // again. It carries no operation id, so that count stays at 1.
    table.manager.undo(false);
    EXPECT_EQ(table.heard.state, 2);
    EXPECT_EQ(table.heard.undoStack, 2);
    EXPECT_EQ(table.heard.redoStack, 2);
    EXPECT_EQ(table.heard.operationIds, 1);
}

TEST(TurnManagerObservation, EqualStateIsNotAnnounced)
{
    // A cricket visit opened before the manager existed: there is nothing to take back, so
    // discarding it leaves an equal state, stored without an announcement.
    Table opener(rulesFor(GameMode::cricket), 2);
    opener.throwDart("S20");
    // Only the snapshot is handed over, not the undo stack of the first table. The new manager
    // therefore holds an open dart but no entry that leads back to the start of the visit.
    Table table(opener.state());
    table.manager.resetCurrentUnfinishedVisit();
    EXPECT_EQ(table.state(), opener.state());
    EXPECT_EQ(table.persisted.size(), 1u);
    EXPECT_EQ(table.heard.state, 0);
}

} // namespace
} // namespace oxbeam::turntest
