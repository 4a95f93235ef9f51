#pragma once

#include "Models/BotDifficulty.h"
#include "Models/Date.h"
#include "Models/PlayerProfile.h"
#include "Models/Uuid.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace oxbeam {

// The players the new-game sheet adds on the spot. Nothing here checks for a player of the
// same name: two people may share one, and bots of one strength always do.

inline constexpr std::string_view newHumanColorHex = "#35C681";
inline constexpr std::string_view newBotColorHex = "#F5C56D";

// The typed name without white space and line breaks at either end; none when nothing is left.
std::optional<std::string> trimmedPlayerName(const QString& typed);

// One name per line of the bulk text, trimmed, in their order; blank lines are dropped.
std::vector<std::string> bulkPlayerNames(const QString& text);

// "Bot (~55)" for a club bot.
std::string botDisplayName(BotDifficulty difficulty);

PlayerProfile newHumanProfile(const Uuid& id, std::string name, Date createdAt);
PlayerProfile newBotProfile(const Uuid& id, BotDifficulty difficulty, Date createdAt);

} // namespace oxbeam
