#pragma once

// A match on a turn manager, with counting ids, a fixed clock, a fresh operation id per call
// and a record of every state handed to the persist hook.

#include "Engine/EngineValidationError.h"
#include "Engine/GameRulesEngine.h"
#include "Models/PlayerProfile.h"
#include "TurnManager/TurnManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oxbeam::turntest {

inline Date testTime(std::int64_t second)
{
    return Date{std::chrono::seconds{1'700'000'000 + second}};
}

// 501, straight in, double out, one leg and one set; two count-up rounds; the others usual.
inline GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::any, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 2, CountUpTieBreakRule::sharedWin, 2, false);
}

inline Uuid playerId(int index)
{
    Uuid id;
    id.bytes[0] = 0xBB;
    id.bytes[15] = static_cast<std::uint8_t>(index + 1);
    return id;
}

inline const char* playerName(int index)
{
    static const char* const names[] = {"Ann", "Ben", "Cleo", "Dan"};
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

// A dart from its label: "T20", "D16", "S5", "25" (single bull), "Bull" (double bull), "Miss",
// "T25" (not a dart the board has).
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

inline MatchStateSnapshot newMatch(const GameRules& rules, int players,
                                   const std::map<Uuid, std::int64_t>& killerTargets = {})
{
    SequentialUuidGenerator ids{500'000};
    SeededRandomSource random{3};
    return GameRulesEngine::createInitialSnapshot(playerId(100), rules, profiles(players), killerTargets, std::nullopt,
                                                  std::nullopt, testTime(0), ids, random);
}

// Counts the announcements of each signal.
struct Announcements {
    int state = 0;
    int undoStack = 0;
    int redoStack = 0;
    int operationIds = 0;
};

class Table {
public:
    explicit Table(MatchStateSnapshot initial)
        : manager(
              std::move(initial), [this](const MatchStateSnapshot& s) { persisted.push_back(s); }, clock, ids)
    {
        subscriptions.push_back(manager.stateChanged().subscribe([this] { ++heard.state; }));
        subscriptions.push_back(manager.undoStackChanged().subscribe([this] { ++heard.undoStack; }));
        subscriptions.push_back(manager.redoStackChanged().subscribe([this] { ++heard.redoStack; }));
        subscriptions.push_back(manager.processedOperationIdsChanged().subscribe([this] { ++heard.operationIds; }));
    }
    Table(const GameRules& rules, int players, const std::map<Uuid, std::int64_t>& killerTargets = {})
        : Table(newMatch(rules, players, killerTargets))
    {
    }

    // A fresh operation id.
    Uuid op()
    {
        Uuid id;
        id.bytes[0] = 0x0F;
        id.bytes[15] = static_cast<std::uint8_t>(++operations_);
        id.bytes[14] = static_cast<std::uint8_t>(operations_ >> 8);
        return id;
    }
    Date tick() { return testTime(++second_); }

    DartApplicationOutcome throwDart(std::string_view label) { return manager.recordDart(dart(label), op(), tick()); }
    DartApplicationOutcome throwDarts(std::initializer_list<std::string_view> labels)
    {
        std::optional<DartApplicationOutcome> last;
        for (auto label : labels) last = throwDart(label);
        return *last;
    }
    void skip() { manager.skipCurrentTurn(op(), tick()); }
    void setAvailability(int index, PlayerAvailabilityStatus availability)
    {
        manager.setPlayerAvailability(playerId(index), availability, op(), tick());
    }

    const MatchStateSnapshot& state() const { return manager.state(); }
    const MatchParticipantState& player(int index) const { return state().participants.at(playerId(index)); }
    bool isUp(int index) const { return state().currentPlayerId == playerId(index); }
    const GameEventRecord& lastEvent() const { return state().events.back(); }

    // Undoes until nothing is left (a finished match with confirmation); returns how many.
    int drainUndo()
    {
        int count = 0;
        while (manager.undo(true)) ++count;
        return count;
    }

    SequentialUuidGenerator ids{1'000'000};
    FixedClock clock{testTime(10'000)};
    std::vector<MatchStateSnapshot> persisted;
    Announcements heard;
    TurnManager manager;

private:
    std::vector<Subscription> subscriptions;
    int operations_ = 0;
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

} // namespace oxbeam::turntest
