/*
 * Builds the short texts of the new-game sheet as QString values. The functions hold no state and
 * can be called in any order. Option labels come from a switch over the rule and ignore the
 * language; the bulk entry texts pick one of two literals through byLanguage, and only
 * playersCount asks L10n. The bot texts turn the raw value and the average label of a difficulty
 * into QString through latin.
 */
#include "Features/Setup/SetupTexts.h"

#include "Models/EnumText.h"
#include "Resources/L10n.h"

namespace oxbeam::SetupTexts {

namespace {

// Passes the length along, since a string_view need not end in a zero. Each byte becomes one
// character, so UTF-8 beyond ASCII would come out garbled.
QString latin(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString byLanguage(AppLanguageCode lang, const char* english, const char* russian)
{
    // Both literals are read as UTF-8, which the Cyrillic ones need; a language other than ru gets
    // the English one.
    return QString::fromUtf8(lang == AppLanguageCode::ru ? russian : english);
}

} // namespace

QString inRuleLabel(X01InRule rule)
{
    switch (rule) {
    case X01InRule::straightIn: return QStringLiteral("Straight In");
    case X01InRule::doubleIn: return QStringLiteral("Double In");
    }
    // Reached only by a value outside the cases above; it gives an empty label, as in the other
    // label functions here.
    return {};
}

QString outRuleLabel(X01OutRule rule)
{
    switch (rule) {
    case X01OutRule::straightOut: return QStringLiteral("Straight Out");
    case X01OutRule::doubleOut: return QStringLiteral("Double Out");
    case X01OutRule::masterOut: return QStringLiteral("Master Out");
    }
    return {};
}

QString cricketVariantLabel(CricketVariant variant)
{
    switch (variant) {
    case CricketVariant::standard: return QStringLiteral("Standard");
    case CricketVariant::noScore: return QStringLiteral("No Score");
    case CricketVariant::cutThroat: return QStringLiteral("Cut-Throat");
    }
    return {};
}

QString hitRuleLabel(AroundTheClockHitRule rule)
{
    switch (rule) {
    case AroundTheClockHitRule::any: return QStringLiteral("Any");
    case AroundTheClockHitRule::singleOnly: return QStringLiteral("Single Only");
    case AroundTheClockHitRule::doubleOnly: return QStringLiteral("Double Only");
    case AroundTheClockHitRule::tripleOnly: return QStringLiteral("Triple Only");
    }
    return {};
}

QString stepperLabel(const QString& title, std::int64_t value)
{
    return title + QStringLiteral(": ") + QString::number(value);
}

QString playersCount(std::size_t count, AppLanguageCode lang)
{
    return QString::number(count) + u' ' + L10n::text("players_count", lang).toLower();
}

QString botPickerItem(BotDifficulty difficulty)
{
    QString name = latin(rawValue(difficulty));
    // Indexing an empty QString is out of range, so the check comes first; "club" becomes "Club".
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name + QStringLiteral(" (") + latin(approxAverageLabel(difficulty)) + u')';
}

QString botBadge(BotDifficulty difficulty)
{
    return QStringLiteral("BOT ") + latin(approxAverageLabel(difficulty));
}

QString bulkButton(AppLanguageCode lang)
{
    return byLanguage(lang, "Bulk", "Списком");
}

QString bulkHint(AppLanguageCode lang)
{
    return byLanguage(lang, "One name per line", "По одному имени в строке");
}

QString importNamesButton(AppLanguageCode lang)
{
    return byLanguage(lang, "Import Names", "Добавить всех");
}

} // namespace oxbeam::SetupTexts
