/*
 * Words the settings screen's version line and choice labels, and finds a value's position by
 * searching the same arrays that order the segments, so position and display order cannot drift
 * apart.
 */
#include "Features/Settings/SettingsText.h"

#include <algorithm>

namespace oxbeam::SettingsText {

namespace {

// Subtracting the start from the iterator found gives the position: for dark, light, system,
// looking up light gives 1.
template <class Choices, class Value>
int indexIn(const Choices& choices, Value value)
{
    const auto found = std::find(choices.begin(), choices.end(), value);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

} // namespace

QString versionLine(const QString& version, std::int64_t build)
{
    return QStringLiteral("Текущая версия: v") + version + QStringLiteral(" (Build ") + QString::number(build)
           + QStringLiteral(")");
}

QString themeLabel(AppThemePreference theme)
{
    switch (theme) {
    case AppThemePreference::dark: return QStringLiteral("Dark");
    case AppThemePreference::light: return QStringLiteral("Light");
    case AppThemePreference::system: return QStringLiteral("System");
    }
    // Reached when no case names the value, such as a number cast to the type; the label is then
    // empty.
    return {};
}

QString languageLabel(AppLanguageCode language)
{
    switch (language) {
    case AppLanguageCode::ru: return QStringLiteral("Русский");
    case AppLanguageCode::en: return QStringLiteral("English");
    case AppLanguageCode::tr: return QStringLiteral("Türkçe");
    }
    return {};
}

int themeIndex(AppThemePreference theme)
{
    return indexIn(themeChoices, theme);
}

int languageIndex(AppLanguageCode language)
{
    return indexIn(languageChoices, language);
}

} // namespace oxbeam::SettingsText
