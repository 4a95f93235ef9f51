/*
 * Creates a match's first snapshot and carries it forward by returning changed copies, so the
 * caller's snapshot stays as it was. applyDart checks that the match, the dart and the current
 * player allow a throw, then hands copies of the player and the state to the function for the game
 * mode. advanceToNextPlayer passes the turn and finishMatch closes the match. The helpers in
 * detail look up and store participants and wrap a finished state as an outcome. All times and ids
 * come in through parameters, so no clock is read here.
 */
#include "Engine/GameRulesEngine.h"

#include "Engine/GameRulesEngineInternal.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace oxbeam::GameRulesEngine {

using namespace detail;

namespace {

// In killer the score begins equal to the lives, which createInitialSnapshot also sets separately
// in killerLives. The modes under default start from 0.
std::int64_t startingScore(const GameRules& rules)
{
    switch (rules.gameMode) {
    case GameMode::x01: return rules.x01StartingScore;
    case GameMode::killer: return rules.killerStartingLives;
    default: return 0;
    }
}

// Only x01 with double in starts closed; everywhere else the flag is true from the start, so it
// never holds a player back.
bool startsOpened(const GameRules& rules)
{
    return !(rules.gameMode == GameMode::x01 && rules.x01InRule == X01InRule::doubleIn);
}

// Every player's own number: the assigned one, else the next of the shuffled free numbers.
std::vector<std::optional<std::int64_t>> killerNumbers(const std::vector<PlayerProfile>& players,
                                                        const std::map<Uuid, std::int64_t>& assigned,
                                                        RandomSource& random)
{
    // Numbers are reserved for every assignment before any are dealt, so a player early in the
    // list cannot draw one that belongs to a later player.
    std::set<std::int64_t> taken;
    for (const auto& [playerId, number] : assigned) taken.insert(number);
    std::vector<std::int64_t> pool;
    for (std::int64_t number = 1; number <= 20; ++number) {
        if (!taken.contains(number)) pool.push_back(number);
    }
    // The one use of chance in setting up a match. It runs even when every player has an assigned
    // number.
    random.shuffle(pool);

    // Kept parallel to players, as the caller reads it by index. If the second of three players is
    // assigned 7, the pool holds the other 19 numbers; the first player gets pool[0], the second 7
    // and the third pool[1].
    std::vector<std::optional<std::int64_t>> numbers;
    std::size_t next = 0;
    for (const auto& player : players) {
        if (const auto it = assigned.find(player.id); it != assigned.end()) {
            numbers.emplace_back(it->second);
        } else if (next < pool.size()) {
            numbers.emplace_back(pool[next++]);
        } else {
            // The pool has run dry, which takes more than 20 players or numbers; the player stays
            // without one.
            numbers.emplace_back(std::nullopt);
        }
    }
    return numbers;
}

} // namespace

MatchStateSnapshot createInitialSnapshot(const Uuid& matchId, const GameRules& rules,
                                         const std::vector<PlayerProfile>& players,
                                         const std::map<Uuid, std::int64_t>& assignedKillerTargets,
                                         const std::optional<Uuid>& tournamentId,
                                         const std::optional<Uuid>& tournamentMatchId, Date startedAt,
                                         UuidGenerator& ids, RandomSource& random)
{
    const bool killer = rules.gameMode == GameMode::killer;
    // Outside killer this is one empty entry per player, so numbers[i] below is valid in every
    // mode, and the random source is left untouched.
    const auto numbers = killer ? killerNumbers(players, assignedKillerTargets, random)
                                : std::vector<std::optional<std::int64_t>>(players.size());

    // In cricket every sector gets an explicit 0; in the other modes the map stays empty.
    std::map<std::int64_t, std::int64_t> marks;
    if (rules.gameMode == GameMode::cricket) {
        for (auto sector : cricketSectors) marks[sector] = 0;
    }

    std::vector<Uuid> order;
    std::map<Uuid, MatchParticipantState> participants;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& player = players[i];
        order.push_back(player.id);
        // The initializers must follow the order in which the struct declares its fields, so
        // moving a field there means moving it here.
        participants.insert_or_assign(player.id, MatchParticipantState{
                                                     .id = player.id,
                                                     .displayName = player.displayName,
                                                     .colorHex = player.colorHex,
                                                     .orderIndex = static_cast<std::int64_t>(i),
                                                     .availability = PlayerAvailabilityStatus::active,
                                                     .isBot = player.isBot,
                                                     .botDifficulty = player.botDifficulty,
                                                     .score = startingScore(rules),
                                                     .x01HasOpenedDoubleIn = startsOpened(rules),
                                                     .legsWon = 0,
                                                     .setsWon = 0,
                                                     .cricketMarks = marks,
                                                     .killerTargetNumber = numbers[i],
                                                     .killerLives = killer ? rules.killerStartingLives : 0,
                                                     .isKillerActive = false,
                                                     .aroundTheClockTarget = 1,
                                                     .aroundTheClockCompleted = false,
                                                 });
    }

    // Without players the match still starts as in progress but has no current player, and
    // applyDart then refuses with noActivePlayer.
    std::optional<Uuid> firstPlayer;
    if (!players.empty()) firstPlayer = players.front().id;

    // Built before the snapshot, so it takes the first id from the generator and the first turn
    // takes the second.
    GameEventRecord started{
        .id = ids.next(),
        .kind = GameEventKind::matchStarted,
        .playerId = firstPlayer,
        .roundNumber = 1,
        .summary = "Match started (" + std::string(rawValue(rules.gameMode)) + ") with " +
                   std::to_string(players.size()) + " player(s)",
        .timestamp = startedAt,
    };

    // The two start-of-visit values must equal what the first player was given above;
    // advanceToNextPlayer copies them from the participant for later visits.
    return MatchStateSnapshot{
        .id = matchId,
        .rules = rules,
        .orderedPlayerIds = std::move(order),
        .participants = std::move(participants),
        .currentPlayerId = firstPlayer,
        .currentTurnId = ids.next(),
        .currentRound = 1,
        .currentLegNumber = 1,
        .currentSetNumber = 1,
        .legStartingPlayerIndex = 0,
        .extraSuddenDeathRounds = 0,
        .totalCompletedTurns = 0,
        .currentVisitDarts = {},
        .scoreAtStartOfVisit = startingScore(rules),
        .openedDoubleInAtStartOfVisit = startsOpened(rules),
        .status = MatchStatus::inProgress,
        .winnerId = std::nullopt,
        .coWinnerIds = {},
        .turns = {},
        .events = {std::move(started)},
        .startedAt = startedAt,
        .finishedAt = std::nullopt,
        .lastUpdatedAt = startedAt,
        .tournamentId = tournamentId,
        .tournamentMatchId = tournamentMatchId,
    };
}

