/*
 * Turns records, standings and names into the strings of a card and groups pairings into rounds,
 * working from the arguments alone. The pairing and winner texts take finished names, so the
 * fallback wording lives in nameFor.
 */
#include "Features/Tournaments/TournamentCardText.h"

#include "Models/EnumText.h"

#include <map>

namespace oxbeam::TournamentCardText {

namespace {

QString count(std::size_t value)
{
    // The cast settles which overload of QString::number is used, whatever type size_t is.
    return QString::number(static_cast<qulonglong>(value));
}

} // namespace

QString nameFor(const std::optional<Uuid>& id, const std::vector<PlayerProfile>& players)
{
    if (!id) return QStringLiteral("TBD");
    for (const PlayerProfile& player : players) {
        if (player.id == *id) return QString::fromStdString(player.displayName);
    }
    // An id with no profile in the list, such as that of a deleted player.
    return QStringLiteral("Player");
}

QString summaryLine(const TournamentRecord& tournament)
{
    const std::string_view format = rawValue(tournament.format);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(format.data(), static_cast<qsizetype>(format.size())) + QStringLiteral(" • ")
           + count(tournament.participantIds.size()) + QStringLiteral(" players • ") + count(tournament.matches.size())
           + QStringLiteral(" matches");
}

QString standingFigures(const TournamentStanding& standing)
{
    return QStringLiteral("P:") + QString::number(standing.played) + QStringLiteral("  W:")
           + QString::number(standing.wins) + QStringLiteral("  L:") + QString::number(standing.losses)
           + QStringLiteral("  Pts:") + QString::number(standing.points);
}

QString roundHeading(std::int64_t roundIndex)
{
    // The index is shown as stored, with no one added.
    return QStringLiteral("Round ") + QString::number(roundIndex);
}

QString pairingText(const QString& player1, const QString& player2)
{
    return player1 + QStringLiteral(" vs ") + player2;
}

QString winnerBadgeText(const QString& winner)
{
    return QStringLiteral("Winner: ") + winner;
}

QString pairingWinnerText(const QString& winner)
{
    return QStringLiteral("✓ ") + winner;
}

std::vector<std::pair<std::int64_t, std::vector<TournamentMatchRecord>>>
pairingsByRound(const std::vector<TournamentMatchRecord>& matches)
{
    // The map sorts by round while push_back keeps the order within one: rounds 2, 1, 2 become 1
    // with the second pairing, then 2 with the first and third.
    std::map<std::int64_t, std::vector<TournamentMatchRecord>> rounds;
    for (const TournamentMatchRecord& match : matches) rounds[match.roundIndex].push_back(match);
    return {std::make_move_iterator(rounds.begin()), std::make_move_iterator(rounds.end())};
}

} // namespace oxbeam::TournamentCardText
