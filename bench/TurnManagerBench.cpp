// Whole bot-against-bot matches of each mode, every dart recorded through the turn manager
// with its undo entry and persist call, as the live match screen does.

#include "Engine/BotThrowGenerator.h"
#include "Engine/GameRulesEngine.h"
#include "Models/PlayerProfile.h"
#include "TurnManager/TurnManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace oxbeam;

// Only the mode varies between the benchmark's runs; the other arguments stay the same, whether or
// not a given mode makes use of them.
GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::any, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 8, CountUpTieBreakRule::sharedWin, 7, false);
}

std::vector<PlayerProfile> bots()
{
    std::vector<PlayerProfile> players;
    const BotDifficulty difficulties[] = {BotDifficulty::club, BotDifficulty::pro};
    for (int i = 0; i < 2; ++i) {
        Uuid id;
        id.bytes[0] = 0xB0;
        // The last byte, 1 or 2, keeps the two ids apart.
        id.bytes[15] = static_cast<std::uint8_t>(i + 1);
        players.push_back(PlayerProfile{.id = id,
                                        .displayName = "Bot " + std::to_string(i + 1),
                                        .colorHex = "#FF9500",
                                        .isBot = true,
                                        .botDifficulty = difficulties[i],
                                        .createdAt = Date{}});
    }
    return players;
}

// A match stops here at the latest, so a run cannot hang on a match that never ends.
constexpr int maxDartsPerMatch = 5'000;

// Each iteration builds a turn manager and plays one match to its end or to the dart cap. The
// setup and the bots' choice of darts are inside the timed loop, so they count towards the
// reported time.
void playMatches(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    const auto rules = rulesFor(mode);
    const auto players = bots();
    // Made once for all iterations: the sequence runs on from match to match instead of replaying
    // the first one, while the fixed seed makes it start the same on every run.
    SeededRandomSource random(17);
    SequentialUuidGenerator ids(1);
    FixedClock clock;
    std::int64_t matches = 0;
    std::int64_t darts = 0;
    std::int64_t unfinished = 0;
    std::int64_t persisted = 0;

    for (auto _ : state) {
        // Every match starts at the same time and moves on one second per dart.
        Date now{std::chrono::seconds{1'700'000'000}};
        TurnManager manager(
            GameRulesEngine::createInitialSnapshot(ids.next(), rules, players, {}, std::nullopt, std::nullopt, now,
                                                   ids, random),
            [&persisted](const MatchStateSnapshot&) { ++persisted; }, clock, ids);
        int thrown = 0;
        while (manager.state().status == MatchStatus::inProgress && thrown < maxDartsPerMatch) {
            now += std::chrono::seconds{1};
            manager.recordDart(BotThrowGenerator::nextDart(manager.state(), random, ids), ids.next(), now);
            ++thrown;
        }
        // Counts a match that left the loop without finishing, at the dart cap for instance. A
        // nonzero counter means darts/match includes such games.
        if (manager.state().status != MatchStatus::finished) ++unfinished;
        darts += thrown;
        ++matches;
        benchmark::DoNotOptimize(manager.state().winnerId);
    }

    state.SetLabel(std::string(rawValue(mode)));
    state.SetItemsProcessed(matches);
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    // An average: matches of 40, 50 and 60 darts give 150 / 3 = 50.
    state.counters["darts/match"] = static_cast<double>(darts) / static_cast<double>(matches);
    state.counters["unfinished"] = static_cast<double>(unfinished);
    benchmark::DoNotOptimize(persisted);
}

// The arguments 0 to 5, both included, are cast to GameMode in playMatches, so the range has to
// follow the enum's values.
BENCHMARK(playMatches)
    ->ArgName("mode")
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond);

} // namespace
