#pragma once

#include "Models/Date.h"
#include "Models/GameMode.h"
#include "Models/Uuid.h"

#include <optional>

namespace oxbeam {

// One match in a player's performance history.
struct MatchPerformancePoint {
    // The match's id.
    Uuid id;
    // The match's start.
    Date date;
    GameMode gameMode;
    // Absent when the player has no recorded darts in the match.
    std::optional<double> threeDartAverage;
    // Won or shared the win.
    bool won;

    friend bool operator==(const MatchPerformancePoint&, const MatchPerformancePoint&) = default;
};

} // namespace oxbeam
