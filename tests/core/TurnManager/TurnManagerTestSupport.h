/*
 * Builds a repeatable starting match and wraps it in a table that plays it through a real turn
 * manager. Rules and player count go through the engine to give an initial snapshot, which the
 * table moves into its manager. Throws, skips and availability changes then reach the manager with
 * a new operation id and the next time step, while undo takes neither. Tests check the result
 * through the manager's state, the persisted snapshots and the signal counters.
 */
#pragma once

// A match on a turn manager, with counting ids, a fixed clock, a fresh operation id per call
// and a record of every state handed to the persist hook.

#include "Engine/GameRulesEngine.h"
#include "TurnManager/TurnManager.h"
#include "core/Engine/MatchTestBasics.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace oxbeam::turntest {

using matchtest::dart;
using matchtest::expectRefused;
using matchtest::playerId;
using matchtest::playerName;
using matchtest::profiles;
using matchtest::testTime;

// 501, straight in, double out, one leg and one set; two count-up rounds; the others usual.
inline GameRules rulesFor(GameMode mode)
{
    return GameRules(mode, 501, X01InRule::straightIn, X01OutRule::doubleOut, false, 1, 1, CricketVariant::standard,
                     3, KillerActivationRule::any, KillerDamageRule::onePerHit, KillerSelfHitRule::ignore, false,
                     AroundTheClockHitRule::any, 2, CountUpTieBreakRule::sharedWin, 2, false);
}

inline MatchStateSnapshot newMatch(const GameRules& rules, int players,
                                   const std::map<Uuid, std::int64_t>& killerTargets = {})
{
    // Fixed seeds make equal arguments start from the same ids and random draws. The start value
    // differs from the table's own generator, so setup ids stay apart from ids drawn during play.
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
        // Subscribing happens after the manager is built, so the counters leave out anything
        // announced during its construction. The callbacks capture this table's address, so the
        // table must stay where it was constructed.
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
        // The counter is split over two bytes: call 300 (0x012C) stores 0x2C here and 0x01 in byte
        // 14. Ids are distinct for 65,535 calls within one table, but a second table repeats the
        // same sequence.
        id.bytes[15] = static_cast<std::uint8_t>(++operations_);
        id.bytes[14] = static_cast<std::uint8_t>(operations_ >> 8);
        return id;
    }
    Date tick() { return testTime(++second_); }

    DartApplicationOutcome throwDart(std::string_view label) { return manager.recordDart(dart(label), op(), tick()); }
    DartApplicationOutcome throwDarts(std::initializer_list<std::string_view> labels)
    {
        // Only the last dart's outcome is returned, so the list needs at least one label.
        std::optional<DartApplicationOutcome> last;
        for (auto label : labels) last = throwDart(label);
        return *last;
    }
    void skip() { manager.skipCurrentTurn(op(), tick()); }
    void setAvailability(int index, PlayerAvailabilityStatus availability)
    {
        manager.setPlayerAvailability(playerId(index), availability, op(), tick());
    }

    // This is a live reference; copy what you need before the next action to compare before and
    // after.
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

    // Declaration order matters: the manager's constructor uses the clock and ids, and its hook
    // writes to the persisted list, so all are built before it and destroyed after it.
    SequentialUuidGenerator ids{1'000'000};
    FixedClock clock{testTime(10'000)};
    std::vector<MatchStateSnapshot> persisted;
    Announcements heard;
    TurnManager manager;

private:
    // Declared after the manager so that subscriptions are released before it is destroyed.
    std::vector<Subscription> subscriptions;
    int operations_ = 0;
    std::int64_t second_ = 0;
};

} // namespace oxbeam::turntest
