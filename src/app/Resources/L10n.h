#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/GameMode.h"

#include <QString>

#include <string_view>
#include <unordered_map>

namespace oxbeam {

// The keyed screen texts in English, Russian and Turkish.
namespace L10n {

// The text of `key` in `lang`, else in English, else the key itself.
QString text(std::string_view key, AppLanguageCode lang);

// "X01" for x01 in every language; the other modes by their table keys.
QString gameModeTitle(GameMode mode, AppLanguageCode lang);

using Table = std::unordered_map<std::string_view, std::string_view>;

// The lookup rule on given tables; `chosen` may be null (English chosen).
QString resolve(std::string_view key, const Table* chosen, const Table& english);

// Each language's table, built on first use.
const Table& table(AppLanguageCode lang);

} // namespace L10n

} // namespace oxbeam
