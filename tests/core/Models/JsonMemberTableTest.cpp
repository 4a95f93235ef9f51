/*
 * Holds the JSON member names of 15 record types to a list written by hand, so that a renamed,
 * added or dropped member fails a test. recordForms() builds one entry per type with its reader, a
 * full JSON sample and its required and optional names. Each test walks all entries, edits one
 * top-level member at a time or adds foreign ones, and looks at the message or at the JSON written
 * after reading. Nested records are covered by their own entries. A new field must be added to the
 * list and, if optional, filled in the sample.
 */
#include "JsonTestSupport.h"
#include "JsonSamples.h"

#include "Models/JsonRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace oxbeam {
namespace {

using nlohmann::json;

// Reads a record and writes it again, so that what was read can be compared as JSON.
using ReadBack = std::function<json(const json&)>;

// Hides the record type T behind a function from JSON to JSON, which lets the entries of different
// types share one list. The result shows what the reader kept, as anything it ignored is missing
// from it.
template <class T>
ReadBack readBack()
{
    return [](const json& value) { return toJson(fromJson<T>(value)); };
}

// One record written with every optional member present, and the member names the file format
// fixes for it, written out here by hand.
struct RecordForm {
    // Used only in failure messages, to tell which type failed.
    const char* record;
    ReadBack read;
    // Must contain each name from both lists below. The tests remove or replace these members, so
    // a missing one would leave nothing to damage.
    json full;
    std::vector<std::string> required;
    std::vector<std::string> optional;
};

// Only JsonDecodingError is caught; another exception leaves this function and fails the test. The
// message is returned as a string of its own, because what() points into the exception, which ends
// with the handler.
std::string errorOf(const ReadBack& read, const json& value)
{
    try {
        (void)read(value);
    } catch (const JsonDecodingError& error) {
        return error.what();
    }
    return "";
}

// A value of another JSON type than `value`.
json otherType(const json& value)
{
    // Each replacement is a near miss that a lenient reader might convert: 7 for a text, 0 for a
    // boolean, "7" for a number. Arrays and objects are swapped for each other, so "rules" becomes
    // [] and "turns" becomes {}. In nlohmann::json a boolean is not a number, so the order of the
    // checks does not matter.
    if (value.is_string()) return 7;
    if (value.is_boolean()) return 0;
    if (value.is_number()) return "7";
    if (value.is_array()) return json::object();
    return json::array();
}

// Fills optionals of the match and of player 1 on top of the finished sample. The sample itself
// must supply the rest, such as winnerId, finishedAt and highestCheckout, or the name comparison
// fails.
MatchStateSnapshot fullMatch()
{
    auto match = samples::finishedX01Match();
    match.currentPlayerId = samples::id(2);
    match.tournamentId = samples::id(500);
    match.tournamentMatchId = samples::id(501);
    // A reference, so the assignment below reaches the participant inside match; at() throws if
    // player 1 is missing.
    auto& winner = match.participants.at(samples::id(1));
    winner.lastVisitSummary = "T20, T20, D20";
    return match;
}

// The samples are turned into JSON values before the function returns, so the entries keep no
// reference to the local records.
std::vector<RecordForm> recordForms()
{
    const auto match = fullMatch();
    const auto& participant = match.participants.at(samples::id(1));
    // Taken from the cricket match because its second turn has a quick score with dartsUsed; the
    // second turn of the finished match lacks that member.
    const TurnRecord quickScore = samples::cricketMatch().turns[1];
    const TournamentMatchRecord pairing{
        .id = samples::id(602),
        .roundIndex = 1,
        .matchNumberInRound = 2,
        .player1Id = samples::id(2),
        .player2Id = samples::id(3),
        .winnerId = samples::id(3),
        .isBye = false,
        .linkedMatchId = samples::id(100),
        .nextTournamentMatchId = samples::id(603),
        .nextSlotIsPlayer1 = false,
        .player1ScoreSummary = "1",
        .player2ScoreSummary = "2",
    };
    const TournamentRecord tournament{
        .id = samples::id(500),
        .name = "Friday Knockout",
        .format = TournamentFormat::roundRobin,
        .seedingMode = TournamentSeedingMode::random,
        .rules = samples::cricketRules(),
        .participantIds = {samples::id(2), samples::id(3)},
        .matches = {pairing},
        .winnerId = samples::id(3),
        .createdAt = samples::date("2024-02-29T19:00:00Z"),
    };
    const PlayerProfile player{
        .id = samples::id(2),
        .displayName = "Bot ~95",
        .colorHex = "#F5C56D",
        .avatarInitials = "B9",
        .isBot = true,
        .botDifficulty = BotDifficulty::master,
        .createdAt = samples::date("2024-01-05T08:01:30Z"),
    };
    const PlayerGroupPreset group{samples::id(700), "League", {samples::id(1)}, samples::date("2024-03-01T12:00:00Z")};
    const MatchPerformancePoint point{samples::id(110), samples::date("2024-02-28T20:00:00Z"), GameMode::x01, 58.25,
                                      true};
    // Every optional is filled here, including firstNineAverage. The doubles are stored as
    // floating-point JSON numbers, by which a later test tells them from the integer members.
    const PlayerComputedStatistics statistics{
        .playerId = samples::id(1),
        .matchesPlayed = 3,
        .matchesWon = 2,
        .matchesLost = 1,
        .winPercentage = 66.5,
        .totalRecordedDarts = 57,
        .totalPointsFromRecordedDarts = 1103,
        .totalPointsAllVisits = 1203,
        .threeDartAverage = 58.05,
        .bestVisit = 140,
        .count180s = 0,
        .bustsCount = 2,
        .checkoutPercentage = 25.5,
        .highestCheckout = 81,
        .firstNineAverage = 61.5,
        .missPercentage = 0.1,
        .sectorHitCounts = {{20, 31}, {25, 2}},
        .performanceHistory = {point},
    };
    const TournamentStanding standing{samples::id(3), samples::id(3), 2, 2, 0, 6, 3};

    return {
        {"GameRules", readBack<GameRules>(), toJson(match.rules),
         {"gameMode", "x01StartingScore", "x01InRule", "x01OutRule", "firstWinnerRule", "x01LegsToWin",
          "x01SetsToWin", "cricketVariant", "killerStartingLives", "killerActivationRule", "killerDamageRule",
          "killerSelfHitRule", "aroundTheClockIncludeBull", "aroundTheClockHitRule", "countUpRounds",
          "countUpTieBreakRule", "shanghaiRounds", "shanghaiInstantWin"},
         {}},
        {"DartHit", readBack<DartHit>(), toJson(match.turns[0].darts[0]), {"id", "sector", "multiplier"}, {}},
        {"QuickScoreEntryRecord", readBack<QuickScoreEntryRecord>(), toJson(*quickScore.quickScoreEntry),
         {"totalScore"},
         {"dartsUsed"}},
        {"TurnRecord", readBack<TurnRecord>(), toJson(quickScore),
         {"id", "playerId", "roundNumber", "turnIndex", "darts", "totalPointsScored", "scoreBefore", "scoreAfter",
          "isBust", "isSkipped", "isWinningTurn", "timestamp"},
         {"inputMethod", "quickScoreEntry"}},
        {"GameEventRecord", readBack<GameEventRecord>(), toJson(match.events[1]),
         {"id", "kind", "roundNumber", "summary", "timestamp"},
         {"playerId"}},
        {"MatchParticipantState", readBack<MatchParticipantState>(), toJson(participant),
         {"id", "displayName", "colorHex", "orderIndex", "availability", "isBot", "botDifficulty", "score",
          "x01HasOpenedDoubleIn", "legsWon", "setsWon", "cricketMarks", "killerLives", "isKillerActive",
          "aroundTheClockTarget", "aroundTheClockCompleted", "turnsCompleted", "bestVisitScore",
          "recordedDartsCount", "recordedPointsFromDarts", "recorded180s", "bustsCount", "checkoutAttempts",
          "successfulCheckouts"},
         {"killerTargetNumber", "lastVisitSummary", "highestCheckout"}},
        {"MatchStateSnapshot", readBack<MatchStateSnapshot>(), toJson(match),
         {"id", "rules", "orderedPlayerIds", "participants", "currentTurnId", "currentRound", "currentLegNumber",
          "currentSetNumber", "legStartingPlayerIndex", "extraSuddenDeathRounds", "totalCompletedTurns",
          "currentVisitDarts", "scoreAtStartOfVisit", "openedDoubleInAtStartOfVisit", "status", "coWinnerIds",
          "turns", "events", "startedAt", "lastUpdatedAt"},
         {"currentPlayerId", "winnerId", "finishedAt", "tournamentId", "tournamentMatchId"}},
        {"PlayerProfile", readBack<PlayerProfile>(), toJson(player),
         {"id", "displayName", "colorHex", "isBot", "botDifficulty", "createdAt"},
         {"avatarInitials"}},
        {"PlayerGroupPreset", readBack<PlayerGroupPreset>(), toJson(group), {"id", "name", "playerIds", "createdAt"},
         {}},
        {"TournamentMatchRecord", readBack<TournamentMatchRecord>(), toJson(pairing),
         {"id", "roundIndex", "matchNumberInRound", "isBye", "nextSlotIsPlayer1"},
         {"player1Id", "player2Id", "winnerId", "linkedMatchId", "nextTournamentMatchId", "player1ScoreSummary",
          "player2ScoreSummary"}},
        {"TournamentRecord", readBack<TournamentRecord>(), toJson(tournament),
         {"id", "name", "format", "seedingMode", "rules", "participantIds", "matches", "createdAt"},
         {"winnerId"}},
        {"AppSettingsModel", readBack<AppSettingsModel>(), toJson(AppSettingsModel{}),
         {"themePreference", "languageCode", "soundEffectsEnabled", "hapticFeedbackEnabled", "defaultGameMode",
          "defaultX01StartingScore", "defaultX01OutRule", "automaticNextPlayerTransition",
          "confirmBeforeSubmittingVisit"},
         {}},
        {"TournamentStanding", readBack<TournamentStanding>(), toJson(standing),
         {"id", "playerId", "played", "wins", "losses", "points", "seed"},
         {}},
        {"MatchPerformancePoint", readBack<MatchPerformancePoint>(), toJson(point), {"id", "date", "gameMode", "won"},
         {"threeDartAverage"}},
        {"PlayerComputedStatistics", readBack<PlayerComputedStatistics>(), toJson(statistics),
         {"playerId", "matchesPlayed", "matchesWon", "matchesLost", "totalPointsAllVisits", "count180s",
          "bustsCount", "sectorHitCounts", "performanceHistory"},
         {"winPercentage", "totalRecordedDarts", "totalPointsFromRecordedDarts", "threeDartAverage", "bestVisit",
          "checkoutPercentage", "highestCheckout", "firstNineAverage", "missPercentage"}},
    };
}

TEST(JsonMemberTableTest, MembersAreExactlyTheFieldNames)
{
    for (const auto& form : recordForms()) {
        // Required and optional names are merged, since the full sample has to contain both.
        // Comparing sets reports a name missing from either side.
        std::set<std::string> expected(form.required.begin(), form.required.end());
        expected.insert(form.optional.begin(), form.optional.end());
        std::set<std::string> written;
        for (const auto& member : form.full.items()) written.insert(member.key());
        EXPECT_EQ(written, expected) << form.record;
        // Names alone do not show that the reader uses them. A member that is written but not read
        // would come back changed or absent here, unless its value equals the default.
        EXPECT_EQ(form.read(form.full), form.full) << form.record;
    }
}

TEST(JsonMemberTableTest, RequiredMembersMustBePresentAndOfTheirType)
{
    for (const auto& form : recordForms()) {
        for (const auto& name : form.required) {
            const std::string where = std::string(form.record) + "." + name;
            json missing = form.full;
            missing.erase(name);
            // The document is the record itself, so the path in the message is just the member
            // name.
            EXPECT_EQ(errorOf(form.read, missing), name + ": required member is missing") << where;

            json null = form.full;
            null[name] = nullptr;
            // rfind with position 0 can match only at the very start, so a result of 0 means
            // "begins with". For "seed" the message must start with "seed: expected ", whatever
            // type is named after it.
            EXPECT_EQ(errorOf(form.read, null).rfind(name + ": expected ", 0), 0u) << where;

            json wrong = form.full;
            wrong[name] = otherType(form.full[name]);
            // Only the name is required at the start here, which leaves the wording after it free
            // to differ between member types.
            EXPECT_EQ(errorOf(form.read, wrong).rfind(name, 0), 0u) << where;
        }
    }
}

TEST(JsonMemberTableTest, OptionalMembersMayBeMissingOrNullButNotOfAnotherType)
{
    for (const auto& form : recordForms()) {
        for (const auto& name : form.optional) {
            const std::string where = std::string(form.record) + "." + name;
            json expected = form.full;
            expected.erase(name);
            // Reading without the member and writing again must not bring it back, neither as null
            // nor as a default.
            EXPECT_EQ(form.read(expected), expected) << where;

            json null = form.full;
            null[name] = nullptr;
            // A null is accepted but not kept: what is written afterwards has no such member, the
            // same as if it had been missing.
            EXPECT_EQ(form.read(null), expected) << where;

            json wrong = form.full;
            wrong[name] = otherType(form.full[name]);
            // Being optional excuses absence and null only; a value of another type is still an
            // error that names the member.
            EXPECT_EQ(errorOf(form.read, wrong).rfind(name, 0), 0u) << where;
        }
    }
}

TEST(JsonMemberTableTest, IntegersRejectFractionsWhereNumbersAcceptThem)
{
    for (const auto& form : recordForms()) {
        for (const auto& member : form.full.items()) {
            // Only numbers at the top level of each record are tried; those inside nested objects
            // and arrays belong to the entries of their own types.
            if (!member.value().is_number()) continue;
            const std::string where = std::string(form.record) + "." + member.key();
            json fraction = form.full;
            fraction[member.key()] = 1.5;
            // The sample's number type decides what is expected. In the statistics, 1.5 is
            // accepted for winPercentage, a double, but refused for matchesPlayed, an integer.
            if (member.value().is_number_float()) {
                EXPECT_EQ(errorOf(form.read, fraction), "") << where;
            } else {
                EXPECT_EQ(errorOf(form.read, fraction).rfind(member.key() + ": ", 0), 0u) << where;
            }
        }
    }
}

TEST(JsonMemberTableTest, MembersOfOtherNamesAreIgnored)
{
    for (const auto& form : recordForms()) {
        json extended = form.full;
        extended["note"] = "from another tool";
        // Names are case-sensitive. If "ID" were taken for "id", the 7 would be refused as an id.
        extended["ID"] = 7;
        // The result equals the sample without the two additions, so foreign members are dropped
        // on reading and are not carried into the next write.
        EXPECT_EQ(form.read(extended), form.full) << form.record;
    }
}

} // namespace
} // namespace oxbeam
