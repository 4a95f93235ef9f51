#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/AppThemePreference.h"

#include <QString>

#include <array>
#include <cstdint>

// The settings screen's fixed texts and choices. No widgets here.
namespace oxbeam::SettingsText {

// "Текущая версия: v1.4.0 (Build 42)".
QString versionLine(const QString& version, std::int64_t build);

// The segments in the order shown, with their labels (the same in every language).
inline constexpr std::array themeChoices{AppThemePreference::dark, AppThemePreference::light,
                                         AppThemePreference::system};
inline constexpr std::array languageChoices{AppLanguageCode::ru, AppLanguageCode::en, AppLanguageCode::tr};
QString themeLabel(AppThemePreference theme);
QString languageLabel(AppLanguageCode language);

// The position of a value among the choices; -1 when it is none of them.
int themeIndex(AppThemePreference theme);
int languageIndex(AppLanguageCode language);

} // namespace oxbeam::SettingsText
