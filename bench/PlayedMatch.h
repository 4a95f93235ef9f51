/*
 * Builds a finished two-player 501 match by feeding a fixed list of darts to the rules engine,
 * starting from its initial snapshot and keeping the snapshot each dart returns. The rules, random
 * seed and start time are constants, so the result varies only with the profiles and the id
 * generator passed in.
 */
#pragma once

// The finished 501 match the library benchmarks fill their stores with.

#include "Engine/GameRulesEngine.h"
#include "Models/GameRules.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace oxbeam::bench {

inline PlayerProfile player(const Uuid& id, const char* name = "Player")
{
    return PlayerProfile{.id = id,
                         .displayName = name,
                         .colorHex = "#35C681",
                         .avatarInitials = std::nullopt,
                         .isBot = false,
                         .botDifficulty = BotDifficulty::club,
                         .createdAt = Date{}};
}

// 501 double out: the first player scores 60 a visit, then T19 and D12; the other throws
// three 1s a visit. Sixteen visits and 47 darts, played through the engine.
inline MatchStateSnapshot playedMatch(const PlayerProfile& first, const PlayerProfile& second, UuidGenerator& ids)
{
    const GameRules rules(GameMode::x01, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1,
                          CricketVariant::standard, 3, KillerActivationRule::double_, KillerDamageRule::onePerHit,
                          KillerSelfHitRule::ignore, false, AroundTheClockHitRule::any, 10,
                          CountUpTieBreakRule::sharedWin, 7, false);
    SeededRandomSource random(1);
    Date now{std::chrono::seconds{1'700'000'000}};
    auto match = GameRulesEngine::createInitialSnapshot(ids.next(), rules, {first, second}, {}, std::nullopt,
                                                        std::nullopt, now, ids, random);
    // The clock moves on three seconds before each dart, and the returned snapshot replaces the
    // old one, so every dart builds on the one before.
    const auto throwDart = [&](std::int64_t sector, DartMultiplier multiplier) {
        now += std::chrono::seconds{3};
        match = GameRulesEngine::applyDart(DartHit{ids.next(), sector, multiplier}, match, now, ids).snapshot;
    };
    // Seven rounds take 7 x 60 = 420 from the first player's 501 and leave 81; T19 (57) then
    // leaves 24, which D12 takes to exactly zero. Another loop count would break that finish.
    for (int visit = 0; visit < 7; ++visit) {
        for (int i = 0; i < 3; ++i) throwDart(20, DartMultiplier::single);
        for (int i = 0; i < 3; ++i) throwDart(1, DartMultiplier::single);
    }
    throwDart(19, DartMultiplier::triple);
    throwDart(12, DartMultiplier::double_);
    return match;
}

} // namespace oxbeam::bench
