#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/MatchStateSnapshot.h"

#include <QString>

// The texts of the results screen.
namespace oxbeam::MatchResultsTexts {

// "Winner: Anna" with the name as it stood in the match; the winner text alone when the
// match has no winner (a shared win) or its winner is not among the participants.
QString winnerTitle(const MatchStateSnapshot& match, AppLanguageCode lang);

// "X01 • 12 turns": the word turns is English in every language and never singular.
QString summary(const MatchStateSnapshot& match, AppLanguageCode lang);

} // namespace oxbeam::MatchResultsTexts
