/*
 * Checks the JSON form of a match snapshot and the records nested in it: rules, participants,
 * turns, darts, quick scores and events. Two sample matches supply the data, and each test builds
 * its own document from them and changes only that. Some tests compare the written JSON with
 * literal text, others edit it and compare the record or message that reading gives. The literals
 * and the array indexes in the pointers depend on the contents and order of the samples, so a
 * change there must be followed here.
 */
#include "JsonSamples.h"
#include "JsonTestSupport.h"

#include "Models/JsonMatchStateSnapshot.h"
#include "Models/JsonText.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

using nlohmann::json;

using jsontest::decodingError;
using jsontest::throughText;

TEST(JsonMatchRecordsTest, EveryMatchRecordReadsBackEqual)
{
    // The samples complement each other: one match is in progress, the other finished. Nested
    // records also make the trip on their own, so a failure points at the innermost record that
    // breaks and not just at the whole match.
    for (const auto& match : {samples::cricketMatch(), samples::finishedX01Match()}) {
        EXPECT_EQ(throughText(match), match);
        EXPECT_EQ(throughText(match.rules), match.rules);
        for (const auto& [key, participant] : match.participants) EXPECT_EQ(throughText(participant), participant);
        for (const auto& turn : match.turns) {
            EXPECT_EQ(throughText(turn), turn);
            for (const auto& dart : turn.darts) EXPECT_EQ(throughText(dart), dart);
            // A turn need not have a quick score, and dereferencing an empty optional is
            // undefined.
            if (turn.quickScoreEntry) {
                EXPECT_EQ(throughText(*turn.quickScoreEntry), *turn.quickScoreEntry);
            }
        }
        for (const auto& event : match.events) EXPECT_EQ(throughText(event), event);
    }
}

TEST(JsonMatchRecordsTest, WritesTheDocumentedForms)
{
    const json written = toJson(samples::cricketMatch());
    EXPECT_EQ(written["id"], "6F1C2A9E-4B7D-4E21-9A3C-000000000064");
    EXPECT_EQ(written["status"], "inProgress");
    EXPECT_EQ(written["startedAt"], "2024-02-29T19:30:00Z");
    EXPECT_EQ(written["turns"][0]["darts"][0], json::parse(R"({"id": "6F1C2A9E-4B7D-4E21-9A3C-000000000137",
                                                                 "multiplier": 3, "sector": 20})"));
    // The map from id to participant is written as a flat array that alternates key and value:
    // three players give six elements, with the key at index 0 and its participant at index 1,
    // then 2 and 3, and so on.
    EXPECT_EQ(written["participants"].size(), 6u);
    EXPECT_EQ(written["participants"][0], "6F1C2A9E-4B7D-4E21-9A3C-000000000001");
    // A map with integer keys takes another form, an object whose keys are decimal strings.
    EXPECT_EQ(written["participants"][1]["cricketMarks"],
              json::parse(R"({"20": 2, "19": 0, "18": 0, "17": 0, "16": 0, "15": 0, "25": 0})"));
    EXPECT_EQ(written["rules"].size(), 18u);

    // Absent optionals are left out, never written as null.
    EXPECT_FALSE(written.contains("winnerId"));
    EXPECT_FALSE(written.contains("finishedAt"));
    EXPECT_FALSE(written["events"][0].contains("playerId"));
    EXPECT_FALSE(written["participants"][3].contains("lastVisitSummary"));
    EXPECT_FALSE(written["participants"][3].contains("killerTargetNumber"));
    EXPECT_FALSE(written["participants"][3].contains("highestCheckout"));
    // dartsUsed is optional inside the quick score: this entry has it, while the one from the
    // finished match below is written with totalScore alone.
    EXPECT_EQ(written["turns"][1]["quickScoreEntry"], json::parse(R"({"totalScore": 45, "dartsUsed": 3})"));
    const auto finished = samples::finishedX01Match();
    EXPECT_EQ(toJson(*finished.turns[1].quickScoreEntry), json::parse(R"({"totalScore": 45})"));
    // A turn with neither optional member. Its empty dart list is still written as [], because
    // only empty optionals are left out.
    const json skipped = toJson(finished.turns[2]);
    EXPECT_FALSE(skipped.contains("inputMethod"));
    EXPECT_FALSE(skipped.contains("quickScoreEntry"));
    EXPECT_EQ(skipped["darts"], json::array());
}

