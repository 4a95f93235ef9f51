#pragma once

#include "Models/Uuid.h"

#include <cstdint>

namespace oxbeam {

// One row of a tournament's table; computed on demand, never stored.
struct TournamentStanding {
    // Equal to playerId.
    Uuid id;
    Uuid playerId;
    // Decided pairings the player took part in.
    std::int64_t played;
    std::int64_t wins;
    std::int64_t losses;
    std::int64_t points;
    // From 1.
    std::int64_t seed;

    friend bool operator==(const TournamentStanding&, const TournamentStanding&) = default;
};

} // namespace oxbeam
