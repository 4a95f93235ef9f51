/*
 * Picks a bot's next dart in two stages: intendedTarget chooses a deliberate aim from the game
 * mode and the match state, then applyDifficultyScatter keeps that aim or replaces it with a worse
 * dart. Nothing is remembered between calls, so the plan is worked out afresh for each dart from
 * the snapshot. Chance enters only in the scatter stage; the target functions are deterministic
 * apart from the ids they draw. Randomness and ids come from the caller's sources, so the order of
 * draws is part of the result when those sources are repeatable.
 */
#include "Engine/BotThrowGenerator.h"

#include "Engine/AchievableScoreValidator.h"
#include "Engine/GameRulesEngine.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace oxbeam::BotThrowGenerator {
namespace {

// Clockwise from the top.
constexpr std::array<std::int64_t, 20> boardOrder{20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

// Cumulative thresholds, not separate chances: they must rise from exact to neighbour, because
// applyDifficultyScatter takes the first one that lies above its draw.
struct ScatterOdds {
    double exact;
    double sameNumber;
    double neighbour;
};

// Upper bounds of a uniform number in [0, 1) for each outcome; the rest is a miss.
ScatterOdds scatterOdds(BotDifficulty difficulty)
{
    // The gaps between the bounds are the chances. A beginner hits the aim in 14% of throws, the
    // single of the same number in 36% (0.5 - 0.14), a neighbour in 35% (0.85 - 0.5) and misses in
    // 15%. A master misses in only 1%.
    switch (difficulty) {
    case BotDifficulty::beginner: return {0.14, 0.5, 0.36 + 0.14 + 0.35};
    case BotDifficulty::club: return {0.28, 0.68, 0.4 + 0.28 + 0.25};
    case BotDifficulty::pro: return {0.48, 0.84, 0.36 + 0.48 + 0.13};
    case BotDifficulty::master: return {0.72, 0.94, 0.22 + 0.72 + 0.05};
    }
    // Reached only by a value outside the enumerators, which then plays as a beginner.
    return {0.14, 0.5, 0.36 + 0.14 + 0.35};
}

// There is no treble bull: the aim at it is the bull itself.
DartHit aim(std::int64_t sector, DartMultiplier multiplier, UuidGenerator& ids)
{
    if (sector == 25 && multiplier == DartMultiplier::triple) multiplier = DartMultiplier::double_;
    return DartHit{ids.next(), sector, multiplier};
}

// A sector without an entry in the marks counts as open, and marks beyond three still count as
// closed.
bool hasClosed(const MatchParticipantState& participant, std::int64_t sector)
{
    const auto it = participant.cricketMarks.find(sector);
    return it != participant.cricketMarks.end() && it->second >= 3;
}

// Works in two passes over the same sector order: first the bot's own open sectors, then, once it
// has closed them all, those an opponent still has open.
DartHit cricketTarget(const MatchParticipantState& bot, const MatchStateSnapshot& match, UuidGenerator& ids)
{
    const auto aimAtSector = [&ids](std::int64_t sector) {
        return sector == 25 ? aim(25, DartMultiplier::double_, ids) : aim(sector, DartMultiplier::triple, ids);
    };
    for (const auto sector : GameRulesEngine::cricketSectors) {
        if (!hasClosed(bot, sector)) return aimAtSector(sector);
    }
    // The sector order outranks the player order: the first sector that any remaining opponent has
    // open is chosen, whoever that is. Withdrawn players are skipped, while an id without a
    // participant entry counts as open.
    for (const auto sector : GameRulesEngine::cricketSectors) {
        for (const auto& id : match.orderedPlayerIds) {
            if (id == bot.id) continue;
            const auto it = match.participants.find(id);
            if (it == match.participants.end()) return aimAtSector(sector);
            if (it->second.availability == PlayerAvailabilityStatus::withdrawn) continue;
            if (!hasClosed(it->second, sector)) return aimAtSector(sector);
        }
    }
    return aim(20, DartMultiplier::triple, ids);
}

DartHit killerTarget(const MatchParticipantState& bot, const MatchStateSnapshot& match, UuidGenerator& ids)
{
    // Until the bot is an active killer it aims at its own number, with the multiplier the
    // activation rule asks for; under the rule any, a single is enough. A bot without a number
    // goes straight on to the opponents.
    if (!bot.isKillerActive && bot.killerTargetNumber) {
        DartMultiplier multiplier = DartMultiplier::single;
        switch (match.rules.killerActivationRule) {
        case KillerActivationRule::double_: multiplier = DartMultiplier::double_; break;
        case KillerActivationRule::triple: multiplier = DartMultiplier::triple; break;
        case KillerActivationRule::single:
        case KillerActivationRule::any: multiplier = DartMultiplier::single; break;
        }
        return aim(*bot.killerTargetNumber, multiplier, ids);
    }
    // Takes the first other player in turn order who is active and has a number, so the choice
    // does not depend on who is ahead.
    for (const auto& id : match.orderedPlayerIds) {
        if (id == bot.id) continue;
        const auto it = match.participants.find(id);
        if (it == match.participants.end()) continue;
        const auto& other = it->second;
        if (other.availability == PlayerAvailabilityStatus::active && other.killerTargetNumber) {
            return aim(*other.killerTargetNumber, DartMultiplier::triple, ids);
        }
    }
    return aim(20, DartMultiplier::triple, ids);
}

DartHit aroundTheClockTarget(const MatchParticipantState& bot, const MatchStateSnapshot& match, UuidGenerator& ids)
{
    DartMultiplier multiplier = DartMultiplier::single;
    switch (match.rules.aroundTheClockHitRule) {
    case AroundTheClockHitRule::any:
    case AroundTheClockHitRule::singleOnly: multiplier = DartMultiplier::single; break;
    case AroundTheClockHitRule::doubleOnly: multiplier = DartMultiplier::double_; break;
    case AroundTheClockHitRule::tripleOnly: multiplier = DartMultiplier::triple; break;
    }
    return aim(bot.aroundTheClockTarget, multiplier, ids);
}

// Aims at the first dart of the first route found. With 100 left, two darts and double out, that
// route is T20 then D20, so the aim is T20; if 40 is left at the next call, the one-dart route D20
// comes first.
DartHit x01Target(const MatchParticipantState& bot, const MatchStateSnapshot& match, UuidGenerator& ids)
{
    if (match.rules.x01InRule == X01InRule::doubleIn && !bot.x01HasOpenedDoubleIn) {
        return aim(20, DartMultiplier::double_, ids);
    }
    // At least one dart is asked for, so a visit with no darts remaining still gives a usable aim.
    const std::int64_t dartsLeft = std::max<std::int64_t>(match.dartsRemainingInVisit(), 1);
    const auto routes = AchievableScoreValidator::suggestedCheckouts(bot.score, dartsLeft, match.rules.x01OutRule, 1);
    if (!routes.empty() && !routes.front().darts.empty()) {
        // The route's darts are shared table entries; the thrown dart is a dart of its own.
        const auto& first = routes.front().darts.front();
        return aim(first.sector, first.multiplier, ids);
    }
    // No route finishes with the darts left, so the bot simply scores.
    return aim(20, DartMultiplier::triple, ids);
}

DartHit intendedTarget(const MatchParticipantState& bot, const MatchStateSnapshot& match, UuidGenerator& ids)
{
    switch (match.rules.gameMode) {
    case GameMode::x01: return x01Target(bot, match, ids);
    case GameMode::cricket: return cricketTarget(bot, match, ids);
    case GameMode::killer: return killerTarget(bot, match, ids);
    case GameMode::aroundTheClock: return aroundTheClockTarget(bot, match, ids);
    case GameMode::countUp: return aim(20, DartMultiplier::triple, ids);
    // shanghaiTarget keeps the sector within 1 to 20, so rounds after the twentieth stay on 20.
    case GameMode::shanghai: return aim(GameRulesEngine::shanghaiTarget(match.currentRound), DartMultiplier::triple, ids);
    }
    return aim(20, DartMultiplier::triple, ids);
}

// One uniform draw selects the outcome. For a master, 0.8 lies between 0.72 and 0.94 and gives the
// single of the aimed number. Every outcome but the exact hit is a new dart with a second id, and
// the id of the aim goes unused.
DartHit applyDifficultyScatter(const DartHit& intended, BotDifficulty difficulty, RandomSource& random,
                               UuidGenerator& ids)
{
    const ScatterOdds odds = scatterOdds(difficulty);
    const double u = random.uniformReal();
    if (u < odds.exact) return intended;
    // When the aim was already a single, this lands on it too, so a beginner hits a single in half
    // of all throws.
    if (u < odds.sameNumber) return DartHit{ids.next(), intended.sector, DartMultiplier::single};
    if (u < odds.neighbour) {
        // The bull touches no particular number, so its neighbour is any of the twenty with equal
        // chance.
        if (intended.sector == 25) {
            const auto pick = random.uniformInt(0, static_cast<std::int64_t>(boardOrder.size()) - 1);
            return DartHit{ids.next(), boardOrder[static_cast<std::size_t>(pick)], DartMultiplier::single};
        }
        const auto found = std::find(boardOrder.begin(), boardOrder.end(), intended.sector);
        if (found == boardOrder.end()) return DartHit{ids.next(), 20, DartMultiplier::single};
        const auto n = static_cast<std::int64_t>(boardOrder.size());
        const auto position = static_cast<std::int64_t>(found - boardOrder.begin());
        // 0: the next number clockwise, 1: the one before it.
        const std::int64_t step = random.uniformInt(0, 1) == 0 ? 1 : -1;
        // Adding n before the modulo keeps the index from going negative: from 20 at position 0,
        // one step back is (0 - 1 + 20) % 20 = 19, which is number 5.
        const auto neighbour = boardOrder[static_cast<std::size_t>((position + step + n) % n)];
        return DartHit{ids.next(), neighbour, DartMultiplier::single};
    }
    return DartHit{ids.next(), 0, DartMultiplier::miss};
}

} // namespace

DartHit nextDart(const MatchStateSnapshot& match, RandomSource& random, UuidGenerator& ids)
{
    // No current id and an id without a participant both end up as end(), so the one check below
    // covers both.
    const auto current = match.currentPlayerId ? match.participants.find(*match.currentPlayerId)
                                               : match.participants.end();
    if (current == match.participants.end()) return DartHit{ids.next(), 20, DartMultiplier::single};
    const auto& bot = current->second;
    return applyDifficultyScatter(intendedTarget(bot, match, ids), bot.botDifficulty, random, ids);
}

} // namespace oxbeam::BotThrowGenerator
