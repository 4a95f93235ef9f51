// The JSON form of one finished best-of-three x01 match, a typical stored record: building
// the JSON value, reading it back from text, and writing the text.

#include "../tests/core/Repositories/PlayedMatches.h"
#include "Models/IsoDate.h"
#include "Models/JsonRecords.h"

#include <benchmark/benchmark.h>

namespace oxbeam {
namespace {

const MatchStateSnapshot& sampleMatch()
{
    // Built on the first call and then shared; the benchmarks call this before their timed loops,
    // so playing the match is not measured.
    static const MatchStateSnapshot match = [] {
        SeededRandomSource random(2024);
        SequentialUuidGenerator ids(1);
        const auto players = played::clubPlayers(ids, *isoDateFromString("2021-01-01T12:00:00Z"));
        return played::finishedMatch(players, 2, *isoDateFromString("2024-02-29T19:00:00Z"), random, ids);
    }();
    return match;
}

void BM_EncodeMatch(benchmark::State& state)
{
    const auto& match = sampleMatch();
    for (auto _ : state) benchmark::DoNotOptimize(toJson(match));
    state.counters["turns"] = static_cast<double>(match.turns.size());
    state.counters["events"] = static_cast<double>(match.events.size());
    // The counters are set after the loop, so this extra encoding is not timed. Dividing by 1e3
    // makes a KB 1000 bytes.
    state.counters["textKB"] = static_cast<double>(writeJsonText(toJson(match)).size()) / 1e3;
}
BENCHMARK(BM_EncodeMatch);

void BM_ParseAndDecodeMatch(benchmark::State& state)
{
    // Made once, outside the loop, which leaves only parsing and decoding in the timing.
    const std::string text = writeJsonText(toJson(sampleMatch()));
    for (auto _ : state) benchmark::DoNotOptimize(decodeJsonText<MatchStateSnapshot>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndDecodeMatch);

void BM_WriteMatchText(benchmark::State& state)
{
    const auto& match = sampleMatch();
    // Covers toJson as well as the writing, so the difference from BM_EncodeMatch is roughly what
    // the text costs.
    for (auto _ : state) benchmark::DoNotOptimize(writeJsonText(toJson(match)));
}
BENCHMARK(BM_WriteMatchText);

} // namespace
} // namespace oxbeam
