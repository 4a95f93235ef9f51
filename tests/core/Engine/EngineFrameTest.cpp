// Match creation, the dart entry checks, the turn advance, finishing and the error texts.

#include "EngineTestSupport.h"

#include <algorithm>
#include <limits>
#include <set>

namespace oxbeam::enginetest {
namespace {

using GameRulesEngine::advanceToNextPlayer;
using GameRulesEngine::applyDart;
using GameRulesEngine::createInitialSnapshot;
using GameRulesEngine::finishMatch;

// Draws a fixed value for every uniformInt, so the shuffle's order is known.
class LowestRandom final : public RandomSource {
public:
    std::uint64_t nextUInt64() override { return 0; }
    // Ignores the upper bound and keeps no state, so two shuffles of equal lists give the same
    // order.
    std::int64_t uniformInt(std::int64_t low, std::int64_t) override { return low; }
};

TEST(MatchCreation, StartsEveryModeWithItsParticipantValues)
{
    // One row gives the mode, the in rule and the start values expected for both players. The
    // opened flag is expected on the players and also in the value kept for the start of the
    // visit.
    struct Case {
        GameMode mode;
        X01InRule inRule;
        std::int64_t score;
        bool opened;
        std::size_t marks;
        std::int64_t lives;
    };
    // The double-in rule holds back the opening in x01 alone. Cricket, killer and shanghai are
    // given the same rule and still start as opened. In killer the score starts equal to the three
    // lives.
    const Case cases[] = {
        {GameMode::x01, X01InRule::straightIn, 501, true, 0, 0},
        {GameMode::x01, X01InRule::doubleIn, 501, false, 0, 0},
        {GameMode::cricket, X01InRule::doubleIn, 0, true, 7, 0},
        {GameMode::killer, X01InRule::doubleIn, 3, true, 0, 3},
        {GameMode::aroundTheClock, X01InRule::straightIn, 0, true, 0, 0},
        {GameMode::countUp, X01InRule::straightIn, 0, true, 0, 0},
        {GameMode::shanghai, X01InRule::doubleIn, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.mode)));
        auto rules = rulesFor(c.mode);
        rules.x01InRule = c.inRule;
        Match match(rules, 2);
        const auto& s = match.state;
        EXPECT_EQ(s.orderedPlayerIds, (std::vector{playerId(0), playerId(1)}));
        EXPECT_EQ(s.currentPlayerId, playerId(0));
        EXPECT_EQ(s.scoreAtStartOfVisit, c.score);
        EXPECT_EQ(s.openedDoubleInAtStartOfVisit, c.opened);
        EXPECT_EQ(s.status, MatchStatus::inProgress);
        for (int i = 0; i < 2; ++i) {
            const auto& p = match.player(i);
            EXPECT_EQ(p.orderIndex, i);
            EXPECT_EQ(p.displayName, playerName(i));
            EXPECT_EQ(p.score, c.score);
            EXPECT_EQ(p.x01HasOpenedDoubleIn, c.opened);
            EXPECT_EQ(p.cricketMarks.size(), c.marks);
            EXPECT_EQ(p.killerLives, c.lives);
            // Nobody was assigned a number here, so in killer both players must have drawn one,
            // and in the other modes there must be none.
            EXPECT_EQ(p.killerTargetNumber.has_value(), c.mode == GameMode::killer);
            EXPECT_EQ(p.aroundTheClockTarget, 1);
        }
    }
}

TEST(MatchCreation, WritesTheStartEventAndTheMatchFrame)
{
    SequentialUuidGenerator ids(50);
    const auto tournament = playerId(40);
    const auto pairing = playerId(41);
    const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::x01), profiles(2), {}, tournament, pairing,
                                         testTime(5), ids);
    ASSERT_EQ(s.events.size(), 1u);
    const auto& started = s.events.front();
    EXPECT_EQ(started.kind, GameEventKind::matchStarted);
    EXPECT_EQ(started.summary, "Match started (x01) with 2 player(s)");
    // The start event names the first player in the order, who is also the one to throw first.
    EXPECT_EQ(started.playerId, playerId(0));
    EXPECT_EQ(started.roundNumber, 1);
    EXPECT_EQ(started.timestamp, testTime(5));
    // The event and the first turn take their ids from the same generator, so each needs a draw of
    // its own.
    EXPECT_NE(started.id, s.currentTurnId);
    EXPECT_EQ(s.startedAt, testTime(5));
    EXPECT_EQ(s.lastUpdatedAt, testTime(5));
    EXPECT_EQ(s.tournamentId, tournament);
    EXPECT_EQ(s.tournamentMatchId, pairing);
    EXPECT_EQ(s.currentRound, 1);
    EXPECT_EQ(s.currentLegNumber, 1);
    EXPECT_EQ(s.currentSetNumber, 1);
    EXPECT_TRUE(s.turns.empty());
}

