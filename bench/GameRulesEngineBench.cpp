// Whole matches of every mode played dart by dart through applyDart; reports darts per
// second so later changes to the engine (or to the records it copies) can be compared.
// Every dart copies the snapshot with its growing turn and event lists, as the engine does
// in play.

#include "Engine/GameRulesEngine.h"
#include "Models/GameRules.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace oxbeam;

// All modes are played by the same four people, so darts_per_match counts the throws of the whole
// table and not of one player.
constexpr int kPlayers = 4;
constexpr int kDartLimit = 5000;  // a safety stop; every scripted match ends long before

// One rule set serves all modes and only the mode varies. The arguments are positional, and
// Thrower counts on some of them: x01() finishes on a double, and killer() activates with one.
GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 3, 1, CricketVariant::standard,
                     3, KillerActivationRule::double_, KillerDamageRule::onePerHit, KillerSelfHitRule::loseLife, true,
                     AroundTheClockHitRule::any, 10, CountUpTieBreakRule::suddenDeathExtraRound, 7, true);
}

// Ids come from the caller's generator, and createdAt stays at the epoch, so building the roster
// reads no clock.
std::vector<PlayerProfile> players(UuidGenerator& ids)
{
    std::vector<PlayerProfile> list;
    for (int i = 0; i < kPlayers; ++i) {
        list.push_back(PlayerProfile{.id = ids.next(),
                                     .displayName = "Player " + std::to_string(i + 1),
                                     .colorHex = "#35C681",
                                     .avatarInitials = std::nullopt,
                                     .isBot = false,
                                     .botDifficulty = BotDifficulty::club,
                                     .createdAt = Date{}});
    }
    return list;
}

// Gives a miss a single form: sector 0 or the miss multiplier, either one alone, yields sector 0
// with miss. killer() relies on this when a player has no number.
DartHit make(UuidGenerator& ids, std::int64_t sector, DartMultiplier multiplier)
{
    if (sector == 0 || multiplier == DartMultiplier::miss) return DartHit{ids.next(), 0, DartMultiplier::miss};
    return DartHit{ids.next(), sector, multiplier};
}

// Aims like a steady player and misses now and then.
class Thrower {
public:
    // Keeps references only, so both generators must outlive the thrower.
    Thrower(UuidGenerator& ids, RandomSource& random) : ids_(ids), random_(random) {}

    // Chooses the dart from the snapshot alone and keeps no memory of earlier throws.
    // currentPlayerId must be set, which is why the caller checks that the match is in progress
    // first.
    DartHit next(const MatchStateSnapshot& s)
    {
        // Drawn before the mode is looked at, so about one dart in five misses in every mode.
        if (random_.uniformInt(0, 99) < 20) return make(ids_, 0, DartMultiplier::miss);
        const auto& p = s.participants.at(*s.currentPlayerId);
        switch (s.rules.gameMode) {
        case GameMode::x01: return x01(p.score);
        case GameMode::cricket: return cricket(s, p);
        case GameMode::killer: return killer(s, p);
        case GameMode::aroundTheClock:
            return make(ids_, p.aroundTheClockTarget, DartMultiplier::single);
        case GameMode::countUp:
            return make(ids_, random_.uniformInt(1, 20), static_cast<DartMultiplier>(random_.uniformInt(1, 3)));
        case GameMode::shanghai:
            // Only the ring is random here; the sector follows the round.
            return make(ids_, GameRulesEngine::shanghaiTarget(s.currentRound),
                        static_cast<DartMultiplier>(random_.uniformInt(1, 3)));
        }
        return make(ids_, 0, DartMultiplier::miss);
    }

private:
    // Steers towards an even score of 40 or less, then throws its double. An odd 39 takes a single
    // 1 to leave 38, finished by double 19.
    DartHit x01(std::int64_t score)
    {
        if (score == 50) return make(ids_, 25, DartMultiplier::double_);
        if (score <= 40) {
            return score % 2 == 0 ? make(ids_, score / 2, DartMultiplier::double_) : make(ids_, 1, DartMultiplier::single);
        }
        // A triple 20 must leave at least 2, the lowest score a double can finish: 62 leaves 2,
        // while 61 falls through to a single.
        if (score - 60 >= 2) return make(ids_, 20, DartMultiplier::triple);
        // Aims to leave 40: 57 takes a single 17. The cap of 20 matters only at 61, which goes to
        // 41, then 40.
        return make(ids_, std::min<std::int64_t>(20, score - 40), DartMultiplier::single);
    }

