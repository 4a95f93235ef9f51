#pragma once

#include "Models/Clock.h"
#include "Models/GameRules.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/TournamentFormat.h"
#include "Models/TournamentMatchRecord.h"
#include "Models/TournamentRecord.h"
#include "Models/TournamentSeedingMode.h"
#include "Models/TournamentStanding.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"

#include <optional>
#include <string>
#include <vector>

// Builds and advances tournaments as values. Nothing here is stored; the caller keeps the
// returned tournament.
namespace oxbeam::TournamentEngine {

// A new tournament seeded from the participants. Random seeding, and every randomized
// bracket, shuffles them first; otherwise the given order is the seed order. A name that is
// blank becomes "Tournament"; any other name is kept exactly as given. Fewer than two
// participants give a tournament without matches.
TournamentRecord createTournament(const std::string& name, TournamentFormat format,
                                  TournamentSeedingMode seedingMode, const GameRules& rules,
                                  const std::vector<PlayerProfile>& participants,
                                  const Clock& clock = Clock::system(),
                                  RandomSource& random = RandomSource::system(),
                                  UuidGenerator& ids = UuidGenerator::system());

// A knockout bracket over the smallest power of two that holds everybody, first round by
// the standard seed pairs, so the best seeds get the byes. Byes are decided at once and
// their player already stands in the next round. All rounds, round by round.
std::vector<TournamentMatchRecord> generateSingleEliminationMatches(const std::vector<Uuid>& seededIds,
                                                                    UuidGenerator& ids = UuidGenerator::system());

// Everybody against everybody once, by the circle method; with an odd number one player
// sits out each round.
std::vector<TournamentMatchRecord> generateRoundRobinMatches(const std::vector<Uuid>& seededIds,
                                                             UuidGenerator& ids = UuidGenerator::system());

// Enters a result: the pairing's winner and played match, the winner into the next bracket
// pairing, and the tournament's winner (a bracket's final, or the top of a round robin once
// every pairing is decided). An unknown pairing leaves the tournament as it is. Recording a
// pairing again replaces its result; pairings further on keep theirs.
TournamentRecord recordMatchCompletion(const TournamentRecord& tournament, const Uuid& tournamentMatchId,
                                       const Uuid& winnerId, const std::optional<Uuid>& linkedMatchId);

// The table, best first: points, then wins, then the better seed. Byes do not count.
std::vector<TournamentStanding> computeStandings(const TournamentRecord& tournament);

} // namespace oxbeam::TournamentEngine