// The marks exist from the start with a value of zero. The map sorts by number, so this order
// differs from the fixed order of the sector list.
TEST(MatchCreation, CricketMarksStartAtZeroOnTheSevenNumbers)
{
    Match match(rulesFor(GameMode::cricket), 1);
    const std::map<std::int64_t, std::int64_t> expected{{15, 0}, {16, 0}, {17, 0}, {18, 0},
                                                        {19, 0}, {20, 0}, {25, 0}};
    EXPECT_EQ(match.player(0).cricketMarks, expected);
}

// Creation accepts an empty list of players. The match is in progress but has no current player,
// and the start event names nobody.
TEST(MatchCreation, WithoutPlayersNobodyIsUp)
{
    SequentialUuidGenerator ids;
    const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::cricket), {}, {}, std::nullopt,
                                         std::nullopt, testTime(0), ids);
    EXPECT_EQ(s.status, MatchStatus::inProgress);
    EXPECT_FALSE(s.currentPlayerId);
    EXPECT_FALSE(s.events.front().playerId);
    EXPECT_EQ(s.events.front().summary, "Match started (cricket) with 0 player(s)");
    // The status and the dart both pass their checks, so the refusal comes from the absent player.
    expectRefused([&] { applyDart(dart("S20"), s, testTime(1), ids); }, EngineValidationError::noActivePlayer());
}

TEST(MatchCreation, KillerKeepsAssignedNumbersAndDrawsTheOthersFromTheRest)
{
    // The draw is random, so the rules are checked for twenty seeds: the assigned 7 stays with its
    // player, and the other two get different numbers from the remaining nineteen.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandomSource random(seed);
        SequentialUuidGenerator ids;
        const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::killer), profiles(3),
                                             {{playerId(1), 7}}, std::nullopt, std::nullopt, testTime(0), ids, random);
        const auto a = s.participants.at(playerId(0)).killerTargetNumber;
        const auto b = s.participants.at(playerId(1)).killerTargetNumber;
        const auto c = s.participants.at(playerId(2)).killerTargetNumber;
        EXPECT_EQ(b, 7);
        // Both values are dereferenced below, so the test has to stop here if either is absent.
        ASSERT_TRUE(a && c);
        EXPECT_NE(*a, *c);
        EXPECT_NE(*a, 7);
        EXPECT_NE(*c, 7);
        EXPECT_TRUE(*a >= 1 && *a <= 20 && *c >= 1 && *c <= 20);
    }
}

TEST(MatchCreation, KillerNumbersFollowTheShuffle)
{
    // Fisher-Yates taking the lowest index every time moves 1 to the back and shifts the rest.
    LowestRandom random;
    SequentialUuidGenerator ids;
    // Cleo's 25 lies outside the pool of 1 to 20. All twenty numbers therefore remain for the
    // shuffle, and the first two go to Ann and Ben.
    const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::killer), profiles(3), {{playerId(2), 25}},
                                         std::nullopt, std::nullopt, testTime(0), ids, random);
    // Repeats the draw by hand: the same numbers in the same starting order, shuffled by the same
    // source. The players without an assignment take from the front of the result in playing
    // order.
    std::vector<std::int64_t> pool;
    for (int n = 1; n <= 20; ++n) pool.push_back(n);
    random.shuffle(pool);
    EXPECT_EQ(s.participants.at(playerId(0)).killerTargetNumber, pool[0]);
    EXPECT_EQ(s.participants.at(playerId(1)).killerTargetNumber, pool[1]);
    // An assignment outside 1 to 20 is kept and takes nothing from the pool.
    EXPECT_EQ(s.participants.at(playerId(2)).killerTargetNumber, 25);
}

