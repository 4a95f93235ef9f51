/*
 * Builds the short texts of the live screen from match data and keeps nothing between calls.
 */
#include "Features/LiveMatch/LiveMatchText.h"

#include "Resources/L10n.h"

namespace oxbeam::LiveMatchText {

QString titleLine(const MatchStateSnapshot& match, AppLanguageCode lang)
{
    return L10n::gameModeTitle(match.rules.gameMode, lang) + QStringLiteral(" • ") + L10n::text("round", lang) +
           u' ' + QString::number(match.currentRound) + QStringLiteral(" • Leg ") +
           QString::number(match.currentLegNumber) + QStringLiteral("/Set ") + QString::number(match.currentSetNumber);
}

DartSlot dartSlot(const std::vector<DartHit>& visit, std::size_t position)
{
    // This also guards the index below: after two darts, position 2 is an empty place.
    if (position >= visit.size()) return DartSlot{false, QStringLiteral("•"), QString()};
    const DartHit& dart = visit[position];
    return DartSlot{true, QString::fromStdString(dart.displayLabel()), u'+' + QString::number(dart.points())};
}

// Darts worth 20, 5 and 1 give "= 26". Three misses add up to 0 and give no text, just like an
// empty visit.
std::optional<QString> visitTotal(const std::vector<DartHit>& visit)
{
    std::int64_t sum = 0;
    for (const DartHit& dart : visit) sum += dart.points();
    if (sum < 1) return std::nullopt;
    return QStringLiteral("= ") + QString::number(sum);
}

} // namespace oxbeam::LiveMatchText