    DartHit cricket(const MatchStateSnapshot& s, const MatchParticipantState& p)
    {
        // Closes its own sectors first, in the engine's order; three marks close one.
        for (auto sector : GameRulesEngine::cricketSectors) {
            if (p.cricketMarks.at(sector) < 3) return bigRing(sector);
        }
        // All closed but behind: score where somebody is still open.
        for (auto sector : GameRulesEngine::cricketSectors) {
            for (const auto& [id, other] : s.participants) {
                if (id != p.id && other.cricketMarks.at(sector) < 3) return bigRing(sector);
            }
        }
        return make(ids_, 0, DartMultiplier::miss);
    }

    DartHit killer(const MatchStateSnapshot& s, const MatchParticipantState& p)
    {
        // Until activated, a player aims at the double of their own number.
        if (!p.isKillerActive) return make(ids_, p.killerTargetNumber.value_or(0), DartMultiplier::double_);
        for (const auto& id : s.orderedPlayerIds) {
            const auto& other = s.participants.at(id);
            // Skipping the thrower matters because the rules take a life for hitting oneself. The
            // first eligible opponent in playing order is the target, so fire stays on one player
            // until they drop out.
            if (id != p.id && other.availability == PlayerAvailabilityStatus::active && other.killerTargetNumber) {
                return make(ids_, *other.killerTargetNumber, DartMultiplier::triple);
            }
        }
        return make(ids_, 0, DartMultiplier::miss);
    }

    DartHit bigRing(std::int64_t sector)
    {
        // The bull has no triple ring, so its double is the biggest hit.
        return make(ids_, sector, sector == 25 ? DartMultiplier::double_ : DartMultiplier::triple);
    }

    UuidGenerator& ids_;
    RandomSource& random_;
};

// The seed is fixed and the generators live across iterations, so successive matches differ while
// a rerun starts the same sequence. Creating each initial snapshot falls inside the timing, but
// rules and roster do not.
void playWholeMatches(benchmark::State& state, GameMode mode)
{
    SeededRandomSource random(42);
    RandomUuidGenerator ids(random);
    Thrower thrower(ids, random);
    const auto rules = rulesFor(mode);
    const auto roster = players(ids);
    const Date start{std::chrono::seconds{1'700'000'000}};

    std::int64_t darts = 0;
    std::int64_t matches = 0;
    for (auto _ : state) {
        auto snapshot = GameRulesEngine::createInitialSnapshot(ids.next(), rules, roster, {}, std::nullopt,
                                                               std::nullopt, start, ids, random);
        int thrown = 0;
        while (snapshot.status == MatchStatus::inProgress && thrown < kDartLimit) {
            // Each dart is stamped one second after the previous one, the first at start plus one
            // second, so match times don't depend on the speed of the run.
            auto outcome = GameRulesEngine::applyDart(thrower.next(snapshot), snapshot,
                                                      start + std::chrono::seconds{thrown + 1}, ids);
            snapshot = std::move(outcome.snapshot);
            ++thrown;
        }
        // A match stopped by kDartLimit is still in progress and would distort the figures, so it
        // is reported as an error.
        if (snapshot.status != MatchStatus::finished) state.SkipWithError("a scripted match did not finish");
        benchmark::DoNotOptimize(snapshot);
        darts += thrown;
        ++matches;
    }
    state.counters["darts_per_second"] = benchmark::Counter(static_cast<double>(darts), benchmark::Counter::kIsRate);
    // The floor of 1 avoids dividing by zero if no match was played.
    state.counters["darts_per_match"] =
        benchmark::Counter(static_cast<double>(darts) / static_cast<double>(std::max<std::int64_t>(matches, 1)));
}

BENCHMARK_CAPTURE(playWholeMatches, x01, GameMode::x01)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playWholeMatches, cricket, GameMode::cricket)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playWholeMatches, killer, GameMode::killer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playWholeMatches, aroundTheClock, GameMode::aroundTheClock)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playWholeMatches, countUp, GameMode::countUp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playWholeMatches, shanghai, GameMode::shanghai)->Unit(benchmark::kMillisecond);

} // namespace
