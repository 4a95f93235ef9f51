/*
 * Converts one participant's state in a match between the record and a flat JSON object. Progress
 * for all game modes sits side by side, so a cricket player's object still carries killerLives and
 * aroundTheClockTarget. Of the 27 members only killerTargetNumber, lastVisitSummary and
 * highestCheckout may be missing. Names and optionality must agree between encode and decode,
 * since a member left out by one and required by the other fails to read.
 */
#include "Models/JsonMatchParticipantState.h"

#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"

namespace oxbeam {

nlohmann::json JsonCodec<MatchParticipantState>::encode(const MatchParticipantState& participant)
{
    // Counters are written even when they are zero, because decode treats their absence as an
    // error. An absent highestCheckout is different from a stored 0: the first leaves no member,
    // the second writes 0 and reads back as a value.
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

MatchParticipantState JsonCodec<MatchParticipantState>::decode(JsonValue& value)
{
    MatchParticipantState record;
    // This order decides which fault is reported, not which JSON order is accepted. If score is
    // missing and legsWon has the wrong type, the error names score, because it is listed earlier.
    // The 27 entries fit the reader's table of 32, which leaves room for five more before its
    // capacity has to grow.
    JsonObjectReader(value)
        .required("id", record.id)
        .required("displayName", record.displayName)
        .required("colorHex", record.colorHex)
        .required("orderIndex", record.orderIndex)
        .required("availability", record.availability)
        .required("isBot", record.isBot)
        .required("botDifficulty", record.botDifficulty)
        .required("score", record.score)
        .required("x01HasOpenedDoubleIn", record.x01HasOpenedDoubleIn)
        .required("legsWon", record.legsWon)
        .required("setsWon", record.setsWon)
        .required("cricketMarks", record.cricketMarks)
        .optional("killerTargetNumber", record.killerTargetNumber)
        .required("killerLives", record.killerLives)
        .required("isKillerActive", record.isKillerActive)
        .required("aroundTheClockTarget", record.aroundTheClockTarget)
        .required("aroundTheClockCompleted", record.aroundTheClockCompleted)
        .required("turnsCompleted", record.turnsCompleted)
        .optional("lastVisitSummary", record.lastVisitSummary)
        .required("bestVisitScore", record.bestVisitScore)
        .required("recordedDartsCount", record.recordedDartsCount)
        .required("recordedPointsFromDarts", record.recordedPointsFromDarts)
        .required("recorded180s", record.recorded180s)
        .required("bustsCount", record.bustsCount)
        .required("checkoutAttempts", record.checkoutAttempts)
        .required("successfulCheckouts", record.successfulCheckouts)
        .optional("highestCheckout", record.highestCheckout)
        .read();
    // Reached only when every required member was read; otherwise read() has thrown and the
    // half-filled record is dropped.
    return record;
}

} // namespace oxbeam
