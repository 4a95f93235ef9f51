/*
 * Gathers the home screen's numbers and matches from the store in one pass of calls. Recent
 * matches are picked by sorting small time-and-index entries, so no snapshot is copied for them.
 */
#include "Features/Home/HomeSummary.h"

#include "Repositories/DesktopDataStore.h"

#include <algorithm>
#include <tuple>

namespace oxbeam {

std::vector<const MatchStateSnapshot*> HomeSummary::newestFinished(const std::vector<MatchStateSnapshot>& matches,
                                                                   std::size_t limit)
{
    struct Entry {
        Date time;
        std::size_t index;
    };
    std::vector<Entry> finished;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const MatchStateSnapshot& match = matches[i];
        // A finished match without a finish time is ranked by its last update.
        if (match.status == MatchStatus::finished) finished.push_back({match.finishedAt.value_or(match.lastUpdatedAt), i});
    }
    // Newest first; equal times keep the list's order, as the store's stable sort does.
    const auto newer = [](const Entry& a, const Entry& b) {
        // The times are swapped between the sides and the indexes aren't: times 20 and 10 put 20
        // first, while equal times at indexes 3 and 5 put 3 first.
        return std::tie(b.time, a.index) < std::tie(a.time, b.index);
    };
    // With three finished matches and a limit of 8 this is 3, which keeps the sort's middle
    // iterator within the vector.
    const std::size_t kept = std::min(limit, finished.size());
    std::partial_sort(finished.begin(), finished.begin() + static_cast<std::ptrdiff_t>(kept), finished.end(), newer);
    std::vector<const MatchStateSnapshot*> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) result.push_back(&matches[finished[i].index]);
    return result;
}

HomeSummary HomeSummary::of(const DesktopDataStore& store, std::size_t limit)
{
    HomeSummary summary;
    summary.playerCount = static_cast<std::int64_t>(store.players().size());
    summary.tournamentCount = static_cast<std::int64_t>(store.tournaments().size());
    // Counted over all matches, since the recent list stops at the limit.
    summary.finishedMatchCount = static_cast<std::int64_t>(
        std::count_if(store.matches().begin(), store.matches().end(),
                      [](const MatchStateSnapshot& match) { return match.status == MatchStatus::finished; }));
    summary.unfinishedMatch = store.unfinishedMatch();
    summary.recentMatches = newestFinished(store.matches(), limit);
    return summary;
}

} // namespace oxbeam
