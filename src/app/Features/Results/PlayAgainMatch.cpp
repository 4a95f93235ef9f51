/*
 * Turns a finished match into the starting snapshot of a new one. The player list is rebuilt
 * first, in the order of orderedPlayerIds, and then goes to the rules engine together with the
 * finished match's rules. Nothing is stored here; the id, the time and both generators come from
 * the caller.
 */
#include "Features/Results/PlayAgainMatch.h"

#include "Engine/GameRulesEngine.h"

#include <algorithm>

namespace oxbeam {

std::vector<PlayerProfile> playAgainPlayers(const MatchStateSnapshot& finished,
                                            const std::vector<PlayerProfile>& storedPlayers, Date now)
{
    std::vector<PlayerProfile> players;
    players.reserve(finished.orderedPlayerIds.size());
    for (const Uuid& id : finished.orderedPlayerIds) {
        const auto stored = std::find_if(storedPlayers.begin(), storedPlayers.end(),
                                         [&id](const PlayerProfile& p) { return p.id == id; });
        // A stored profile wins over the match's record, so a player renamed since then appears
        // under the current name.
        if (stored != storedPlayers.end()) {
            players.push_back(*stored);
            continue;
        }
        const auto participant = finished.participants.find(id);
        // An id found in neither place is skipped, so the result can be shorter than
        // orderedPlayerIds, even empty.
        if (participant == finished.participants.end()) continue;
        const MatchParticipantState& p = participant->second;
        players.push_back(PlayerProfile{.id = id,
                                        .displayName = p.displayName,
                                        .colorHex = p.colorHex,
                                        .avatarInitials = std::nullopt,
                                        .isBot = p.isBot,
                                        .botDifficulty = p.botDifficulty,
                                        .createdAt = now});
    }
    return players;
}

MatchStateSnapshot playAgainMatch(const MatchStateSnapshot& finished, const std::vector<PlayerProfile>& storedPlayers,
                                  const Uuid& matchId, Date now, UuidGenerator& ids, RandomSource& random)
{
    return GameRulesEngine::createInitialSnapshot(matchId, finished.rules, playAgainPlayers(finished, storedPlayers, now),
                                                  {}, std::nullopt, std::nullopt, now, ids, random);
}

} // namespace oxbeam
