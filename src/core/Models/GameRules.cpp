/*
 * Builds a GameRules from its eighteen settings, raising or capping the numeric ones that have a
 * bound and copying the rest. It corrects silently, so a caller who needs to know whether a number
 * was changed has to compare the field with what was passed.
 */
#include "Models/GameRules.h"

#include <algorithm>

namespace oxbeam {

namespace {

std::int64_t atLeastOne(std::int64_t value)
{
    return std::max<std::int64_t>(value, 1);
}

} // namespace

// A starting score of 0 or 1 becomes 2, zero legs become 1, and 25 shanghai rounds become 20. The
// bounds hold for each mode's settings, whatever gameMode is. Several neighbouring parameters
// share a type, such as legs and sets, so swapping them compiles without an error.
GameRules::GameRules(GameMode gameMode_, std::int64_t x01StartingScore_, X01InRule x01InRule_,
                     X01OutRule x01OutRule_, bool firstWinnerRule_, std::int64_t x01LegsToWin_,
                     std::int64_t x01SetsToWin_, CricketVariant cricketVariant_,
                     std::int64_t killerStartingLives_, KillerActivationRule killerActivationRule_,
                     KillerDamageRule killerDamageRule_, KillerSelfHitRule killerSelfHitRule_,
                     bool aroundTheClockIncludeBull_, AroundTheClockHitRule aroundTheClockHitRule_,
                     std::int64_t countUpRounds_, CountUpTieBreakRule countUpTieBreakRule_,
                     std::int64_t shanghaiRounds_, bool shanghaiInstantWin_)
    : gameMode(gameMode_),
      x01StartingScore(std::max<std::int64_t>(x01StartingScore_, 2)),
      x01InRule(x01InRule_),
      x01OutRule(x01OutRule_),
      firstWinnerRule(firstWinnerRule_),
      x01LegsToWin(atLeastOne(x01LegsToWin_)),
      x01SetsToWin(atLeastOne(x01SetsToWin_)),
      cricketVariant(cricketVariant_),
      killerStartingLives(atLeastOne(killerStartingLives_)),
      killerActivationRule(killerActivationRule_),
      killerDamageRule(killerDamageRule_),
      killerSelfHitRule(killerSelfHitRule_),
      aroundTheClockIncludeBull(aroundTheClockIncludeBull_),
      aroundTheClockHitRule(aroundTheClockHitRule_),
      countUpRounds(atLeastOne(countUpRounds_)),
      countUpTieBreakRule(countUpTieBreakRule_),
      shanghaiRounds(std::clamp<std::int64_t>(shanghaiRounds_, 1, 20)),
      shanghaiInstantWin(shanghaiInstantWin_)
{
}

} // namespace oxbeam
