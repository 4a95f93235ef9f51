#pragma once

#include "Models/AroundTheClockHitRule.h"
#include "Models/CountUpTieBreakRule.h"
#include "Models/CricketVariant.h"
#include "Models/GameMode.h"
#include "Models/KillerActivationRule.h"
#include "Models/KillerDamageRule.h"
#include "Models/KillerSelfHitRule.h"
#include "Models/X01InRule.h"
#include "Models/X01OutRule.h"

#include <cstdint>

namespace oxbeam {

// The eighteen settings of one match. Every mode's settings are carried along whatever the
// mode is. There is no default value: whoever builds one chooses all eighteen.
struct GameRules {
    GameMode gameMode;
    std::int64_t x01StartingScore;
    X01InRule x01InRule;
    X01OutRule x01OutRule;
    // Kept and stored with the rules; no rule reads it.
    bool firstWinnerRule;
    std::int64_t x01LegsToWin;
    std::int64_t x01SetsToWin;
    CricketVariant cricketVariant;
    std::int64_t killerStartingLives;
    KillerActivationRule killerActivationRule;
    KillerDamageRule killerDamageRule;
    KillerSelfHitRule killerSelfHitRule;
    bool aroundTheClockIncludeBull;
    AroundTheClockHitRule aroundTheClockHitRule;
    std::int64_t countUpRounds;
    CountUpTieBreakRule countUpTieBreakRule;
    std::int64_t shanghaiRounds;
    bool shanghaiInstantWin;

    // Raises the starting score to at least 2, legs, sets, killer lives and count-up rounds
    // to at least 1, and keeps shanghai rounds within 1 to 20. Only here: values assigned
    // later or read from a file are kept as they are.
    GameRules(GameMode gameMode, std::int64_t x01StartingScore, X01InRule x01InRule, X01OutRule x01OutRule,
              bool firstWinnerRule, std::int64_t x01LegsToWin, std::int64_t x01SetsToWin,
              CricketVariant cricketVariant, std::int64_t killerStartingLives,
              KillerActivationRule killerActivationRule, KillerDamageRule killerDamageRule,
              KillerSelfHitRule killerSelfHitRule, bool aroundTheClockIncludeBull,
              AroundTheClockHitRule aroundTheClockHitRule, std::int64_t countUpRounds,
              CountUpTieBreakRule countUpTieBreakRule, std::int64_t shanghaiRounds, bool shanghaiInstantWin);

    friend bool operator==(const GameRules&, const GameRules&) = default;
};

} // namespace oxbeam
