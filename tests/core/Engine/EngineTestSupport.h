#pragma once

// Matches played through the engine's public functions, with counting ids and a clock that
// moves one second per operation.

#include "Engine/GameRulesEngine.h"
#include "Models/UuidGenerator.h"
#include "core/Engine/MatchTestBasics.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>

namespace oxbeam::enginetest {

using matchtest::dart;
using matchtest::expectRefused;
using matchtest::playerId;
using matchtest::playerName;
using matchtest::profiles;
using matchtest::testTime;

// 501, straight in, double out, one leg and one set; the other modes' usual settings.
inline GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::double_, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 3, CountUpTieBreakRule::sharedWin, 7, false);
}

// One match and the operations on it; each accepted operation replaces `state`.
class Match {
public:
    explicit Match(const GameRules& rules, int players = 2, const std::map<Uuid, std::int64_t>& killerTargets = {})
        : state(GameRulesEngine::createInitialSnapshot(playerId(100), rules, profiles(players), killerTargets,
                                                       std::nullopt, std::nullopt, testTime(0), ids, random))
    {
    }

    DartApplicationOutcome throwDart(std::string_view label) { return adopt(GameRulesEngine::applyDart(dart(label), state, tick(), ids)); }

    // The darts in order; returns the outcome of the last one.
    DartApplicationOutcome throwDarts(std::initializer_list<std::string_view> labels)
    {
        std::optional<DartApplicationOutcome> last;
        for (auto label : labels) last = throwDart(label);
        return *last;
    }

    DartApplicationOutcome quickScore(std::int64_t total, std::optional<std::int64_t> darts = std::nullopt)
    {
        return adopt(GameRulesEngine::applyQuickScore(total, darts, std::nullopt, state, tick(), ids));
    }

    DartApplicationOutcome endVisit()
    {
        return adopt(GameRulesEngine::completeCurrentVisitManually(state, tick(), ids));
    }

    const MatchParticipantState& player(int index) const { return state.participants.at(playerId(index)); }
    MatchParticipantState& player(int index) { return state.participants.at(playerId(index)); }
    bool isUp(int index) const { return state.currentPlayerId == playerId(index); }
    const GameEventRecord& lastEvent() const { return state.events.back(); }
    const TurnRecord& lastTurn() const { return state.turns.back(); }

    SequentialUuidGenerator ids{1'000'000};
    SeededRandomSource random{7};
    MatchStateSnapshot state;

private:
    Date tick() { return testTime(++second_); }
    DartApplicationOutcome adopt(DartApplicationOutcome outcome)
    {
        state = outcome.snapshot;
        return outcome;
    }
    std::int64_t second_ = 0;
};

// x01 with the given out and in rules and starting score, otherwise as rulesFor.
inline GameRules x01(X01OutRule out, X01InRule in = X01InRule::straightIn, std::int64_t start = 501)
{
    auto rules = rulesFor(GameMode::x01);
    rules.x01OutRule = out;
    rules.x01InRule = in;
    rules.x01StartingScore = start;
    return rules;
}

// Puts the current player (Ann) on `score` at the start of a visit.
inline void setScore(Match& match, std::int64_t score)
{
    match.player(0).score = score;
    match.state.scoreAtStartOfVisit = score;
}

} // namespace oxbeam::enginetest
