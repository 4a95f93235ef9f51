#pragma once

#include "Models/BotDifficulty.h"
#include "Models/Date.h"
#include "Models/Uuid.h"

#include <optional>
#include <string>

namespace oxbeam {

// A saved player, a person or a bot. Matches copy what they need from it and refer back only
// by id. Nothing here is checked: names may be empty and colours malformed.
struct PlayerProfile {
    // Also the participant id in every match the player plays.
    Uuid id;
    std::string displayName;
    // "#" and six hexadecimal digits.
    std::string colorHex;
    // Chosen initials; absent unless the organiser set some.
    std::optional<std::string> avatarInitials = std::nullopt;
    bool isBot;
    // Kept for people too, where it is not used.
    BotDifficulty botDifficulty;
    Date createdAt;

    // Up to two user-perceived characters, upper-cased: the chosen initials when they are not
    // blank, else the first letters of the first two words of the name, else the start of a
    // one-word name. Empty for a blank name without initials.
    std::string resolvedInitials() const;

    friend bool operator==(const PlayerProfile&, const PlayerProfile&) = default;
};

} // namespace oxbeam