TEST(MatchCreation, KillerPlayersBeyondTwentyGetNoNumber)
{
    SequentialUuidGenerator ids;
    SeededRandomSource random(3);
    std::map<Uuid, std::int64_t> assigned;
    auto players = profiles(2);
    // Adds twenty copies of the first profile under new ids, which makes 22 players for 20
    // numbers. The id must differ because the participants are looked up by it.
    for (int i = 2; i < 22; ++i) {
        auto extra = players.front();
        extra.id = playerId(i);
        players.push_back(extra);
    }
    const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::killer), players, assigned, std::nullopt,
                                         std::nullopt, testTime(0), ids, random);
    std::set<std::int64_t> numbers;
    int without = 0;
    for (const auto& player : players) {
        const auto number = s.participants.at(player.id).killerTargetNumber;
        // The set drops duplicates, so reaching a size of 20 below proves that no number was given
        // out twice.
        if (number) numbers.insert(*number); else ++without;
    }
    EXPECT_EQ(numbers.size(), 20u);
    EXPECT_EQ(without, 2);
    // The pool is used up in playing order, so it is the players at the end who go without.
    EXPECT_FALSE(s.participants.at(playerId(21)).killerTargetNumber);
}

// The assignment for Ann is passed in but has no effect, because numbers and lives belong to
// killer alone.
TEST(MatchCreation, OtherModesIgnoreKillerAssignments)
{
    SequentialUuidGenerator ids;
    const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::x01), profiles(2), {{playerId(0), 5}},
                                         std::nullopt, std::nullopt, testTime(0), ids);
    EXPECT_FALSE(s.participants.at(playerId(0)).killerTargetNumber);
    EXPECT_EQ(s.participants.at(playerId(0)).killerLives, 0);
}

// The order is a list and keeps three places, while the participants are a map by id and keep two
// entries. Ann's second entry replaces the first, so her name and her index 2 come from the later
// place, and the start event counts places.
TEST(MatchCreation, ARepeatedPlayerKeepsBothPlacesAndTheLaterEntry)
{
    auto players = profiles(2);
    players.push_back(players.front());
    players.back().displayName = "Ann again";
    SequentialUuidGenerator ids;
    const auto s = createInitialSnapshot(playerId(100), rulesFor(GameMode::x01), players, {}, std::nullopt,
                                         std::nullopt, testTime(0), ids);
    EXPECT_EQ(s.orderedPlayerIds.size(), 3u);
    EXPECT_EQ(s.participants.size(), 2u);
    EXPECT_EQ(s.participants.at(playerId(0)).displayName, "Ann again");
    EXPECT_EQ(s.participants.at(playerId(0)).orderIndex, 2);
    EXPECT_EQ(s.events.front().summary, "Match started (x01) with 3 player(s)");
}

