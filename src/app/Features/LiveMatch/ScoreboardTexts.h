#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/MatchParticipantState.h"
#include "Models/MatchStateSnapshot.h"

#include <QString>

#include <cstdint>
#include <optional>

// The texts of the live match's scoreboard column, figures in plain decimals whatever the
// process locale.
namespace oxbeam::ScoreboardTexts {

// "3 darts", "2 darts", "1 darts", "0 darts": what is left of the open visit.
QString dartsLeftBadge(const MatchStateSnapshot& snapshot);
// "BOT ~55" for a bot, none for a person.
std::optional<QString> botBadge(const MatchParticipantState& participant);
// The mode's target: killer's number and lives, around the clock's and shanghai's number;
// none in x01, cricket and count up.
std::optional<QString> targetLine(const MatchStateSnapshot& snapshot, const MatchParticipantState& participant);
// "Checkout: " and up to two routes for the participant's score in x01; none when nothing
// finishes or outside x01.
std::optional<QString> checkoutLine(const MatchStateSnapshot& snapshot, const MatchParticipantState& participant);
// "Next: Bob" in the chosen language.
QString nextPlayerLine(const QString& name, AppLanguageCode lang);
// "Avg 52.3": three-dart average with one decimal; none before the first recorded dart.
std::optional<QString> average(const MatchParticipantState& participant);
// Last visit, average, and legs and sets when more than one leg is needed, joined by " • ";
// empty when there is none of them.
QString detailLine(const MatchStateSnapshot& snapshot, const MatchParticipantState& participant);

} // namespace oxbeam::ScoreboardTexts
