#pragma once

#include "Engine/DartApplicationOutcome.h"
#include "Engine/EngineValidationError.h"
#include "Models/DartHit.h"
#include "Models/Date.h"
#include "Models/GameRules.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"
#include "Models/X01OutRule.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The rules of the six game modes as pure functions: a snapshot in, a new snapshot (or an
// outcome carrying one) out. The argument is never changed (the steps that take it by value
// let a caller move in a working copy it no longer needs); a refused operation throws an
// EngineValidationError before anything is produced. The engine never reads the clock: every
// time it writes is the timestamp it was given. Fresh ids come from `ids`, the killer number
// shuffle from `random`.
namespace oxbeam::GameRulesEngine {

// The cricket numbers in their fixed order (25 is the bull): the order of the marks, of the
// win test, of the bot's targets and of the marks table's columns.
inline constexpr std::array<std::int64_t, 7> cricketSectors{20, 19, 18, 17, 16, 15, 25};

// A new match in progress with the players in throwing order. In killer every player gets
// an own number: the assigned one, else one of 1 to 20 not assigned to anybody, drawn at
// random while any is left. Checks nothing (player limits are the callers' concern).
MatchStateSnapshot createInitialSnapshot(const Uuid& matchId, const GameRules& rules,
                                         const std::vector<PlayerProfile>& players,
                                         const std::map<Uuid, std::int64_t>& assignedKillerTargets,
                                         const std::optional<Uuid>& tournamentId,
                                         const std::optional<Uuid>& tournamentMatchId, Date startedAt,
                                         UuidGenerator& ids = UuidGenerator::system(),
                                         RandomSource& random = RandomSource::system());

// One dart of the current participant. Throws matchNotActive, invalidDartHit or
// noActivePlayer, checked in that order.
DartApplicationOutcome applyDart(const DartHit& dart, const MatchStateSnapshot& to, Date timestamp,
                                 UuidGenerator& ids = UuidGenerator::system());

// A whole visit entered as a total (x01, count up and shanghai). dartsUsed absent counts as
// three darts for the checks and leaves the dart counters alone.
DartApplicationOutcome applyQuickScore(std::int64_t total, std::optional<std::int64_t> dartsUsed,
                                       const std::optional<Uuid>& expectedPlayerId, const MatchStateSnapshot& to,
                                       Date timestamp, UuidGenerator& ids = UuidGenerator::system());

// Ends the open visit after fewer than three darts (none included), in any mode.
DartApplicationOutcome completeCurrentVisitManually(const MatchStateSnapshot& to, Date timestamp,
                                                    UuidGenerator& ids = UuidGenerator::system());

// Passes the turn to the next active participant in throwing order (the current one again
// when he is the only one), with a fresh visit; pauses the match when nobody is active.
MatchStateSnapshot advanceToNextPlayer(MatchStateSnapshot snapshot, Date timestamp,
                                       UuidGenerator& ids = UuidGenerator::system());

// The end of a visit in count up and shanghai: passes the turn, or ends the match once every
// contender has played all rounds. Public for the turn manager, whose skipped visit ends the
// same way.
MatchStateSnapshot endFixedRoundVisit(MatchStateSnapshot snapshot, Date timestamp,
                                      UuidGenerator& ids = UuidGenerator::system());

// Ends the match with the given winner and co-winners and one "Match finished" event.
MatchStateSnapshot finishMatch(MatchStateSnapshot snapshot, const std::optional<Uuid>& winnerId,
                               const std::vector<Uuid>& coWinnerIds, Date timestamp,
                               UuidGenerator& ids = UuidGenerator::system());

// Killer's survivors: the participants in throwing order that are neither withdrawn nor
// eliminated (paused ones included); an id listed twice counts once. One survivor wins.
std::vector<Uuid> killerSurvivors(const MatchStateSnapshot& snapshot);

// Shanghai's number in a round: the round, kept within 1 to 20 (a stored round may be 0 or
// less, or beyond 20).
std::int64_t shanghaiTarget(std::int64_t round);

// Whether one dart allowed by the out rule can score exactly `score`.
bool isOneDartFinishPossible(std::int64_t score, X01OutRule outRule);

} // namespace oxbeam::GameRulesEngine
