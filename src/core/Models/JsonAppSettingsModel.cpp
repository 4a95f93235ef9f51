#include "Models/JsonAppSettingsModel.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<AppSettingsModel>::encode(const AppSettingsModel& settings)
{
    return JsonObjectWriter()
        .put("themePreference", settings.themePreference)
        .put("languageCode", settings.languageCode)
        .put("soundEffectsEnabled", settings.soundEffectsEnabled)
        .put("hapticFeedbackEnabled", settings.hapticFeedbackEnabled)
        .put("defaultGameMode", settings.defaultGameMode)
        .put("defaultX01StartingScore", settings.defaultX01StartingScore)
        .put("defaultX01OutRule", settings.defaultX01OutRule)
        .put("automaticNextPlayerTransition", settings.automaticNextPlayerTransition)
        .put("confirmBeforeSubmittingVisit", settings.confirmBeforeSubmittingVisit)
        .take();
}

AppSettingsModel JsonCodec<AppSettingsModel>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return AppSettingsModel{
        .themePreference = member.required<AppThemePreference>("themePreference"),
        .languageCode = member.required<AppLanguageCode>("languageCode"),
        .soundEffectsEnabled = member.required<bool>("soundEffectsEnabled"),
        .hapticFeedbackEnabled = member.required<bool>("hapticFeedbackEnabled"),
        .defaultGameMode = member.required<GameMode>("defaultGameMode"),
        .defaultX01StartingScore = member.required<std::int64_t>("defaultX01StartingScore"),
        .defaultX01OutRule = member.required<X01OutRule>("defaultX01OutRule"),
        .automaticNextPlayerTransition = member.required<bool>("automaticNextPlayerTransition"),
        .confirmBeforeSubmittingVisit = member.required<bool>("confirmBeforeSubmittingVisit"),
    };
}

} // namespace oxbeam
