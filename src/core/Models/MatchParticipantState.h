#pragma once

#include "Models/BotDifficulty.h"
#include "Models/PlayerAvailabilityStatus.h"
#include "Models/Uuid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace oxbeam {

// One player's live state and counters within a match. Built with the first seventeen
// fields; the counters after them start at zero or absent.
struct MatchParticipantState {
    // The player's profile id, also the key of this entry in the match's participants.
    Uuid id;
    std::string displayName;
    // "#" and six hexadecimal digits.
    std::string colorHex;
    // Position in the throwing order at creation, from 0.
    std::int64_t orderIndex;
    PlayerAvailabilityStatus availability;
    bool isBot;
    // Copied from the profile, humans included.
    BotDifficulty botDifficulty;
    // The mode's running value: x01 points left; cricket points; count up and shanghai points
    // scored; killer lives left; around the clock targets completed.
    std::int64_t score;
    // True from the start unless the match is x01 with double in.
    bool x01HasOpenedDoubleIn;
    // Legs won in the current set.
    std::int64_t legsWon;
    std::int64_t setsWon;
    // Cricket marks per sector (20 down to 15, and 25), 0 to 3; empty in other modes.
    std::map<std::int64_t, std::int64_t> cricketMarks;
    // Killer: the player's own number; absent in other modes or when none was free.
    std::optional<std::int64_t> killerTargetNumber;
    std::int64_t killerLives;
    bool isKillerActive;
    // Around the clock: the number to hit next; 25 is the bull.
    std::int64_t aroundTheClockTarget;
    bool aroundTheClockCompleted;

    // Busts and skipped turns included.
    std::int64_t turnsCompleted = 0;
    // Absent before the first visit and after a new leg starts.
    std::optional<std::string> lastVisitSummary = std::nullopt;
    std::int64_t bestVisitScore = 0;
    // Quick-score visits count only when their darts were given.
    std::int64_t recordedDartsCount = 0;
    std::int64_t recordedPointsFromDarts = 0;
    std::int64_t recorded180s = 0;
    std::int64_t bustsCount = 0;
    // x01: darts thrown at a score one dart could finish.
    std::int64_t checkoutAttempts = 0;
    // x01: legs finished.
    std::int64_t successfulCheckouts = 0;
    // x01: the highest score finished in one visit; absent until the first checkout.
    std::optional<std::int64_t> highestCheckout = std::nullopt;

    friend bool operator==(const MatchParticipantState&, const MatchParticipantState&) = default;
};

} // namespace oxbeam
