/*
 * Writes game rules as one flat JSON object and reads them back. The object carries the settings
 * of every game mode at once, whichever gameMode is chosen, so decode needs no branch on the mode.
 * Decoding starts from the placeholder of unread() and then assigns each field directly, which
 * bypasses the constructor.
 */
#include "Models/JsonGameRules.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<GameRules>::encode(const GameRules& rules)
{
    // The order of these calls does not shape the output, as the object sorts its names:
    // aroundTheClockHitRule comes out first and gameMode later.
    return JsonObjectWriter()
        .put("gameMode", rules.gameMode)
        .put("x01StartingScore", rules.x01StartingScore)
        .put("x01InRule", rules.x01InRule)
        .put("x01OutRule", rules.x01OutRule)
        .put("firstWinnerRule", rules.firstWinnerRule)
        .put("x01LegsToWin", rules.x01LegsToWin)
        .put("x01SetsToWin", rules.x01SetsToWin)
        .put("cricketVariant", rules.cricketVariant)
        .put("killerStartingLives", rules.killerStartingLives)
        .put("killerActivationRule", rules.killerActivationRule)
        .put("killerDamageRule", rules.killerDamageRule)
        .put("killerSelfHitRule", rules.killerSelfHitRule)
        .put("aroundTheClockIncludeBull", rules.aroundTheClockIncludeBull)
        .put("aroundTheClockHitRule", rules.aroundTheClockHitRule)
        .put("countUpRounds", rules.countUpRounds)
        .put("countUpTieBreakRule", rules.countUpTieBreakRule)
        .put("shanghaiRounds", rules.shanghaiRounds)
        .put("shanghaiInstantWin", rules.shanghaiInstantWin)
        .take();
}

GameRules JsonCodec<GameRules>::decode(JsonValue& value)
{
    // The placeholder never reaches a caller from here: every field is required below, so read()
    // either replaces them all or throws.
    GameRules rules = unread();
    // What the file says stands, also where the constructor would have clamped it.
    JsonObjectReader(value)
        .required("gameMode", rules.gameMode)
        .required("x01StartingScore", rules.x01StartingScore)
        .required("x01InRule", rules.x01InRule)
        .required("x01OutRule", rules.x01OutRule)
        .required("firstWinnerRule", rules.firstWinnerRule)
        .required("x01LegsToWin", rules.x01LegsToWin)
        .required("x01SetsToWin", rules.x01SetsToWin)
        .required("cricketVariant", rules.cricketVariant)
        .required("killerStartingLives", rules.killerStartingLives)
        .required("killerActivationRule", rules.killerActivationRule)
        .required("killerDamageRule", rules.killerDamageRule)
        .required("killerSelfHitRule", rules.killerSelfHitRule)
        .required("aroundTheClockIncludeBull", rules.aroundTheClockIncludeBull)
        .required("aroundTheClockHitRule", rules.aroundTheClockHitRule)
        .required("countUpRounds", rules.countUpRounds)
        .required("countUpTieBreakRule", rules.countUpTieBreakRule)
        .required("shanghaiRounds", rules.shanghaiRounds)
        .required("shanghaiInstantWin", rules.shanghaiInstantWin)
        .read();
    return rules;
}

GameRules JsonCodec<GameRules>::unread()
{
    // Arguments are matched by position, and several neighbours are plain 0 or false, so the
    // compiler would not notice two of them swapped. A new constructor parameter needs an argument
    // here as well as a line in encode and in decode.
    return GameRules(GameMode{}, 0, X01InRule{}, X01OutRule{}, false, 0, 0, CricketVariant{}, 0, KillerActivationRule{},
                     KillerDamageRule{}, KillerSelfHitRule{}, false, AroundTheClockHitRule{}, 0,
                     CountUpTieBreakRule{}, 0, false);
}

} // namespace oxbeam
