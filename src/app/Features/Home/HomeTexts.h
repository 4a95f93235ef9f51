#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/GameMode.h"
#include "Models/MatchStateSnapshot.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace oxbeam {

// The home screen's texts, in the store's language. The badge line, the tagline and the
// matches label are written here in English and Russian (Turkish shows the English ones);
// the rest comes from L10n.
namespace HomeTexts {

QString offlineLine(AppLanguageCode lang);
// Names the platform the application runs on.
QString tagline(AppLanguageCode lang);
QString matchesLabel(AppLanguageCode lang);

// A counter: plain decimal digits, no grouping.
QString counter(std::int64_t value);

// "X01 • 2 players • Round 3" for the continue card.
QString continueSummary(const MatchStateSnapshot& match, AppLanguageCode lang);
// "1–20 players" under a mode card: always from one, up to the mode's most players.
QString playerRange(GameMode mode, AppLanguageCode lang);
// "Winner: Anna" when the match names a winner it has an entry for, else nothing.
std::optional<QString> winnerLine(const MatchStateSnapshot& match, AppLanguageCode lang);

// The icon of each mode's card.
std::string_view modeIconName(GameMode mode);

} // namespace HomeTexts

} // namespace oxbeam
