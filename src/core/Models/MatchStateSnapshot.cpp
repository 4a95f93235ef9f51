#include "Models/MatchStateSnapshot.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace oxbeam {

std::optional<MatchParticipantState> MatchStateSnapshot::currentPlayer() const
{
    if (!currentPlayerId) return std::nullopt;
    const auto found = participants.find(*currentPlayerId);
    if (found == participants.end()) return std::nullopt;
    return found->second;
}

std::optional<MatchParticipantState> MatchStateSnapshot::nextActivePlayer() const
{
    if (!currentPlayerId || orderedPlayerIds.size() < 2) return std::nullopt;
    const auto current = std::find(orderedPlayerIds.begin(), orderedPlayerIds.end(), *currentPlayerId);
    if (current == orderedPlayerIds.end()) return std::nullopt;

    const std::size_t count = orderedPlayerIds.size();
    const auto start = static_cast<std::size_t>(current - orderedPlayerIds.begin());
    // The current position itself is never looked at, even when it is the only active one.
    for (std::size_t step = 1; step < count; ++step) {
        const auto found = participants.find(orderedPlayerIds[(start + step) % count]);
        if (found != participants.end() && found->second.availability == PlayerAvailabilityStatus::active) {
            return found->second;
        }
    }
    return std::nullopt;
}

double MatchStateSnapshot::durationSeconds() const
{
    // Subtracting in floating point: two far-apart dates from a file must not overflow.
    const auto secondsSinceEpoch = [](Date date) {
        return std::chrono::duration<double>(date.time_since_epoch()).count();
    };
    const double seconds = secondsSinceEpoch(finishedAt.value_or(lastUpdatedAt)) - secondsSinceEpoch(startedAt);
    return seconds > 0 ? seconds : 0.0;
}

} // namespace oxbeam
