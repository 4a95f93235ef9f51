#pragma once

// Matches played through the engine's public functions, with counting ids and a clock that
// moves one second per operation.

#include "Engine/GameRulesEngine.h"
#include "Models/PlayerProfile.h"
#include "Models/UuidGenerator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oxbeam::enginetest {

inline Date testTime(std::int64_t second)
{
    return Date{std::chrono::seconds{1'700'000'000 + second}};
}

// 501, straight in, double out, one leg and one set; the other modes' usual settings.
inline GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::double_, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 3, CountUpTieBreakRule::sharedWin, 7, false);
}

inline Uuid playerId(int index)
{
    Uuid id;
    id.bytes[0] = 0xAA;
    id.bytes[15] = static_cast<std::uint8_t>(index + 1);
    return id;
}

inline const char* playerName(int index)
{
    static const char* const names[] = {"Ann", "Ben", "Cleo", "Dan", "Eve"};
    return names[index];
}

inline std::vector<PlayerProfile> profiles(int count)
{
    std::vector<PlayerProfile> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(PlayerProfile{
            .id = playerId(i),
            .displayName = playerName(i),
            .colorHex = "#35C681",
            .avatarInitials = std::nullopt,
            .isBot = false,
            .botDifficulty = BotDifficulty::club,
            .createdAt = testTime(0),
        });
    }
    return list;
}

// A dart from its label: "T20", "D16", "S5", "25" (single bull), "Bull" (double bull), "Miss".
inline DartHit dart(std::string_view label)
{
    static std::uint64_t counter = 0;
    Uuid id;
    id.bytes[0] = 0xDA;
    const auto n = ++counter;
    for (int i = 0; i < 8; ++i) id.bytes[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    if (label == "Miss") return DartHit{id, 0, DartMultiplier::miss};
    if (label == "Bull") return DartHit{id, 25, DartMultiplier::double_};
    if (label == "25") return DartHit{id, 25, DartMultiplier::single};
    DartMultiplier multiplier = DartMultiplier::single;
    if (label[0] == 'D') multiplier = DartMultiplier::double_;
    if (label[0] == 'T') multiplier = DartMultiplier::triple;
    return DartHit{id, std::stoll(std::string(label.substr(1))), multiplier};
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

// Expects `operation` to throw exactly `expected`.
inline void expectRefused(const std::function<void()>& operation, const EngineValidationError& expected)
{
    try {
        operation();
        ADD_FAILURE() << "expected " << expected.text();
    } catch (const EngineValidationError& error) {
        EXPECT_EQ(error, expected);
    }
}

} // namespace oxbeam::enginetest
