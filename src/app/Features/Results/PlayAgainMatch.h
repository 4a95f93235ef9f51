#pragma once

#include "Models/Date.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"

#include <vector>

namespace oxbeam {

// The players of a rematch, in the finished match's throwing order: each stored player,
// else one rebuilt from the match's own record of him (same id, name, colour and bot
// strength; it is handed to the engine only, never stored); ids known to neither are left out.
std::vector<PlayerProfile> playAgainPlayers(const MatchStateSnapshot& finished,
                                            const std::vector<PlayerProfile>& storedPlayers, Date now);

// A new match with the same players, order and rules: a fresh id, fresh killer numbers and
// no tournament link, started `now`.
MatchStateSnapshot playAgainMatch(const MatchStateSnapshot& finished, const std::vector<PlayerProfile>& storedPlayers,
                                  const Uuid& matchId, Date now, UuidGenerator& ids, RandomSource& random);

} // namespace oxbeam
