#pragma once

// The pieces every test of played matches uses, in the engine's tests and the turn
// manager's: test times, players, darts from their labels, and the check of a refusal.

#include "Engine/EngineValidationError.h"
#include "Models/DartHit.h"
#include "Models/Date.h"
#include "Models/PlayerProfile.h"
#include "Models/Uuid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oxbeam::matchtest {

inline Date testTime(std::int64_t second)
{
    return Date{std::chrono::seconds{1'700'000'000 + second}};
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

// Players 0 to count - 1, people with the names above.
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

// A dart with a fresh id from its label: "T20", "D16", "S5", "25" (single bull), "Bull"
// (double bull), "Miss", also labels the board has no dart for, such as "T25".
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

} // namespace oxbeam::matchtest
