/*
 * Composes the home screen's short texts from fixed Russian and English strings, the L10n table
 * and the match data. The functions keep no state between calls and take the language each time,
 * so the view gets new texts by calling them again.
 */
#include "Features/Home/HomeTexts.h"

#include "Resources/L10n.h"

namespace oxbeam::HomeTexts {

namespace {

// Decides between the two fixed wordings: a language other than Russian gets the English one.
bool russian(AppLanguageCode lang)
{
    return lang == AppLanguageCode::ru;
}

// Lowercased for use in the middle of a line, after a number.
QString lowerText(std::string_view key, AppLanguageCode lang)
{
    return L10n::text(key, lang).toLower();
}

} // namespace

QString offlineLine(AppLanguageCode lang)
{
    return russian(lang) ? QStringLiteral("Офлайн Desktop") : QStringLiteral("Offline Desktop");
}

QString tagline(AppLanguageCode lang)
{
    return russian(lang) ? QStringLiteral("Нативное приложение Linux • 6 режимов • Турниры • Статистика")
                         : QStringLiteral("Native Linux Edition • 6 Modes • Tournaments • Analytics");
}

QString matchesLabel(AppLanguageCode lang)
{
    return russian(lang) ? QStringLiteral("Матчей") : QStringLiteral("Matches");
}

QString counter(std::int64_t value)
{
    return QString::number(static_cast<qlonglong>(value));
}

// With two players in round 5 this gives the mode title, "2" with the players label, and the round
// label with "5", parted by bullets.
QString continueSummary(const MatchStateSnapshot& match, AppLanguageCode lang)
{
    static const QString separator = QStringLiteral(" \u2022 ");
    return L10n::gameModeTitle(match.rules.gameMode, lang) + separator +
           counter(static_cast<std::int64_t>(match.orderedPlayerIds.size())) + u' ' + lowerText("players_count", lang) +
           separator + L10n::text("round", lang) + u' ' + counter(match.currentRound);
}

// The range starts at 1 for every mode; a maximum of 8 gives "1–8" and the label.
QString playerRange(GameMode mode, AppLanguageCode lang)
{
    return QStringLiteral("1\u2013") + counter(maxPlayers(mode)) + u' ' + lowerText("players_count", lang);
}

std::optional<QString> winnerLine(const MatchStateSnapshot& match, AppLanguageCode lang)
{
    // No line is given without a winner, nor when the winner's id isn't among the participants, so
    // the caller can hide the label.
    if (!match.winnerId) return std::nullopt;
    const auto winner = match.participants.find(*match.winnerId);
    if (winner == match.participants.end()) return std::nullopt;
    return L10n::text("winner", lang) + QStringLiteral(": ") + QString::fromStdString(winner->second.displayName);
}

std::string_view modeIconName(GameMode mode)
{
    switch (mode) {
    case GameMode::x01: return "target";
    case GameMode::cricket: return "shield.checkered";
    case GameMode::killer: return "flame.fill";
    case GameMode::aroundTheClock: return "clock.arrow.circlepath";
    case GameMode::countUp: return "arrow.up.right.circle.fill";
    case GameMode::shanghai: return "sparkles";
    }
    // Reached only by a value outside the cases above, which gets the x01 icon.
    return "target";
}

} // namespace oxbeam::HomeTexts