TEST(JsonMatchRecordsTest, RejectsMalformedDocumentsSayingWhereAndWhy)
{
    struct Case {
        const char* pointer;
        std::optional<json> replacement; // none: remove the member or element
        const char* error;
    };
    // Whole-valued fractions such as 0.0 and booleans are refused as integers. currentTurnId is
    // required, so null is an error there. Removing /participants/5 leaves five elements, a key
    // without a value. Putting player 1's id at /participants/2 repeats the key at index 0, and
    // the message names the later position. A timestamp with milliseconds is refused even though
    // its date is otherwise well formed.
    const Case cases[] = {
        {"/events/1/kind", "Finished", R"(events[1].kind: "Finished" is not a GameEventKind)"},
        {"/status", "Finished", R"(status: "Finished" is not a MatchStatus)"},
        {"/rules/firstWinnerRule", std::nullopt, "rules.firstWinnerRule: required member is missing"},
        {"/rules/x01StartingScore", 501.5, "rules.x01StartingScore: expected an integer, found 501.5"},
        {"/rules/x01LegsToWin", true, "rules.x01LegsToWin: expected an integer, found true"},
        {"/rules/shanghaiInstantWin", 1, "rules.shanghaiInstantWin: expected true or false, found 1"},
        {"/rules/killerActivationRule", "Double",
         R"(rules.killerActivationRule: "Double" is not a KillerActivationRule)"},
        {"/rules", "cricket", R"(rules: expected an object, found "cricket")"},
        {"/currentRound", true, "currentRound: expected an integer, found true"},
        {"/currentRound", "2", R"(currentRound: expected an integer, found "2")"},
        {"/lastUpdatedAt", std::nullopt, "lastUpdatedAt: required member is missing"},
        {"/currentTurnId", nullptr, "currentTurnId: expected a UUID text, found null"},
        {"/id", "match-1", R"(id: "match-1" is not a UUID)"},
        {"/winnerId", "", R"(winnerId: "" is not a UUID)"},
        {"/orderedPlayerIds/1", 5, "orderedPlayerIds[1]: expected a UUID text, found 5"},
        {"/currentVisitDarts", json::object(), "currentVisitDarts: expected an array, found {}"},
        {"/startedAt", "2024-02-29 19:30:00",
         R"(startedAt: "2024-02-29 19:30:00" is not a date of the form YYYY-MM-DDTHH:MM:SSZ)"},
        {"/turns/0/timestamp", "2024-02-29T19:31:10.500Z",
         R"(turns[0].timestamp: "2024-02-29T19:31:10.500Z" is not a date of the form YYYY-MM-DDTHH:MM:SSZ)"},
        {"/turns/0/darts/0/multiplier", "triple",
         R"(turns[0].darts[0].multiplier: expected an integer, found "triple")"},
        {"/turns/0/darts/0/multiplier", 4, "turns[0].darts[0].multiplier: 4 is not a DartMultiplier (0 to 3)"},
        {"/turns/0/darts/2/sector", 0.0, "turns[0].darts[2].sector: expected an integer, found 0.0"},
        {"/turns/0/inputMethod", "DartByDart", R"(turns[0].inputMethod: "DartByDart" is not a ScoringInputMethod)"},
        {"/turns/1/quickScoreEntry/totalScore", std::nullopt,
         "turns[1].quickScoreEntry.totalScore: required member is missing"},
        {"/turns/1/quickScoreEntry/dartsUsed", 2.5,
         "turns[1].quickScoreEntry.dartsUsed: expected an integer, found 2.5"},
        {"/events/0/summary", 3, "events[0].summary: expected a text, found 3"},
        {"/participants/5", std::nullopt,
         "participants: has 5 elements; expected pairs of a UUID key and its value"},
        {"/participants", json::object(), "participants: expected an array, found {}"},
        {"/participants/2", "not-a-uuid", R"(participants[2]: "not-a-uuid" is not a UUID)"},
        {"/participants/2", "6F1C2A9E-4B7D-4E21-9A3C-000000000001",
         "participants[2]: the key 6F1C2A9E-4B7D-4E21-9A3C-000000000001 occurs more than once"},
        {"/participants/1", json::array(), "participants[1]: expected an object, found []"},
        {"/participants/1/cricketMarks/bull", 1,
         R"(participants[1].cricketMarks["bull"]: "bull" is not a decimal integer key)"},
        {"/participants/1/cricketMarks/20", "2",
         R"(participants[1].cricketMarks["20"]: expected an integer, found "2")"},
        {"/participants/3/displayName", nullptr, "participants[3].displayName: expected a text, found null"},
        {"/participants/5/colorHex", 35, "participants[5].colorHex: expected a text, found 35"},
        {"/participants/1/availability", "paused",
         R"(participants[1].availability: "paused" is not a PlayerAvailabilityStatus)"},
        {"/participants/1/botDifficulty", "Pro", R"(participants[1].botDifficulty: "Pro" is not a BotDifficulty)"},
        {"/participants/1/killerTargetNumber", true,
         "participants[1].killerTargetNumber: expected an integer, found true"},
        {"/participants/3/recorded180s", std::nullopt, "participants[3].recorded180s: required member is missing"},
    };
    const json valid = toJson(samples::cricketMatch());
    for (const auto& c : cases) {
        json document = valid;
        const json::json_pointer pointer(c.pointer);
        if (c.replacement) {
            // Assigning through operator[] also adds members the sample lacks, such as winnerId.
            document[pointer] = *c.replacement;
        } else {
            // This must be a reference, or the removal would change a copy and leave the document
            // valid.
            auto& parent = document[pointer.parent_pointer()];
            if (parent.is_array()) {
                // Arrays are erased by position, so the last part of the pointer is turned into a
                // number: "5" removes element 5. Passing the string would throw, as erasing by key
                // is for objects.
                parent.erase(std::stoul(pointer.back()));
            } else {
                parent.erase(pointer.back());
            }
        }
        EXPECT_EQ(decodingError<MatchStateSnapshot>(document), c.error) << c.pointer;
    }
    // An error at the root has no path, so the message starts without a member name or colon.
    EXPECT_EQ(decodingError<MatchStateSnapshot>(json::array()), "expected an object, found []");
}

