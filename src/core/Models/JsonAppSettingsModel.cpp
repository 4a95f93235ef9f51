/*
 * Maps the app settings to a JSON object and back. Both directions spell out the same nine member
 * names, so a name has to be changed in encode and decode together: decode requires each one and
 * would refuse an object written under a different name.
 */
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

AppSettingsModel JsonCodec<AppSettingsModel>::decode(JsonValue& value)
{
    // The initial values do not matter to a successful read, because the chain below requires a
    // stored value for each of the nine members.
    AppSettingsModel record;
    // The reader is given the fields of record to fill, so record is returned only after read()
    // has ended the chain.
    JsonObjectReader(value)
        .required("themePreference", record.themePreference)
        .required("languageCode", record.languageCode)
        .required("soundEffectsEnabled", record.soundEffectsEnabled)
        .required("hapticFeedbackEnabled", record.hapticFeedbackEnabled)
        .required("defaultGameMode", record.defaultGameMode)
        .required("defaultX01StartingScore", record.defaultX01StartingScore)
        .required("defaultX01OutRule", record.defaultX01OutRule)
        .required("automaticNextPlayerTransition", record.automaticNextPlayerTransition)
        .required("confirmBeforeSubmittingVisit", record.confirmBeforeSubmittingVisit)
        .read();
    return record;
}

} // namespace oxbeam
