/*
 * Plays short matches on the whole live screen through clicks, keys and direct darts, and checks
 * what the screen shows, sounds, reports and stores. A test sets up the store or the settings
 * first, then opens a match, enters darts and reads the screen's state. The fixture gathers the
 * side effects: finished collects the matches reported as over, sounds those played, and
 * storedBundle() gives the saved data. Starting scores as low as 2 or 40 bring a win within one or
 * two darts.
 */
#include "LiveFixture.h"

#include "Domain/TournamentEngine.h"
#include "Features/LiveMatch/DesktopCricketMatrixView.h"
#include "Features/LiveMatch/LiveScoreboardColumn.h"

#include <QLabel>

namespace oxbeam::testing {
namespace {

using M = DartMultiplier;

class LiveScreen : public LiveFixture {};

TEST_F(LiveScreen, ACricketMatchShowsItsMarksTableAndIsPlayedToTheEnd)
{
    const PlayerProfile ann = person(1, "Ann");
    open(newMatch(rules(GameMode::cricket), {ann, person(2, "Ben")}));
    DesktopCricketMatrixView* matrix = screen->scoreboardColumn()->cricketMatrix();
    ASSERT_NE(matrix, nullptr);
    EXPECT_TRUE(matrix->isVisible());
    EXPECT_EQ(screen->titleLine(), QStringLiteral("Cricket • Round 1 • Leg 1/Set 1"));

    // Three marks close a number at once, while the double below leaves the 19 at two marks, shown
    // as X, until the single closes it.
    throwAt(20, M::triple);
    EXPECT_EQ(matrix->cell(0, 0)->text(), QStringLiteral("⊗"));
    throwAt(19, M::double_);
    EXPECT_EQ(matrix->cell(1, 0)->text(), QStringLiteral("X"));
    throwAt(19, M::single);
    expectStoredAsShown();
    // Three misses end Ben's visit without a mark and give the turn back to Ann.
    for (int i = 0; i < 3; ++i) click(input().missButton());

    key(Qt::Key_Tab);
    chooseMultiplier(2);
    // The multiplier stays chosen between clicks, so each of the three darts is a treble and
    // closes its number. The 15 after Ben's misses is a treble as well.
    for (std::int64_t sector : {18, 17, 16}) clickNumber(sector);
    for (int i = 0; i < 3; ++i) click(input().missButton());
    clickNumber(15);
    // A double bull gives two marks, so row 6, the last one, is still open and the match must go
    // on.
    chooseMultiplier(1);
    clickNumber(25);
    EXPECT_EQ(matrix->cell(6, 0)->text(), QStringLiteral("X"));
    EXPECT_TRUE(finished.empty());
    // Empties the record, so that the later check sees only the sound of the winning dart.
    sounds.take();
    chooseMultiplier(0);
    // The third bull mark closes Ann's last number while Ben has none, which ends the match. The
    // win sound replaces the usual tap.
    clickNumber(25);
    EXPECT_EQ(screen->state().status, MatchStatus::finished);
    EXPECT_EQ(screen->state().winnerId, ann.id);
    EXPECT_EQ(sounds.take(), (std::vector<QString>{"Glass"}));
    ASSERT_EQ(finished.size(), 1u);
    expectStoredAsShown();
}

TEST_F(LiveScreen, OtherModesShowNoMarksTable)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben")}));
    DesktopCricketMatrixView* matrix = screen->scoreboardColumn()->cricketMatrix();
    // Either is accepted: no table at all, or one that exists but is hidden.
    EXPECT_TRUE(matrix == nullptr || !matrix->isVisible());
}

TEST_F(LiveScreen, WithSoundEffectsOffNothingSoundsButTheBannerStillSpeaks)
{
    setSoundEffects(false);
    open(newMatch(rules(GameMode::x01, 2), {person(1, "Ann"), person(2, "Ben")}));
    throwAt(20, M::single);  // a bust
    EXPECT_FALSE(screen->statusBanner().isEmpty());
    // A treble 25 does not exist on a dartboard. The refusal leaves the turn with Ben, who enters
    // the preset next.
    screen->handleDart(DartHit{ids.next(), 25, M::triple});  // refused
    EXPECT_EQ(screen->statusBanner(), QStringLiteral("invalidDartHit"));
    // 180 from a score of 2 is a bust, so the turn returns to Ann and the error text gives way to
    // a new banner.
    clickPreset(180);
    EXPECT_NE(screen->statusBanner(), QStringLiteral("invalidDartHit"));
    throwAt(1, M::double_);  // Ann wins
    EXPECT_EQ(screen->state().status, MatchStatus::finished);
    // By now a bust, a refusal, a quick score and a win have happened, and none of them may have
    // left a sound.
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(LiveScreen, UndoIsOfferedAfterTheFirstEntryAndRedoAfterAnUndoNeitherOnceFinished)
{
    // From 40, a single 20 leaves 20 and the double 10 finishes, so the match ends within one
    // visit.
    open(newMatch(rules(GameMode::x01, 40), {person(1, "Ann"), person(2, "Ben")}));
    EXPECT_FALSE(screen->undoButton()->isEnabled());
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    // Keys follow their buttons: nothing to undo, nothing happens.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(screen->state().currentVisitDarts.empty());
    throwAt(20, M::single);
    EXPECT_TRUE(screen->undoButton()->isEnabled());
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    click(screen->undoButton());
    EXPECT_FALSE(screen->undoButton()->isEnabled());
    EXPECT_TRUE(screen->redoButton()->isEnabled());
    click(screen->redoButton());
    EXPECT_EQ(screen->state().currentVisitDarts.size(), 1u);
    throwAt(10, M::double_);
    // The win locks the history: entries exist, but neither the buttons nor the undo key may
    // reopen a finished match.
    EXPECT_EQ(screen->state().status, MatchStatus::finished);
    EXPECT_FALSE(screen->undoButton()->isEnabled());
    EXPECT_FALSE(screen->redoButton()->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(screen->state().status, MatchStatus::finished);
}

TEST_F(LiveScreen, AWinInATournamentPairingRecordsAndStoresTheResult)
{
    const PlayerProfile ann = person(1, "Ann");
    const PlayerProfile ben = person(2, "Ben");
    const GameRules matchRules = rules(GameMode::x01, 2);
    const TournamentRecord tournament =
        TournamentEngine::createTournament("Cup", TournamentFormat::singleElimination, TournamentSeedingMode::manual,
                                           matchRules, {ann, ben}, clock, random, ids);
    // Two players in single elimination make exactly one pairing, so its winner is also the winner
    // of the tournament.
    ASSERT_EQ(tournament.matches.size(), 1u);
    // The tournament must be in the store before the match ends, because the result is written to
    // the stored record, not to the local copy.
    store->upsertTournament(tournament);
    const TournamentMatchRecord& pairing = tournament.matches.front();
    // The tournament and pairing ids in the snapshot are the link by which the win finds its
    // pairing.
    const MatchStateSnapshot match = GameRulesEngine::createInitialSnapshot(
        test::testId(200), matchRules, {ann, ben}, {}, tournament.id, pairing.id, clock.now(), ids, random);
    open(match);
    throwAt(1, M::double_);
    ASSERT_EQ(finished.size(), 1u);

    const TournamentRecord& stored = store->tournaments().front();
    EXPECT_EQ(stored.matches.front().winnerId, ann.id);
    EXPECT_EQ(stored.matches.front().linkedMatchId, match.id);
    EXPECT_EQ(stored.winnerId, ann.id);
    const std::optional<LocalBackupBundle> file = storedBundle();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->tournaments.size(), 1u);
    // The saved copy must equal the one in memory, so the result was written out and not only held
    // in the store.
    EXPECT_TRUE(file->tournaments.front() == stored);
    expectStoredAsShown();
}

TEST_F(LiveScreen, AWinWhoseTournamentIsGoneFinishesTheMatchAndTouchesNoTournament)
{
    const PlayerProfile ann = person(1, "Ann");
    // Ids 77 and 78 belong to no stored tournament. The win must still be reported once, and no
    // tournament may be created for it.
    const MatchStateSnapshot match = GameRulesEngine::createInitialSnapshot(
        test::testId(200), rules(GameMode::x01, 2), {ann, person(2, "Ben")}, {}, test::testId(77), test::testId(78),
        clock.now(), ids, random);
    open(match);
    throwAt(1, M::double_);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(store->tournaments().empty());
}

TEST_F(LiveScreen, ALanguageChangeRelabelsTheHeaderAndTheInputSwitch)
{
    open(newMatch(rules(GameMode::x01), {person(1, "Ann"), person(2, "Ben")}));
    // The language changes while the match is open, so existing labels must be rewritten without
    // opening the screen again.
    setLanguage(AppLanguageCode::ru);
    EXPECT_EQ(screen->titleLine(), QStringLiteral("X01 • Раунд 1 • Leg 1/Set 1"));
    EXPECT_EQ(screen->undoButton()->text(), QStringLiteral("Отменить"));
    EXPECT_EQ(screen->exitButton()->text(), QStringLiteral("Выйти из матча"));
    EXPECT_EQ(screen->inputToggleButton()->text(), QStringLiteral("Сетка"));
    EXPECT_EQ(input().inputPicker()->segment(0)->text(), QStringLiteral("Мишень"));
    // The screen's own labels stay English.
    EXPECT_EQ(input().missButton()->text(), QStringLiteral("Miss (0)"));
}

} // namespace
} // namespace oxbeam::testing