DartApplicationOutcome applyDart(const DartHit& dart, const MatchStateSnapshot& to, Date timestamp,
                                 UuidGenerator& ids)
{
    // All checks run before the copy is made. A match that is over or paused is reported first,
    // then an invalid dart, then a missing or inactive player.
    if (to.status != MatchStatus::inProgress) throw EngineValidationError::matchNotActive();
    if (!dart.isValid()) throw EngineValidationError::invalidDartHit();
    // A copy, separate from the same player's entry in working. Changes to it reach the match only
    // once it is written back, which is what store does.
    MatchParticipantState player = activeCurrentParticipant(to);

    MatchStateSnapshot working = to;
    working.lastUpdatedAt = timestamp;

    switch (to.rules.gameMode) {
    case GameMode::x01: return applyX01Dart(dart, std::move(player), std::move(working), timestamp, ids);
    case GameMode::cricket: return applyCricketDart(dart, std::move(player), std::move(working), timestamp, ids);
    case GameMode::killer: return applyKillerDart(dart, std::move(player), std::move(working), timestamp, ids);
    case GameMode::aroundTheClock:
        return applyAroundTheClockDart(dart, std::move(player), std::move(working), timestamp, ids);
    case GameMode::countUp: return applyCountUpDart(dart, std::move(player), std::move(working), timestamp, ids);
    case GameMode::shanghai: return applyShanghaiDart(dart, std::move(player), std::move(working), timestamp, ids);
    }
    // Unreachable for a known mode; an unknown stored value is refused rather than guessed.
    throw EngineValidationError::matchNotActive();
}

// Closes the current visit and opens one for the next active player in turn order. If there is
// none, the match is paused with no current player. The visit's darts are cleared and a new turn
// id is drawn in either case.
MatchStateSnapshot advanceToNextPlayer(MatchStateSnapshot s, Date timestamp, UuidGenerator& ids)
{
    s.currentVisitDarts.clear();
    s.currentTurnId = ids.next();
    s.lastUpdatedAt = timestamp;

    const auto& order = s.orderedPlayerIds;
    // Must come before the search, since n would be 0 there. Unlike the pause at the end, this one
    // records no event.
    if (order.empty()) {
        s.status = MatchStatus::paused;
        s.currentPlayerId.reset();
        return s;
    }

    const auto n = static_cast<std::int64_t>(order.size());
    // -1 stands for no current player in the order; the search then begins at index 0, because u +
    // 1 is 0.
    std::int64_t u = -1;
    if (s.currentPlayerId) {
        const auto it = std::find(order.begin(), order.end(), *s.currentPlayerId);
        if (it != order.end()) u = it - order.begin();
    }

    // Running k up to n tries the current player last, so a sole active player gets the next turn
    // as well. With four players and u = 2 the indexes tried are 3, 0, 1 and 2.
    for (std::int64_t k = 1; k <= n; ++k) {
        const auto& candidate = order[static_cast<std::size_t>(flooredModulo(u + k, n))];
        const auto entry = s.participants.find(candidate);
        if (entry == s.participants.end() || entry->second.availability != PlayerAvailabilityStatus::active) continue;
        // Passing the end of the order starts a new round; coming back to oneself does too.
        if (u >= 0 && u + k >= n) add(s.currentRound, 1);
        s.currentPlayerId = candidate;
        // Taken from the new player, because the old values describe the visit that just ended.
        s.scoreAtStartOfVisit = entry->second.score;
        s.openedDoubleInAtStartOfVisit = entry->second.x01HasOpenedDoubleIn;
        return s;
    }

    // Nobody is active. The round stays as it was, and with the current player cleared a later
    // call searches from the start of the order.
    s.status = MatchStatus::paused;
    s.currentPlayerId.reset();
    appendEvent(s, GameEventKind::matchPaused, std::nullopt, "Match paused: no active players available", timestamp,
                ids);
    return s;
}

