/*
 * Simulates x01 matches by passing one snapshot through the rules engine dart after dart. The
 * score left decides the aim in clubDart(), a random draw in landedDart() turns the aim into a
 * hit, and applyDart() returns the snapshot for the next round. The random source and the ids are
 * shared by reference and move on with every dart, so equal seeds repeat a match only if the calls
 * come in the same order.
 */
#pragma once

// Matches played dart by dart through the engine, as a club evening produces them: two
// players aiming at treble 20 and then at a double, with seeded chance.

#include "Engine/GameRulesEngine.h"
#include "Models/PlayerProfile.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace oxbeam::played {

// GameRules takes the settings of all modes at once, so cricket, killer and the others need values
// here too. Only the number of legs varies.
inline GameRules x01Rules(std::int64_t legsToWin)
{
    return GameRules(GameMode::x01, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, legsToWin, 1,
                     CricketVariant::standard, 3, KillerActivationRule::double_, KillerDamageRule::onePerHit,
                     KillerSelfHitRule::ignore, false, AroundTheClockHitRule::any, 10, CountUpTieBreakRule::sharedWin, 7,
                     false);
}

inline std::vector<PlayerProfile> clubPlayers(UuidGenerator& ids, Date createdAt)
{
    std::vector<PlayerProfile> players;
    for (const char* name : {"Anna Berg", "Jonas Falk"}) {
        players.push_back(PlayerProfile{.id = ids.next(),
                                        .displayName = name,
                                        .colorHex = "#35C681",
                                        .avatarInitials = std::nullopt,
                                        .isBot = false,
                                        .botDifficulty = BotDifficulty::club,
                                        .createdAt = createdAt});
    }
    return players;
}

// Where a dart aimed at (sector, multiplier) lands: often the aim, else the single, else a miss.
inline DartHit landedDart(std::int64_t sector, DartMultiplier aim, RandomSource& random, UuidGenerator& ids)
{
    // One draw decides the whole dart, and the limits below are cumulative.
    const double roll = random.uniformReal();
    if (aim == DartMultiplier::single) {
        if (roll < 0.85) return DartHit{ids.next(), sector, DartMultiplier::single};
        // A missed single lands on the next higher number, not the neighbour on the board: 7 gives
        // 8, and 20 wraps to 1. The bull stays 25.
        return DartHit{ids.next(), sector == 25 ? 25 : (sector % 20) + 1, DartMultiplier::single};
    }
    // For a double or treble: 35% hit the aim, 50% the single of the same sector, 10% a stray
    // single 5 or 1, and 5% miss the board.
    if (roll < 0.35) return DartHit{ids.next(), sector, aim};
    if (roll < 0.85) return DartHit{ids.next(), sector, DartMultiplier::single};
    if (roll < 0.95) return DartHit{ids.next(), sector == 20 ? 5 : 1, DartMultiplier::single};
    return DartHit{ids.next(), 0, DartMultiplier::miss};
}

// The order of the checks counts: 50 goes for the bull before the search for a single, and an even
// score up to 40 goes straight for its double, so 32 aims at double 16.
inline DartHit clubDart(std::int64_t score, RandomSource& random, UuidGenerator& ids)
{
    if (score > 60) return landedDart(20, DartMultiplier::triple, random, ids);
    if (score == 50) return landedDart(25, DartMultiplier::double_, random, ids);
    if (score <= 40 && score % 2 == 0) return landedDart(score / 2, DartMultiplier::double_, random, ids);
    // Set up a double: leave 40, else 32, else any even score.
    for (const std::int64_t leave : {40, 32, 16, 8}) {
        if (score - leave >= 1 && score - leave <= 20) return landedDart(score - leave, DartMultiplier::single, random, ids);
    }
    // Odd scores under 9 end here: 7 aims at 1 to leave 6, which is double 3.
    return landedDart(1, DartMultiplier::single, random, ids);
}

// A finished x01 match, one dart every few seconds from `start`.
inline MatchStateSnapshot finishedMatch(const std::vector<PlayerProfile>& players, std::int64_t legsToWin, Date start,
                                        RandomSource& random, UuidGenerator& ids)
{
    auto match = GameRulesEngine::createInitialSnapshot(ids.next(), x01Rules(legsToWin), players, {}, std::nullopt,
                                                        std::nullopt, start, ids, random);
    Date now = start;
    // The cap guards against an endless loop. If it were reached, the match would come back
    // unfinished.
    for (int darts = 0; match.status != MatchStatus::finished && darts < 20'000; ++darts) {
        now += std::chrono::seconds(4);
        const auto current = match.currentPlayer();
        // Without a current player the score counts as 501, which means an aim at treble 20.
        match = GameRulesEngine::applyDart(clubDart(current ? current->score : 501, random, ids), match, now, ids)
                    .snapshot;
    }
    return match;
}

// The same match a few visits in, still in progress.
inline MatchStateSnapshot openMatch(const std::vector<PlayerProfile>& players, int darts, Date start,
                                    RandomSource& random, UuidGenerator& ids)
{
    // Three legs are always needed here. At nine darts or more per leg, a count below 27 is sure
    // to leave the match open.
    auto match = GameRulesEngine::createInitialSnapshot(ids.next(), x01Rules(3), players, {}, std::nullopt,
                                                        std::nullopt, start, ids, random);
    Date now = start;
    // A larger count may end the match early; the loop then stops and returns it finished.
    for (int i = 0; i < darts && match.status == MatchStatus::inProgress; ++i) {
        now += std::chrono::seconds(4);
        const auto current = match.currentPlayer();
        match = GameRulesEngine::applyDart(clubDart(current ? current->score : 501, random, ids), match, now, ids)
                    .snapshot;
    }
    return match;
}

} // namespace oxbeam::played