TEST(JsonMatchRecordsTest, NullOptionalsAndUnknownMembersAreAccepted)
{
    const auto match = samples::cricketMatch();
    json document = toJson(match);
    // The sample has no winner or finish time, so these nulls change nothing in the expected
    // match. The two nulls that follow stand for optionals that are cleared in it below.
    document["winnerId"] = nullptr;
    document["finishedAt"] = nullptr;
    document["events"][1]["playerId"] = nullptr;
    document["participants"][1]["lastVisitSummary"] = nullptr;
    // Unknown members are added both inside a nested record and at the top, since both levels must
    // ignore them.
    document["rules"]["legacyOption"] = 3;
    document["comment"] = "kept by another tool";

    auto expected = match;
    expected.events[1].playerId = std::nullopt;
    // at() throws if player 1 is not in the sample, where operator[] would insert a new
    // participant.
    expected.participants.at(samples::id(1)).lastVisitSummary = std::nullopt;
    EXPECT_EQ(fromJson<MatchStateSnapshot>(document), expected);
}

TEST(JsonMatchRecordsTest, ReadsIdsInEitherCase)
{
    const auto match = samples::cricketMatch();
    json document = toJson(match);
    document["id"] = "6f1c2a9e-4b7d-4e21-9a3c-000000000064";
    // The key of a participant is lowered as well as the match id, so ids used as map keys are
    // covered too.
    document["participants"][0] = "6f1c2a9e-4b7d-4e21-9a3c-000000000001";
    EXPECT_EQ(fromJson<MatchStateSnapshot>(document), match);
}

TEST(JsonMatchRecordsTest, RulesReadFromAFileAreNotClamped)
{
    json document = toJson(samples::cricketRules());
    // Reading must hand over out-of-range numbers as they stand, including zero and a negative
    // count. Code that uses rules from a file therefore cannot rely on the reader for limits.
    document["shanghaiRounds"] = 50;
    document["x01StartingScore"] = 0;
    document["x01LegsToWin"] = -2;
    const auto rules = fromJson<GameRules>(document);
    EXPECT_EQ(rules.shanghaiRounds, 50);
    EXPECT_EQ(rules.x01StartingScore, 0);
    EXPECT_EQ(rules.x01LegsToWin, -2);
    EXPECT_EQ(rules.cricketVariant, CricketVariant::cutThroat);
}

TEST(JsonMatchRecordsTest, DatesKeepWholeSeconds)
{
    // The event is copied because the match it comes from is a temporary that ends with this
    // statement.
    auto event = samples::cricketMatch().events[1];
    const Date whole = event.timestamp;
    event.timestamp += std::chrono::milliseconds(750);
    // The fraction is cut off, not rounded: 19:31:10.750 is written as 19:31:10, where rounding
    // would give 19:31:11. Reading back therefore yields the earlier whole second.
    EXPECT_EQ(toJson(event)["timestamp"], "2024-02-29T19:31:10Z");
    EXPECT_EQ(throughText(event).timestamp, whole);
}

} // namespace
} // namespace oxbeam
