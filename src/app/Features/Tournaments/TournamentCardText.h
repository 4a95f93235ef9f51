#pragma once

#include "Models/PlayerProfile.h"
#include "Models/TournamentMatchRecord.h"
#include "Models/TournamentRecord.h"
#include "Models/TournamentStanding.h"
#include "Models/Uuid.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The texts of a tournament card, fixed English in every language. No widgets here.
namespace oxbeam::TournamentCardText {

// "TBD" for no id, the first stored profile's name for a known id, "Player" otherwise.
QString nameFor(const std::optional<Uuid>& id, const std::vector<PlayerProfile>& players);

// "roundRobin • 3 players • 3 matches": the format's stored name, never a title.
QString summaryLine(const TournamentRecord& tournament);

// "P:2  W:1  L:1  Pts:2".
QString standingFigures(const TournamentStanding& standing);

QString roundHeading(std::int64_t roundIndex);
QString pairingText(const QString& player1, const QString& player2);
QString winnerBadgeText(const QString& winner);
QString pairingWinnerText(const QString& winner);

// The pairings by round, rounds ascending, each keeping the pairings' stored order.
std::vector<std::pair<std::int64_t, std::vector<TournamentMatchRecord>>>
pairingsByRound(const std::vector<TournamentMatchRecord>& matches);

} // namespace oxbeam::TournamentCardText
