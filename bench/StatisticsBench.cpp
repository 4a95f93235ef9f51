// One player's statistics over a growing store of finished 501 matches. The cost grows
// linearly with the number of matches: items_per_second (matches per second) stays level.
// A stored match of this size takes about 13 KB, so past a few thousand matches the store
// no longer fits in the processor cache and the rate drops to a lower, again level, one.

#include "Domain/StatisticsCalculator.h"
#include "Engine/GameRulesEngine.h"
#include "Models/GameRules.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace oxbeam;

PlayerProfile player(const Uuid& id)
{
    return PlayerProfile{.id = id,
                         .displayName = "Player",
                         .colorHex = "#35C681",
                         .avatarInitials = std::nullopt,
                         .isBot = false,
                         .botDifficulty = BotDifficulty::club,
                         .createdAt = Date{}};
}

// 501 double out: the first player scores 60 a visit, then T19 and D12; the other throws
// three 1s a visit. Sixteen visits and 47 darts, played through the engine.
MatchStateSnapshot playedMatch(const Uuid& first, const Uuid& second, UuidGenerator& ids)
{
    const GameRules rules(GameMode::x01, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1,
                          CricketVariant::standard, 3, KillerActivationRule::double_, KillerDamageRule::onePerHit,
                          KillerSelfHitRule::ignore, false, AroundTheClockHitRule::any, 10,
                          CountUpTieBreakRule::sharedWin, 7, false);
    SeededRandomSource random(1);
    Date now{std::chrono::seconds{1'700'000'000}};
    auto match = GameRulesEngine::createInitialSnapshot(ids.next(), rules, {player(first), player(second)}, {},
                                                        std::nullopt, std::nullopt, now, ids, random);
    const auto throwDart = [&](std::int64_t sector, DartMultiplier multiplier) {
        now += std::chrono::seconds{3};
        match = GameRulesEngine::applyDart(DartHit{ids.next(), sector, multiplier}, match, now, ids).snapshot;
    };
    for (int visit = 0; visit < 7; ++visit) {
        for (int i = 0; i < 3; ++i) throwDart(20, DartMultiplier::single);
        for (int i = 0; i < 3; ++i) throwDart(1, DartMultiplier::single);
    }
    throwDart(19, DartMultiplier::triple);
    throwDart(12, DartMultiplier::double_);
    return match;
}

void BM_ComputeStatistics(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    SequentialUuidGenerator ids(1);
    const Uuid first = ids.next();
    const Uuid second = ids.next();
    const MatchStateSnapshot played = playedMatch(first, second, ids);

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
