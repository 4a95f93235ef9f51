#include "Models/JsonMatchParticipantState.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<MatchParticipantState>::encode(const MatchParticipantState& participant)
{
    return JsonObjectWriter()
        .put("id", participant.id)
        .put("displayName", participant.displayName)
        .put("colorHex", participant.colorHex)
        .put("orderIndex", participant.orderIndex)
        .put("availability", participant.availability)
        .put("isBot", participant.isBot)
        .put("botDifficulty", participant.botDifficulty)
        .put("score", participant.score)
        .put("x01HasOpenedDoubleIn", participant.x01HasOpenedDoubleIn)
        .put("legsWon", participant.legsWon)
        .put("setsWon", participant.setsWon)
        .put("cricketMarks", participant.cricketMarks)
        .putOptional("killerTargetNumber", participant.killerTargetNumber)
        .put("killerLives", participant.killerLives)
        .put("isKillerActive", participant.isKillerActive)
        .put("aroundTheClockTarget", participant.aroundTheClockTarget)
        .put("aroundTheClockCompleted", participant.aroundTheClockCompleted)
        .put("turnsCompleted", participant.turnsCompleted)
        .putOptional("lastVisitSummary", participant.lastVisitSummary)
        .put("bestVisitScore", participant.bestVisitScore)
        .put("recordedDartsCount", participant.recordedDartsCount)
        .put("recordedPointsFromDarts", participant.recordedPointsFromDarts)
        .put("recorded180s", participant.recorded180s)
        .put("bustsCount", participant.bustsCount)
        .put("checkoutAttempts", participant.checkoutAttempts)
        .put("successfulCheckouts", participant.successfulCheckouts)
        .putOptional("highestCheckout", participant.highestCheckout)
        .take();
}

MatchParticipantState JsonCodec<MatchParticipantState>::decode(const nlohmann::json& value)
{
    const JsonObjectReader member(value);
    return MatchParticipantState{
        .id = member.required<Uuid>("id"),
        .displayName = member.required<std::string>("displayName"),
        .colorHex = member.required<std::string>("colorHex"),
        .orderIndex = member.required<std::int64_t>("orderIndex"),
        .availability = member.required<PlayerAvailabilityStatus>("availability"),
        .isBot = member.required<bool>("isBot"),
        .botDifficulty = member.required<BotDifficulty>("botDifficulty"),
        .score = member.required<std::int64_t>("score"),
        .x01HasOpenedDoubleIn = member.required<bool>("x01HasOpenedDoubleIn"),
        .legsWon = member.required<std::int64_t>("legsWon"),
        .setsWon = member.required<std::int64_t>("setsWon"),
        .cricketMarks = member.required<std::map<std::int64_t, std::int64_t>>("cricketMarks"),
        .killerTargetNumber = member.optional<std::int64_t>("killerTargetNumber"),
        .killerLives = member.required<std::int64_t>("killerLives"),
        .isKillerActive = member.required<bool>("isKillerActive"),
        .aroundTheClockTarget = member.required<std::int64_t>("aroundTheClockTarget"),
        .aroundTheClockCompleted = member.required<bool>("aroundTheClockCompleted"),
        .turnsCompleted = member.required<std::int64_t>("turnsCompleted"),
        .lastVisitSummary = member.optional<std::string>("lastVisitSummary"),
        .bestVisitScore = member.required<std::int64_t>("bestVisitScore"),
        .recordedDartsCount = member.required<std::int64_t>("recordedDartsCount"),
        .recordedPointsFromDarts = member.required<std::int64_t>("recordedPointsFromDarts"),
        .recorded180s = member.required<std::int64_t>("recorded180s"),
        .bustsCount = member.required<std::int64_t>("bustsCount"),
        .checkoutAttempts = member.required<std::int64_t>("checkoutAttempts"),
        .successfulCheckouts = member.required<std::int64_t>("successfulCheckouts"),
        .highestCheckout = member.optional<std::int64_t>("highestCheckout"),
    };
}

} // namespace oxbeam