// Sets the result as given and does not check it against the scores. The current player and turn
// id stay as they were.
MatchStateSnapshot finishMatch(MatchStateSnapshot s, const std::optional<Uuid>& winnerId,
                               const std::vector<Uuid>& coWinnerIds, Date timestamp, UuidGenerator& ids)
{
    s.status = MatchStatus::finished;
    s.winnerId = winnerId;
    s.coWinnerIds = coWinnerIds;
    s.currentVisitDarts.clear();
    s.finishedAt = timestamp;
    s.lastUpdatedAt = timestamp;

    // Remains in the summary when there is no winner id or it matches no participant. Co-winners
    // are stored but not named in the text.
    std::string winnerName = "Winner";
    if (winnerId) {
        if (const auto it = s.participants.find(*winnerId); it != s.participants.end()) {
            winnerName = it->second.displayName;
        }
    }
    appendEvent(s, GameEventKind::matchFinished, winnerId, "Match finished. Winner: " + winnerName, timestamp, ids);
    return s;
}

// Gives callers outside detail access to the step that either completes the match or passes the
// turn.
MatchStateSnapshot endFixedRoundVisit(MatchStateSnapshot snapshot, Date timestamp, UuidGenerator& ids)
{
    return detail::evaluateFixedRoundCompletionOrAdvance(std::move(snapshot), timestamp, ids);
}

// Works by arithmetic alone. 57 is T19, so it finishes under master out and straight out but not
// double out; 25 finishes only under straight out.
bool isOneDartFinishPossible(std::int64_t score, X01OutRule outRule)
{
    // Needed because 0 and negative even numbers would pass the double test below.
    if (score < 1) return false;
    const bool bullseye = score == 50;
    const bool doubleScore = score % 2 == 0 && score <= 40;
    const bool tripleScore = score % 3 == 0 && score <= 60;
    switch (outRule) {
    case X01OutRule::doubleOut: return bullseye || doubleScore;
    case X01OutRule::masterOut: return bullseye || doubleScore || tripleScore;
    case X01OutRule::straightOut: return score <= 20 || score == 25 || bullseye || doubleScore || tripleScore;
    }
    return false;
}

// Round 0 gives 1 and round 21 gives 20. The bot's aim uses this too.
std::int64_t shanghaiTarget(std::int64_t round)
{
    return std::clamp<std::int64_t>(round, 1, 20);
}

namespace detail {

// C++ gives the remainder the sign of the dividend: -1 % 4 is -1, which becomes 3 here. n must be
// positive.
std::int64_t flooredModulo(std::int64_t a, std::int64_t n)
{
    const auto r = a % n;
    return r < 0 ? r + n : r;
}

// No current id, an id without a participant and an inactive player all raise the same error. The
// reference points into the snapshot, so it must not outlive it.
const MatchParticipantState& activeCurrentParticipant(const MatchStateSnapshot& snapshot)
{
    if (snapshot.currentPlayerId) {
        const auto current = snapshot.participants.find(*snapshot.currentPlayerId);
        if (current != snapshot.participants.end() && current->second.availability == PlayerAvailabilityStatus::active) {
            return current->second;
        }
    }
    throw EngineValidationError::noActivePlayer();
}

// Replaces the whole entry under the participant's own id, or adds it if there is none.
void store(MatchStateSnapshot& snapshot, const MatchParticipantState& participant)
{
    snapshot.participants.insert_or_assign(participant.id, participant);
}

DartApplicationOutcome openVisitOutcome(MatchStateSnapshot snapshot, const MatchParticipantState& player,
                                        std::string summary, Date timestamp, UuidGenerator& ids)
{
    // The event must be added before the snapshot is moved into the outcome. The summary is passed
    // without a move because the outcome needs it as well.
    appendEvent(snapshot, GameEventKind::dartRecorded, player.id, summary, timestamp, ids);
    return DartApplicationOutcome{
        .snapshot = std::move(snapshot),
        .visitEnded = false,
        .isBust = false,
        .isWin = false,
        .eventSummary = std::move(summary),
    };
}

DartApplicationOutcome closedVisitOutcome(MatchStateSnapshot snapshot, std::string summary, bool isBust)
{
    // Read before the snapshot is moved from below. Deriving the win from the status keeps the two
    // from disagreeing, and no event is added here, unlike in openVisitOutcome.
    const bool won = snapshot.status == MatchStatus::finished;
    return DartApplicationOutcome{
        .snapshot = std::move(snapshot),
        .visitEnded = true,
        .isBust = isBust,
        .isWin = won,
        .eventSummary = std::move(summary),
    };
}

} // namespace detail

} // namespace oxbeam::GameRulesEngine
