/*
 * Picks the board number to mark from a match state, and turns a press on the number grid into a
 * dart. Both results depend on the arguments alone.
 */
#include "Features/LiveMatch/LiveMatchTargets.h"

#include <algorithm>
#include <limits>

namespace oxbeam {

namespace {

// The board takes an int; a number from a file beyond that range names no wedge anyway.
std::optional<int> asSector(std::int64_t value)
{
    // Checked before the cast, which would otherwise cut a large number down to a real wedge:
    // 4294967316 would become 20.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<int> highlightedTargetSector(const MatchStateSnapshot& match)
{
    switch (match.rules.gameMode) {
    // Round 7 marks 7, and round 23 still marks 20.
    case GameMode::shanghai: return asSector(std::min<std::int64_t>(match.currentRound, 20));
    case GameMode::aroundTheClock: {
        const std::optional<MatchParticipantState> current = match.currentPlayer();
        if (!current) return std::nullopt;
        return asSector(current->aroundTheClockTarget);
    }
    case GameMode::x01:
    case GameMode::cricket:
    case GameMode::killer:
    case GameMode::countUp: return std::nullopt;
    }
    return std::nullopt;
}

DartHit gridDart(const Uuid& id, std::int64_t sector, DartMultiplier chosen)
{
    // Only the bull is treated apart; any other sector is passed on unchecked with the chosen
    // multiplier.
    if (sector == 25) {
        return DartHit{id, 25, chosen == DartMultiplier::double_ ? DartMultiplier::double_ : DartMultiplier::single};
    }
    return DartHit{id, sector, chosen};
}

} // namespace oxbeam
