#pragma once

#include "Models/Date.h"
#include "Models/GameRules.h"
#include "Models/TournamentFormat.h"
#include "Models/TournamentMatchRecord.h"
#include "Models/TournamentSeedingMode.h"
#include "Models/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace oxbeam {

// A tournament with all its pairings. Its matches carry its id as tournamentId.
struct TournamentRecord {
    Uuid id;
    std::string name;
    TournamentFormat format;
    TournamentSeedingMode seedingMode;
    // Every match of the tournament is played with these.
    GameRules rules;
    // Seed order, seed 1 first.
    std::vector<Uuid> participantIds;
    // Round by round, each round in match-number order.
    std::vector<TournamentMatchRecord> matches;
    std::optional<Uuid> winnerId;
    Date createdAt;

    // Decided by the winner alone, whatever state the pairings are in.
    bool isCompleted() const { return winnerId.has_value(); }

    friend bool operator==(const TournamentRecord&, const TournamentRecord&) = default;
};

} // namespace oxbeam
