#pragma once

#include "Models/MatchStateSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace oxbeam {

class DesktopDataStore;

// What the home screen shows of the store: the three counters, the match to continue and
// the newest finished matches. The recent matches are the first ones of the store's
// recentFinishedMatches(), found without copying every finished match: a club's store holds
// years of them and the home screen asks on every change it shows.
struct HomeSummary {
    static constexpr std::size_t recentLimit = 8;

    std::int64_t playerCount = 0;
    // All finished matches, also those beyond the recent ones.
    std::int64_t finishedMatchCount = 0;
    std::int64_t tournamentCount = 0;
    std::optional<MatchStateSnapshot> unfinishedMatch;
    // Into the store's matches: valid until the store next changes.
    std::vector<const MatchStateSnapshot*> recentMatches;

    static HomeSummary of(const DesktopDataStore& store, std::size_t limit = recentLimit);
    // The first `limit` matches of recentFinishedMatches() for this list, in that order.
    static std::vector<const MatchStateSnapshot*> newestFinished(const std::vector<MatchStateSnapshot>& matches,
                                                                 std::size_t limit);
};

} // namespace oxbeam
