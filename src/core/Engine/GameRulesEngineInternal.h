#pragma once

// Shared steps of the engine's mode rules. Private to src/core/Engine: nothing outside the
// engine includes this header.

#include "Engine/DartApplicationOutcome.h"
#include "Engine/MatchLog.h"
#include "Models/DartHit.h"
#include "Models/Date.h"
#include "Models/GameEventKind.h"
#include "Models/MatchParticipantState.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/SaturatingMath.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace oxbeam::GameRulesEngine::detail {

// The mode rules. Each gets a copy of the current participant and a working copy of the
// snapshot (already stamped with the timestamp) and never fails.
DartApplicationOutcome applyX01Dart(const DartHit& dart, MatchParticipantState player, MatchStateSnapshot snapshot,
                                    Date timestamp, UuidGenerator& ids);
DartApplicationOutcome applyCricketDart(const DartHit& dart, MatchParticipantState player,
                                        MatchStateSnapshot snapshot, Date timestamp, UuidGenerator& ids);
DartApplicationOutcome applyKillerDart(const DartHit& dart, MatchParticipantState player,
                                       MatchStateSnapshot snapshot, Date timestamp, UuidGenerator& ids);
DartApplicationOutcome applyAroundTheClockDart(const DartHit& dart, MatchParticipantState player,
                                               MatchStateSnapshot snapshot, Date timestamp, UuidGenerator& ids);
DartApplicationOutcome applyCountUpDart(const DartHit& dart, MatchParticipantState player,
                                        MatchStateSnapshot snapshot, Date timestamp, UuidGenerator& ids);
DartApplicationOutcome applyShanghaiDart(const DartHit& dart, MatchParticipantState player,
                                         MatchStateSnapshot snapshot, Date timestamp, UuidGenerator& ids);

// A won leg: finishes the match or starts the next leg with the next starting player.
MatchStateSnapshot resolveX01LegWin(MatchStateSnapshot snapshot, const Uuid& legWinnerId, Date timestamp,
                                    UuidGenerator& ids);
// After a visit in count up and shanghai: passes the turn, or ends the match once every
// contender has played all rounds.
MatchStateSnapshot evaluateFixedRoundCompletionOrAdvance(MatchStateSnapshot snapshot, Date timestamp,
                                                         UuidGenerator& ids);

// a mod n in [0, n) for n > 0, also for negative a.
std::int64_t flooredModulo(std::int64_t a, std::int64_t n);

// The participant whose visit is open; throws noActivePlayer when there is none or he is
// not active.
const MatchParticipantState& activeCurrentParticipant(const MatchStateSnapshot& snapshot);

void store(MatchStateSnapshot& snapshot, const MatchParticipantState& participant);

// The ids of the throwing order whose participant passes keep(id, participant), in that order.
// An id listed twice counts once; an id without a participant is left out.
template <class Keep>
std::vector<Uuid> participantsInOrder(const MatchStateSnapshot& snapshot, Keep&& keep)
{
    std::vector<Uuid> result;
    std::set<Uuid> seen;
    for (const auto& playerId : snapshot.orderedPlayerIds) {
        const auto entry = snapshot.participants.find(playerId);
        if (entry == snapshot.participants.end() || !keep(playerId, entry->second)) continue;
        if (seen.insert(playerId).second) result.push_back(playerId);
    }
    return result;
}

// A dart that leaves the visit open: its dartRecorded event and the outcome.
DartApplicationOutcome openVisitOutcome(MatchStateSnapshot snapshot, const MatchParticipantState& player,
                                        std::string summary, Date timestamp, UuidGenerator& ids);

// A closed visit: isWin follows the resulting status.
DartApplicationOutcome closedVisitOutcome(MatchStateSnapshot snapshot, std::string summary, bool isBust);

} // namespace oxbeam::GameRulesEngine::detail
