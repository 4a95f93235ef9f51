#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/AroundTheClockHitRule.h"
#include "Models/BotDifficulty.h"
#include "Models/CricketVariant.h"
#include "Models/X01InRule.h"
#include "Models/X01OutRule.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The new-game sheet's own texts. The option labels are English in every language; the
// few inline texts of the players card come in Russian for Russian and in English otherwise.
namespace oxbeam::SetupTexts {

QString inRuleLabel(X01InRule rule);
QString outRuleLabel(X01OutRule rule);
QString cricketVariantLabel(CricketVariant variant);
QString hitRuleLabel(AroundTheClockHitRule rule);

// A stepper's label: "Lives: 3".
QString stepperLabel(const QString& title, std::int64_t value);

// The footer: the number of chosen entries and the players text in lower case ("2 players").
QString playersCount(std::size_t count, AppLanguageCode lang);

// An item of the bot picker: "Club (~55)".
QString botPickerItem(BotDifficulty difficulty);
// The badge of a bot's row: "BOT ~55".
QString botBadge(BotDifficulty difficulty);

QString bulkButton(AppLanguageCode lang);
QString bulkHint(AppLanguageCode lang);
QString importNamesButton(AppLanguageCode lang);

} // namespace oxbeam::SetupTexts
