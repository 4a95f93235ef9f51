// One player's statistics over a growing store of finished 501 matches. The cost grows
// linearly with the number of matches: items_per_second (matches per second) stays level.
// A stored match of this size takes about 13 KB, so past a few thousand matches the store
// no longer fits in the processor cache and the rate drops to a lower, again level, one.

#include "Domain/StatisticsCalculator.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include "PlayedMatch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using namespace oxbeam;

void BM_ComputeStatistics(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    SequentialUuidGenerator ids(1);
    const Uuid first = ids.next();
    const Uuid second = ids.next();
    const MatchStateSnapshot played = bench::playedMatch(bench::player(first), bench::player(second), ids);

    // Copies with their own ids, stored in an order unlike their start times.
    std::vector<std::int64_t> offsets(count);
    for (std::size_t i = 0; i < count; ++i) offsets[i] = static_cast<std::int64_t>(i) * 600;
    SeededRandomSource random(42);
    random.shuffle(offsets);
    std::vector<MatchStateSnapshot> matches;
    matches.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        MatchStateSnapshot copy = played;
        copy.id = ids.next();
        copy.startedAt += std::chrono::seconds{offsets[i]};
        matches.push_back(std::move(copy));
    }

    for (auto _ : state) {
        auto stats = StatisticsCalculator::computeStatistics(first, matches);
        benchmark::DoNotOptimize(stats);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ComputeStatistics)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace
