/*
 * Turns a match snapshot and one participant into the short strings of the scoreboard. The
 * functions keep no state and change nothing, so they can be called in any order and as often as
 * needed. Where a line does not apply, most return no value, which lets the caller leave it out;
 * detailLine() returns an empty string instead and reuses average() for its middle piece.
 */
#include "Features/LiveMatch/ScoreboardTexts.h"

#include "Engine/AchievableScoreValidator.h"
#include "Engine/GameRulesEngine.h"
#include "Resources/L10n.h"

#include <QStringList>


namespace oxbeam::ScoreboardTexts {

namespace {

// QString::number() ignores the locale, so no digit grouping appears: 1000 stays "1000".
QString decimal(std::int64_t value)
{
    return QString::number(value);
}

} // namespace

QString dartsLeftBadge(const MatchStateSnapshot& snapshot)
{
    // One word for every count, one dart included.
    return decimal(snapshot.dartsRemainingInVisit()) + QStringLiteral(" darts");
}

std::optional<QString> botBadge(const MatchParticipantState& participant)
{
    if (!participant.isBot) return std::nullopt;
    return QStringLiteral("BOT ") + QString::fromUtf8(approxAverageLabel(participant.botDifficulty));
}

std::optional<QString> targetLine(const MatchStateSnapshot& snapshot, const MatchParticipantState& participant)
{
    switch (snapshot.rules.gameMode) {
    case GameMode::killer: {
        // A killer who has no number yet is shown with "Target #0".
        QString line = QStringLiteral("Target #") + decimal(participant.killerTargetNumber.value_or(0))
                       + QStringLiteral(" • Lives: ") + decimal(participant.killerLives);
        if (participant.isKillerActive) line += QStringLiteral(" • KILLER");
        return line;
    }
    case GameMode::aroundTheClock:
        // The bull is stored as 25 but shown by name, which gives "Target: #Bull".
        return QStringLiteral("Target: #")
               + (participant.aroundTheClockTarget == 25 ? QStringLiteral("Bull")
                                                         : decimal(participant.aroundTheClockTarget));
    case GameMode::shanghai:
        // The engine's number for the round: the round up to 20, and 1 for a round below 1
        // that only a damaged file can hold.
        return QStringLiteral("Target: #") + decimal(GameRulesEngine::shanghaiTarget(snapshot.currentRound));
    case GameMode::x01:
    case GameMode::cricket:
    case GameMode::countUp:
        return std::nullopt;
    }
    // Reached only by a value that matches none of the cases. Leaving out a default label lets the
    // compiler warn when a new mode is added.
    return std::nullopt;
}

std::optional<QString> checkoutLine(const MatchStateSnapshot& snapshot, const MatchParticipantState& participant)
{
    if (snapshot.rules.gameMode != GameMode::x01) return std::nullopt;
    // Unlike the badge, a full visit still asks for one dart.
    const auto open = static_cast<std::int64_t>(snapshot.currentVisitDarts.size());
    // No dart thrown leaves 3, one leaves 2, two leave 1, and three or more also give 1, so the
    // count passed on never drops to zero.
    const std::int64_t dartsLeft = open <= 2 ? 3 - open : 1;
    // The score is the participant's current one and the out rule comes from the match; the last
    // argument is the limit of two routes.
    const auto routes = AchievableScoreValidator::suggestedCheckouts(participant.score, dartsLeft,
                                                                     snapshot.rules.x01OutRule, 2);
    if (routes.empty()) return std::nullopt;
    QStringList shown;
    for (const CheckoutSuggestion& route : routes) shown.append(QString::fromStdString(route.displayString()));
    return QStringLiteral("Checkout: ") + shown.join(QStringLiteral("  /  "));
}

QString nextPlayerLine(const QString& name, AppLanguageCode lang)
{
    // The translation supplies only the words; the colon and the name are added here in every
    // language.
    return L10n::text("next_player", lang) + QStringLiteral(": ") + name;
}

std::optional<QString> average(const MatchParticipantState& participant)
{
    // Also keeps the division below from running with zero darts.
    if (participant.recordedDartsCount < 1) return std::nullopt;
    // Points per dart times three: 157 points from 9 darts are 17.44 a dart, shown as "Avg 52.3".
    const double value = static_cast<double>(participant.recordedPointsFromDarts)
                         / static_cast<double>(participant.recordedDartsCount) * 3.0;
    // Not printf: the process locale would turn the point into a comma.
    return QStringLiteral("Avg ") + QString::number(value, 'f', 1);
}

QString detailLine(const MatchStateSnapshot& snapshot, const MatchParticipantState& participant)
{
    QStringList pieces;
    // A summary that is missing and one that is empty are both skipped, so the join leaves no
    // stray bullet.
    if (participant.lastVisitSummary && !participant.lastVisitSummary->empty()) {
        pieces.append(QString::fromStdString(*participant.lastVisitSummary));
    }
    if (auto avg = average(participant)) pieces.append(*avg);
    // Depends on the legs setting alone, not on the game mode. With no last visit, an average of
    // 60 and one leg won, the line reads "Avg 60.0 • L:1 S:0".
    if (snapshot.rules.x01LegsToWin >= 2) {
        pieces.append(QStringLiteral("L:") + decimal(participant.legsWon) + QStringLiteral(" S:")
                      + decimal(participant.setsWon));
    }
    return pieces.join(QStringLiteral(" • "));
}

} // namespace oxbeam::ScoreboardTexts
