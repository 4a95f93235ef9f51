/*
 * Builds the two lines of text for a finished match from its snapshot and a language code, keeping
 * no state of its own.
 */
#include "Features/Results/MatchResultsTexts.h"

#include "Resources/L10n.h"

namespace oxbeam::MatchResultsTexts {

QString winnerTitle(const MatchStateSnapshot& match, AppLanguageCode lang)
{
    const QString winner = L10n::text("winner", lang);
    if (!match.winnerId) return winner;
    const auto found = match.participants.find(*match.winnerId);
    // A winner id without a participant record falls back to the bare label, so end() is never
    // dereferenced below.
    if (found == match.participants.end()) return winner;
    return winner + QStringLiteral(": ") + QString::fromStdString(found->second.displayName);
}

QString summary(const MatchStateSnapshot& match, AppLanguageCode lang)
{
    return L10n::gameModeTitle(match.rules.gameMode, lang) + QStringLiteral(" • ")
           + QString::number(match.totalCompletedTurns) + QStringLiteral(" turns");
}

} // namespace oxbeam::MatchResultsTexts
