#include "Models/JsonGameRules.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<GameRules>::encode(const GameRules& rules)
{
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

GameRules JsonCodec<GameRules>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    GameRules rules{
        member.required<GameMode>("gameMode"),
        member.required<std::int64_t>("x01StartingScore"),
        member.required<X01InRule>("x01InRule"),
        member.required<X01OutRule>("x01OutRule"),
        member.required<bool>("firstWinnerRule"),
        member.required<std::int64_t>("x01LegsToWin"),
        member.required<std::int64_t>("x01SetsToWin"),
        member.required<CricketVariant>("cricketVariant"),
        member.required<std::int64_t>("killerStartingLives"),
        member.required<KillerActivationRule>("killerActivationRule"),
        member.required<KillerDamageRule>("killerDamageRule"),
        member.required<KillerSelfHitRule>("killerSelfHitRule"),
        member.required<bool>("aroundTheClockIncludeBull"),
        member.required<AroundTheClockHitRule>("aroundTheClockHitRule"),
        member.required<std::int64_t>("countUpRounds"),
        member.required<CountUpTieBreakRule>("countUpTieBreakRule"),
        member.required<std::int64_t>("shanghaiRounds"),
        member.required<bool>("shanghaiInstantWin")};
    // What the file says stands, also where the constructor would have clamped it.
    rules.x01StartingScore = member.required<std::int64_t>("x01StartingScore");
    rules.x01LegsToWin = member.required<std::int64_t>("x01LegsToWin");
    rules.x01SetsToWin = member.required<std::int64_t>("x01SetsToWin");
    rules.killerStartingLives = member.required<std::int64_t>("killerStartingLives");
    rules.countUpRounds = member.required<std::int64_t>("countUpRounds");
    rules.shanghaiRounds = member.required<std::int64_t>("shanghaiRounds");
    return rules;
}

} // namespace oxbeam
