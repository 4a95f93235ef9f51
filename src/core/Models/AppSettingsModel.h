#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/AppThemePreference.h"
#include "Models/GameMode.h"
#include "Models/X01OutRule.h"

#include <cstdint>

namespace oxbeam {

// Everything the organiser sets, kept in the data file. The member defaults are the settings
// a new store starts with. Nothing is checked here: a starting score below 2 is kept and
// clamped only when it reaches GameRules.
struct AppSettingsModel {
    AppThemePreference themePreference = AppThemePreference::dark;
    AppLanguageCode languageCode = AppLanguageCode::ru;
    bool soundEffectsEnabled = true;
    // Kept and saved; nothing produces haptic feedback.
    bool hapticFeedbackEnabled = true;
    // What the new-game sheet starts with when no mode was chosen.
    GameMode defaultGameMode = GameMode::x01;
    std::int64_t defaultX01StartingScore = 501;
    X01OutRule defaultX01OutRule = X01OutRule::doubleOut;
    // Kept and saved; the match screens do not consult these two.
    bool automaticNextPlayerTransition = true;
    bool confirmBeforeSubmittingVisit = false;

    // Assigning an equal value to the store's settings stays silent because of this.
    friend bool operator==(const AppSettingsModel&, const AppSettingsModel&) = default;
};

} // namespace oxbeam
