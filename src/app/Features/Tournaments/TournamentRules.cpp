/*
 * Builds one fixed set of rules, the same on each call.
 */
#include "Features/Tournaments/TournamentRules.h"

namespace oxbeam {

GameRules defaultTournamentRules()
{
    // Arguments go by position, and swapped neighbouring numbers would still compile, so check any
    // edit against the constructor.
    return GameRules(GameMode::x01, 501, X01InRule::straightIn, X01OutRule::doubleOut, true, 1, 1,
                     CricketVariant::standard, 3, KillerActivationRule::double_, KillerDamageRule::onePerHit,
                     KillerSelfHitRule::ignore, false, AroundTheClockHitRule::any, 8, CountUpTieBreakRule::sharedWin,
                     20, true);
}

} // namespace oxbeam