TEST(DartEntry, ChecksRunInOrder)
{
    Match match(rulesFor(GameMode::x01), 2);
    // The bull has no triple ring, so this hit has to be refused whatever state the match is in.
    // Combined with a second fault it shows which check comes first.
    const auto invalid = [] { return DartHit{Uuid{}, 25, DartMultiplier::triple}; };

    // The function spoils a copy of the snapshot before the dart is applied, and the last field is
    // the one error that must come out.
    struct Case {
        const char* name;
        std::function<void(MatchStateSnapshot&)> prepare;
        DartHit dart;
        EngineValidationError expected;
    };
    // Rows with two faults fix the order. An invalid dart in a paused match reports the match, and
    // an invalid dart without a current player reports the dart, so the checks run status, dart,
    // player. A player counts as absent if the id is unset, has no entry or belongs to someone
    // paused.
    const Case cases[] = {
        {"paused match, invalid dart", [](auto& s) { s.status = MatchStatus::paused; }, invalid(),
         EngineValidationError::matchNotActive()},
        {"finished match", [](auto& s) { s.status = MatchStatus::finished; }, dart("S20"),
         EngineValidationError::matchNotActive()},
        {"triple bull", [](auto&) {}, invalid(), EngineValidationError::invalidDartHit()},
        {"miss on a sector", [](auto&) {}, DartHit{Uuid{}, 5, DartMultiplier::miss},
         EngineValidationError::invalidDartHit()},
        {"invalid dart, no current player", [](auto& s) { s.currentPlayerId.reset(); }, invalid(),
         EngineValidationError::invalidDartHit()},
        {"no current player", [](auto& s) { s.currentPlayerId.reset(); }, dart("S20"),
         EngineValidationError::noActivePlayer()},
        {"current player without entry", [](auto& s) { s.currentPlayerId = playerId(9); }, dart("S20"),
         EngineValidationError::noActivePlayer()},
        {"current player paused",
         [](auto& s) { s.participants.at(playerId(0)).availability = PlayerAvailabilityStatus::pausedTemporarily; },
         dart("S20"), EngineValidationError::noActivePlayer()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row works on its own copy, so the changes made for one row can't leak into the
        // next.
        auto s = match.state;
        c.prepare(s);
        const auto before = s;
        expectRefused([&] { applyDart(c.dart, s, testTime(1), match.ids); }, c.expected);
        // A refused dart must leave no trace, so the whole snapshot is compared and not just the
        // score.
        EXPECT_EQ(s, before);
    }
}

TEST(DartEntry, AnAcceptedDartStampsTheTimeAndLeavesTheInputAlone)
{
    Match match(rulesFor(GameMode::x01), 2);
    const auto before = match.state;
    // Calls the engine directly with a constant snapshot, so the input and the result can be
    // compared side by side.
    const auto outcome = applyDart(dart("T20"), before, testTime(9), match.ids);
    EXPECT_EQ(outcome.snapshot.lastUpdatedAt, testTime(9));
    EXPECT_EQ(outcome.snapshot.events.back().timestamp, testTime(9));
    EXPECT_EQ(outcome.snapshot.events.back().roundNumber, 1);
    // The engine hands back a new snapshot. The old one still has an empty visit and the full 501,
    // so a caller can keep it as an earlier state.
    EXPECT_EQ(before.currentVisitDarts.size(), 0u);
    EXPECT_EQ(before.participants.at(playerId(0)).score, 501);
}

// The turn advance over A, B, C with some players not active.
TEST(TurnAdvance, PassesToTheNextActivePlayerAndCountsRounds)
{
    using A = PlayerAvailabilityStatus;
    // The players are given by index. An unset current player stands for a match that has nobody
    // up, and the round is the one expected after the advance from round 1.
    struct Case {
        const char* name;
        std::optional<int> current;
        std::vector<A> availability;
        std::optional<int> next;
        std::int64_t round;
    };
    // The round goes up when the search runs past the end of the order. From B over a paused C to
    // A it does, and so it does when A is the only active player and comes back to himself. With
    // no current player the search starts at the front, so reaching B leaves the round at 1.
    const Case cases[] = {
        {"A to B", 0, {A::active, A::active, A::active}, 1, 1},
        {"C to A starts a round", 2, {A::active, A::active, A::active}, 0, 2},
        {"B skips paused C", 1, {A::active, A::active, A::pausedTemporarily}, 0, 2},
        {"sole active player keeps the turn", 0, {A::active, A::pausedTemporarily, A::withdrawn}, 0, 2},
        {"after a pause: no current player", std::nullopt, {A::pausedTemporarily, A::active, A::active}, 1, 1},
        {"eliminated players are skipped", 0, {A::active, A::eliminated, A::active}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Match match(rulesFor(GameMode::x01), 3);
        for (int i = 0; i < 3; ++i) match.player(i).availability = c.availability[static_cast<std::size_t>(i)];
        match.state.currentPlayerId = c.current ? std::optional(playerId(*c.current)) : std::nullopt;
        // A leftover dart, there to show that the advance empties the visit.
        match.state.currentVisitDarts.push_back(dart("S1"));
        // Gives Ben a score unlike the others, so the start value of the new visit can be seen to
        // come from the player who is now up.
        match.player(1).score = 333;
        const auto oldTurn = match.state.currentTurnId;
        const auto s = advanceToNextPlayer(match.state, testTime(3), match.ids);
        EXPECT_EQ(s.currentPlayerId, playerId(*c.next));
        EXPECT_EQ(s.currentRound, c.round);
        // Each visit has an id of its own, even when the same player throws again.
        EXPECT_NE(s.currentTurnId, oldTurn);
        EXPECT_TRUE(s.currentVisitDarts.empty());
        EXPECT_EQ(s.scoreAtStartOfVisit, s.participants.at(playerId(*c.next)).score);
        EXPECT_EQ(s.lastUpdatedAt, testTime(3));
        EXPECT_EQ(s.status, MatchStatus::inProgress);
        // Passing the turn is silent. The event list grows only when the advance has to pause the
        // match, as in the next test.
        EXPECT_EQ(s.events.size(), match.state.events.size());
    }
}

// With nobody left to throw, the advance pauses the match, clears the current player and writes
// one event that names no player.
TEST(TurnAdvance, PausesTheMatchWhenNobodyIsActive)
{
    Match match(rulesFor(GameMode::x01), 2);
    match.player(0).availability = PlayerAvailabilityStatus::pausedTemporarily;
    match.player(1).availability = PlayerAvailabilityStatus::withdrawn;
    const auto s = advanceToNextPlayer(match.state, testTime(3), match.ids);
    EXPECT_EQ(s.status, MatchStatus::paused);
    EXPECT_FALSE(s.currentPlayerId);
    ASSERT_EQ(s.events.size(), match.state.events.size() + 1);
    EXPECT_EQ(s.events.back().kind, GameEventKind::matchPaused);
    EXPECT_EQ(s.events.back().summary, "Match paused: no active players available");
    EXPECT_FALSE(s.events.back().playerId);

    // An empty order also pauses the match, but here no event is written, so the two cases differ
    // in their history.
    auto empty = match.state;
    empty.orderedPlayerIds.clear();
    const auto t = advanceToNextPlayer(empty, testTime(4), match.ids);
    EXPECT_EQ(t.status, MatchStatus::paused);
    EXPECT_FALSE(t.currentPlayerId);
    EXPECT_EQ(t.events.size(), empty.events.size());
}

TEST(TurnAdvance, SkipsIdsWithoutEntryAndKeepsAPausedMatchPaused)
{
    Match match(rulesFor(GameMode::x01), 2);
    // Puts an id without a participant entry between Ann and Ben. The search has to step over it
    // rather than look it up and fail.
    match.state.orderedPlayerIds.insert(match.state.orderedPlayerIds.begin() + 1, playerId(7));
    match.state.status = MatchStatus::paused;
    const auto s = advanceToNextPlayer(match.state, testTime(1), match.ids);
    EXPECT_EQ(s.currentPlayerId, playerId(1));
    // Finding a next player does not resume the match. The status stays as it was, so resuming has
    // to be done separately.
    EXPECT_EQ(s.status, MatchStatus::paused);
}

// The caller decides who won. The co-winners are stored in the order given, and the leftover dart
// shows that the open visit is cleared.
TEST(Finishing, SetsTheWinnersAndWritesOneEvent)
{
    Match match(rulesFor(GameMode::x01), 2);
    match.state.currentVisitDarts.push_back(dart("S1"));
    const auto s = finishMatch(match.state, playerId(1), {playerId(1), playerId(0)}, testTime(8), match.ids);
    EXPECT_EQ(s.status, MatchStatus::finished);
    EXPECT_EQ(s.winnerId, playerId(1));
    EXPECT_EQ(s.coWinnerIds, (std::vector{playerId(1), playerId(0)}));
    EXPECT_EQ(s.finishedAt, testTime(8));
    EXPECT_EQ(s.lastUpdatedAt, testTime(8));
    EXPECT_TRUE(s.currentVisitDarts.empty());
    // Finishing leaves the current player alone: Ann is still entered as current although Ben is
    // the winner.
    EXPECT_EQ(s.currentPlayerId, playerId(0));
    EXPECT_EQ(s.events.back().kind, GameEventKind::matchFinished);
    EXPECT_EQ(s.events.back().summary, "Match finished. Winner: Ben");
    EXPECT_EQ(s.events.back().playerId, playerId(1));
}

// The summary needs a name even when none can be found. An id without an entry and an unset winner
// both fall back to the same word, and in the second case the event carries no player either.
TEST(Finishing, AnUnknownOrAbsentWinnerIsNamedWinner)
{
    Match match(rulesFor(GameMode::x01), 2);
    EXPECT_EQ(finishMatch(match.state, playerId(9), {playerId(9)}, testTime(1), match.ids).events.back().summary,
              "Match finished. Winner: Winner");
    const auto none = finishMatch(match.state, std::nullopt, {}, testTime(1), match.ids);
    EXPECT_EQ(none.events.back().summary, "Match finished. Winner: Winner");
    EXPECT_FALSE(none.events.back().playerId);
}

TEST(ValidationError, TextFormAndEquality)
{
    // Pairs each error with its exact text. Those with arguments print them by name, and the
    // negative total shows that the sign is kept.
    const struct {
        EngineValidationError error;
        const char* text;
    } cases[] = {
        {EngineValidationError::quickScoreNotAchievable(179, 3), "quickScoreNotAchievable(total: 179, darts: 3)"},
        {EngineValidationError::quickScoreNotAchievable(-4, 1), "quickScoreNotAchievable(total: -4, darts: 1)"},
        {EngineValidationError::invalidScoreCorrection("Score must not be negative"),
         "invalidScoreCorrection(reason: \"Score must not be negative\")"},
        {EngineValidationError::invalidScoreCorrection("say \"no\""), "invalidScoreCorrection(reason: \"say \\\"no\\\"\")"},
        {EngineValidationError::matchNotActive(), "matchNotActive"},
        {EngineValidationError::noActivePlayer(), "noActivePlayer"},
        {EngineValidationError::wrongPlayerTurn(), "wrongPlayerTurn"},
        {EngineValidationError::invalidDartHit(), "invalidDartHit"},
        {EngineValidationError::quickScoreOutOfRange(), "quickScoreOutOfRange"},
        {EngineValidationError::quickScoreRequiresDetailedDoubleIn(), "quickScoreRequiresDetailedDoubleIn"},
        {EngineValidationError::quickScoreRequiresDetailedCheckout(), "quickScoreRequiresDetailedCheckout"},
        {EngineValidationError::quickScoreNotSupportedInMode(), "quickScoreNotSupportedInMode"},
        {EngineValidationError::unfinishedVisitBeforeMethodSwitch(), "unfinishedVisitBeforeMethodSwitch"},
        {EngineValidationError::cannotSwitchToInvalidParticipantCount(), "cannotSwitchToInvalidParticipantCount"},
        {EngineValidationError::matchNotFinishedForWinnerReversion(), "matchNotFinishedForWinnerReversion"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.text(), c.text);
        // The exception's own message has to agree with the text form, so a handler that knows
        // only the standard interface sees the same words.
        EXPECT_STREQ(c.error.what(), c.text);
    }
    // Two errors are equal when both the kind and the arguments match. A total of 179 with three
    // darts differs from 179 with two, and two corrections with different reasons differ as well.
    EXPECT_EQ(EngineValidationError::quickScoreNotAchievable(179, 3), EngineValidationError::quickScoreNotAchievable(179, 3));
    EXPECT_FALSE(EngineValidationError::quickScoreNotAchievable(179, 3) ==
                 EngineValidationError::quickScoreNotAchievable(179, 2));
    EXPECT_FALSE(EngineValidationError::matchNotActive() == EngineValidationError::noActivePlayer());
    EXPECT_FALSE(EngineValidationError::invalidScoreCorrection("a") == EngineValidationError::invalidScoreCorrection("b"));
}

// A snapshot read from a file may hold any number. Every counter, score, index and round at
// one end of the range: each mode's darts, quick score and early visit end stop at the end
// instead of wrapping round to the other.
TEST(StoredValues, NumbersAtTheEndsOfTheRangeDoNotWrap)
{
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    // Puts one value into the counters, the rules and every participant, so that no step of the
    // engine starts from an ordinary number. The killer numbers are left alone and are set further
    // down.
    const auto setEverything = [](MatchStateSnapshot& s, std::int64_t value) {
        s.currentRound = value;
        s.currentLegNumber = value;
        s.currentSetNumber = value;
        s.legStartingPlayerIndex = value;
        s.extraSuddenDeathRounds = value;
        s.totalCompletedTurns = value;
        s.scoreAtStartOfVisit = value;
        s.rules.x01LegsToWin = value;
        s.rules.x01SetsToWin = value;
        s.rules.countUpRounds = value;
        s.rules.shanghaiRounds = value;
        for (auto& [id, p] : s.participants) {
            p.score = value;
            p.legsWon = value;
            p.setsWon = value;
            p.killerLives = value;
            // Ann must already be an active killer, so that her hit on Ben's number works on his
            // extreme life count.
            p.isKillerActive = true;
            p.aroundTheClockTarget = value;
            p.turnsCompleted = value;
            p.bestVisitScore = value;
            p.recordedDartsCount = value;
            p.recordedPointsFromDarts = value;
            p.recorded180s = value;
            p.bustsCount = value;
            p.checkoutAttempts = value;
            p.successfulCheckouts = value;
            p.highestCheckout = value;
        }
    };
    for (const auto mode : allCases<GameMode>()) {
        for (const auto value : {high, low}) {
            SCOPED_TRACE(std::string(rawValue(mode)) + " at " + std::to_string(value));
            auto rules = rulesFor(mode);
            // Lets an x01 leg end on any ring, so the run doesn't hinge on a closing double.
            rules.x01OutRule = X01OutRule::straightOut;
            Match match(rules, 2);
            setEverything(match.state, value);
            // Ann owns 20 and hits Ben's 19; Ben's life count is at the end of the range too.
            if (mode == GameMode::killer) {
                // Fixed numbers make the T19 below a hit on Ben in each run. A random draw could
                // turn it into a dart that touches nobody.
                match.player(0).killerTargetNumber = 20;
                match.player(1).killerTargetNumber = 19;
            }
            // Taken before any dart is thrown, so the quick score and the early visit end below
            // start from the same extreme values and not from what the darts left behind.
            const auto start = match.state;

            const auto first = match.throwDart("T19");
            // At the top one more dart must leave the count where it is. At the bottom adding one
            // stays within the range, so there is no limit to test.
            if (value == high) {
                EXPECT_EQ(first.snapshot.participants.at(playerId(0)).recordedDartsCount, high);
            }
            auto visit = first;
            // A first dart may already end the visit, as the bust in x01 does. Further darts would
            // then belong to another player or be refused.
            if (!visit.visitEnded) visit = match.throwDarts({"T20", "T20"});
            ASSERT_TRUE(visit.visitEnded);
            if (value == high) {
                // The turn total, the index in the turn record and the player's own count are each
                // raised at the end of a visit, so each has to stop at the limit separately.
                EXPECT_EQ(match.state.totalCompletedTurns, high);
                EXPECT_EQ(match.state.turns.back().turnIndex, high);
                EXPECT_EQ(match.player(0).turnsCompleted, high);
            }
            if (mode == GameMode::x01 && value == low) {
                // Any points from the lowest score leave it below 0: a bust, not a wrap to a huge score.
                EXPECT_TRUE(first.isBust);
                // The bust puts back the score from the start of the visit, which is the lowest
                // value itself.
                EXPECT_EQ(match.player(0).score, low);
            }
            // The points of the darts are added to a score already at the top, and the total must
            // stay there.
            if (mode == GameMode::countUp && value == high) {
                EXPECT_EQ(match.player(0).score, high);
            }

            // The total is entered once without a dart count and once with three darts. Both must
            // complete a turn, but the darts recorded are checked only where a count was given.
            for (const auto darts : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{3}}) {
                // Some modes refuse a total, so an engine error is an accepted result here. Any
                // other exception still fails the test.
                try {
                    const auto quick = GameRulesEngine::applyQuickScore(60, darts, std::nullopt, start, testTime(50),
                                                                        match.ids);
                    const auto& p = quick.snapshot.participants.at(playerId(0));
                    if (value == high) {
                        EXPECT_EQ(p.turnsCompleted, high);
                    }
                    if (value == high && darts) {
                        EXPECT_EQ(p.recordedDartsCount, high);
                    }
                    if (mode == GameMode::countUp && value == high) {
                        EXPECT_EQ(p.score, high);
                    }
                } catch (const EngineValidationError&) {
                    // cricket, killer and around the clock take no totals
                }
            }

            // An open visit with a single dart gives the manual end something to complete. The
            // dart is put straight into the list, so its points have not been applied to any
            // score.
            auto open = start;
            open.currentVisitDarts = {dart("S1")};
            const auto ended = GameRulesEngine::completeCurrentVisitManually(open, testTime(60), match.ids);
            if (value == high) {
                EXPECT_EQ(ended.snapshot.participants.at(playerId(0)).turnsCompleted, high);
            }
            const auto& record = ended.snapshot.turns.back();
            // Points scored can't be negative. With scores at either end of the range, a wrapped
            // difference between the values before and after the visit would show up here as a
            // negative total.
            EXPECT_GE(record.totalPointsScored, 0);
        }
    }
}

// Fixes both the content and the order: 20 down to 15, then the bull. The marks map sorts upwards
// instead, so code that needs this order has to walk the list.
TEST(Constants, CricketSectorsInTheirFixedOrder)
{
    EXPECT_EQ(std::vector(GameRulesEngine::cricketSectors.begin(), GameRulesEngine::cricketSectors.end()),
              (std::vector<std::int64_t>{20, 19, 18, 17, 16, 15, 25}));
}

} // namespace
} // namespace oxbeam::enginetest
