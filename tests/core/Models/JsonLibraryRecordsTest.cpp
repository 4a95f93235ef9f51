/*
 * Checks the JSON forms of library records: players, groups, tournaments, settings, statistics and
 * standings. Small builder functions return a fresh record on each call; the tests turn these into
 * JSON with toJson, read them back with fromJson or throughText, and compare the result with the
 * builder's value. The rejection test goes the other way: it takes the JSON of a good record,
 * damages one spot and compares the whole decoding message. The builders keep no state, so no test
 * depends on another. Changing a builder's value also means updating the literal texts and counts
 * that some tests expect of it.
 */
#include "JsonSamples.h"
#include "JsonTestSupport.h"

#include "Models/JsonRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace oxbeam {
namespace {

using nlohmann::json;

using jsontest::decodingError;
using jsontest::throughText;

// A human player whose optional initials are empty. botDifficulty holds a value although isBot is
// false, because it is a plain member that is written for people too; a later test expects "club"
// in the JSON.
PlayerProfile anna()
{
    return PlayerProfile{
        .id = samples::id(1),
        .displayName = "Anna Kowalska",
        .colorHex = "#35C681",
        .avatarInitials = std::nullopt,
        .isBot = false,
        .botDifficulty = BotDifficulty::club,
        .createdAt = samples::date("2024-01-05T08:00:00Z"),
    };
}

// The counterpart with its optional member filled. The initials contain an emoji, which takes four
// bytes in UTF-8, so the round trip also covers text outside ASCII.
PlayerProfile bot()
{
    return PlayerProfile{
        .id = samples::id(2),
        .displayName = "Bot ~95",
        .colorHex = "#F5C56D",
        .avatarInitials = "🎯B",
        .isBot = true,
        .botDifficulty = BotDifficulty::master,
        .createdAt = samples::date("2024-01-05T08:01:30Z"),
    };
}

// A three-player bracket caught before its final. Player 1 has a bye and goes to the first slot of
// the final; player 3 beats player 2 by 2 to 1 and takes the second slot, so the final pairs 1
// with 3 and has no winner yet. The matches thus cover filled and empty optionals. The rejection
// cases address them by index, so their order matters.
TournamentRecord knockout()
{
    // Both first-round matches must point to the id that the final itself carries, so it is made
    // once and reused.
    const auto final = samples::id(603);
    return TournamentRecord{
        .id = samples::id(500),
        .name = "Friday Knockout",
        .format = TournamentFormat::singleElimination,
        .seedingMode = TournamentSeedingMode::manual,
        .rules = samples::cricketRules(),
        .participantIds = {samples::id(1), samples::id(2), samples::id(3)},
        .matches =
            {
                TournamentMatchRecord{
                    .id = samples::id(601),
                    .roundIndex = 1,
                    .matchNumberInRound = 1,
                    .player1Id = samples::id(1),
                    .player2Id = std::nullopt,
                    .winnerId = samples::id(1),
                    .isBye = true,
                    .linkedMatchId = std::nullopt,
                    .nextTournamentMatchId = final,
                    .nextSlotIsPlayer1 = true,
                },
                TournamentMatchRecord{
                    .id = samples::id(602),
                    .roundIndex = 1,
                    .matchNumberInRound = 2,
                    .player1Id = samples::id(2),
                    .player2Id = samples::id(3),
                    .winnerId = samples::id(3),
                    .isBye = false,
                    .linkedMatchId = samples::id(100),
                    .nextTournamentMatchId = final,
                    .nextSlotIsPlayer1 = false,
                    .player1ScoreSummary = "1",
                    .player2ScoreSummary = "2",
                },
                TournamentMatchRecord{
                    .id = final,
                    .roundIndex = 2,
                    .matchNumberInRound = 1,
                    .player1Id = samples::id(1),
                    .player2Id = samples::id(3),
                    .winnerId = std::nullopt,
                    .isBye = false,
                    .linkedMatchId = std::nullopt,
                    .nextTournamentMatchId = std::nullopt,
                    .nextSlotIsPlayer1 = true,
                },
            },
        .winnerId = std::nullopt,
        .createdAt = samples::date("2024-02-29T19:00:00Z"),
    };
}

// Leaves hapticFeedbackEnabled and automaticNextPlayerTransition at their defaults, which the
// exact comparison in SettingsAreReadExactlyAsWritten expects to be true. Changing those defaults
// in the model breaks that test.
AppSettingsModel settings()
{
    AppSettingsModel value;
    value.themePreference = AppThemePreference::system;
    value.languageCode = AppLanguageCode::tr;
    value.soundEffectsEnabled = false;
    value.defaultGameMode = GameMode::aroundTheClock;
    value.defaultX01StartingScore = 1;
    value.defaultX01OutRule = X01OutRule::masterOut;
    value.confirmBeforeSubmittingVisit = true;
    return value;
}

// Numbers picked to strain the text form: 200.0 / 3.0 (2 wins in 3 matches, about 66.67) and
// 1103.0 * 3.0 / 57.0 (about 58.05) are rounded doubles, so they compare equal after a round trip
// only if the text carries enough digits. The sector keys are listed out of numeric order, and
// firstNineAverage and the second point's average are empty.
PlayerComputedStatistics statistics()
{
    return PlayerComputedStatistics{
        .playerId = samples::id(1),
        .matchesPlayed = 3,
        .matchesWon = 2,
        .matchesLost = 1,
        .winPercentage = 200.0 / 3.0,
        .totalRecordedDarts = 57,
        .totalPointsFromRecordedDarts = 1103,
        .totalPointsAllVisits = 1203,
        .threeDartAverage = 1103.0 * 3.0 / 57.0,
        .bestVisit = 140,
        .count180s = 0,
        .bustsCount = 2,
        .checkoutPercentage = 25.0,
        .highestCheckout = 81,
        .firstNineAverage = std::nullopt,
        .missPercentage = 0.1,
        .sectorHitCounts = {{20, 31}, {1, 4}, {5, 6}, {25, 2}},
        .performanceHistory =
            {
                MatchPerformancePoint{samples::id(110), samples::date("2024-02-28T20:00:00Z"), GameMode::x01, 58.25,
                                      true},
                MatchPerformancePoint{samples::id(111), samples::date("2024-02-29T20:00:00Z"), GameMode::cricket,
                                      std::nullopt, false},
            },
    };
}

// Compares records, not JSON, so a new field is covered only if the record's operator== looks at
// it and the sample value differs from what the reader would otherwise leave there.
TEST(JsonLibraryRecordsTest, EveryRecordReadsBackEqual)
{
    EXPECT_EQ(throughText(anna()), anna());
    EXPECT_EQ(throughText(bot()), bot());
    const PlayerGroupPreset group{samples::id(700), "Thursday league", {samples::id(2), samples::id(1)},
                                  samples::date("2024-03-01T12:00:00Z")};
    EXPECT_EQ(throughText(group), group);
    // An empty player list must come back as an empty list, and the Unix epoch must be an ordinary
    // date, not a sign of a missing one.
    const PlayerGroupPreset empty{samples::id(701), "", {}, samples::date("1970-01-01T00:00:00Z")};
    EXPECT_EQ(throughText(empty), empty);
    EXPECT_EQ(throughText(knockout()), knockout());
    // knockout() has no winner, so this copy fills winnerId and also takes other values of both
    // enums.
    auto won = knockout();
    won.winnerId = samples::id(3);
    won.format = TournamentFormat::randomizedBracket;
    won.seedingMode = TournamentSeedingMode::random;
    EXPECT_EQ(throughText(won), won);
    // Naming a data member of the temporary record keeps the whole record alive for the loop.
    // Before C++23, going through a function that returns a reference would not.
    for (const auto& pairing : knockout().matches) EXPECT_EQ(throughText(pairing), pairing);
    EXPECT_EQ(throughText(settings()), settings());
    EXPECT_EQ(throughText(AppSettingsModel{}), AppSettingsModel{});
    const TournamentStanding standing{samples::id(3), samples::id(3), 2, 2, 0, 6, 3};
    EXPECT_EQ(throughText(standing), standing);
    EXPECT_EQ(throughText(statistics()), statistics());
    for (const auto& point : statistics().performanceHistory) EXPECT_EQ(throughText(point), point);
    // Statistics of a player without matches: the optionals are all empty, while the counts are
    // zero and the containers are empty but present.
    const PlayerComputedStatistics none{.playerId = samples::id(4), .matchesPlayed = 0, .matchesWon = 0,
                                        .matchesLost = 0, .winPercentage = std::nullopt,
                                        .totalRecordedDarts = std::nullopt,
                                        .totalPointsFromRecordedDarts = std::nullopt, .totalPointsAllVisits = 0,
                                        .threeDartAverage = std::nullopt, .bestVisit = std::nullopt,
                                        .count180s = 0, .bustsCount = 0, .checkoutPercentage = std::nullopt,
                                        .highestCheckout = std::nullopt, .firstNineAverage = std::nullopt,
                                        .missPercentage = std::nullopt, .sectorHitCounts = {},
                                        .performanceHistory = {}};
    EXPECT_EQ(throughText(none), none);
    // Zero counts and empty containers are written, empty optionals are not: of 18 members, nine
    // optionals drop out and nine remain. A new required member changes this number.
    EXPECT_EQ(toJson(none).size(), 9u);
}

TEST(JsonLibraryRecordsTest, PlayerWithoutInitialsHasNoInitialsMember)
{
    const json written = toJson(anna());
    // Absence is tested with contains() because operator[] on a const json requires the key to
    // exist.
    EXPECT_FALSE(written.contains("avatarInitials"));
    EXPECT_EQ(written["id"], "6F1C2A9E-4B7D-4E21-9A3C-000000000001");
    EXPECT_EQ(written["createdAt"], "2024-01-05T08:00:00Z");
    EXPECT_EQ(written["botDifficulty"], "club");

    // A null must read like a missing member, so both forms give the same player.
    json withNull = written;
    withNull["avatarInitials"] = nullptr;
    EXPECT_EQ(fromJson<PlayerProfile>(withNull), anna());
}

TEST(JsonLibraryRecordsTest, SettingsAreReadExactlyAsWritten)
{
    const json written = toJson(settings());
    // Comparing the whole object catches extra members as well as missing ones. Objects compare by
    // key, so the order of members in the literal does not matter.
    EXPECT_EQ(written, json::parse(R"({"themePreference": "system", "languageCode": "tr",
        "soundEffectsEnabled": false, "hapticFeedbackEnabled": true, "defaultGameMode": "aroundTheClock",
        "defaultX01StartingScore": 1, "defaultX01OutRule": "masterOut", "automaticNextPlayerTransition": true,
        "confirmBeforeSubmittingVisit": true})"));
}

// The expected message starts with the path to the damaged spot. The pointer /matches/2/roundIndex
// becomes matches[2].roundIndex, with the same zero-based index, while a key of an integer-keyed
// map is quoted, as in sectorHitCounts["bull"].
TEST(JsonLibraryRecordsTest, RejectsMalformedRecordsSayingWhereAndWhy)
{
    using Read = std::function<std::string(const json&)>;
    struct Case {
        // One common signature lets a single table mix six record types; each row must pair the
        // reader with JSON of the same type.
        Read read;
        json valid;
        const char* pointer;
        // A nullptr in a row becomes an optional holding a JSON null, which is not the same as
        // std::nullopt: for displayName the first gives "expected a text, found null", the second
        // "required member is missing".
        std::optional<json> replacement; // none: remove the member
        const char* error;
    };
    const Read player = decodingError<PlayerProfile>;
    const Read group = decodingError<PlayerGroupPreset>;
    const Read tournament = decodingError<TournamentRecord>;
    const Read appSettings = decodingError<AppSettingsModel>;
    const Read stats = decodingError<PlayerComputedStatistics>;
    const Read standing = decodingError<TournamentStanding>;
    const json annaJson = toJson(anna());
    const json groupJson = toJson(PlayerGroupPreset{samples::id(700), "League", {samples::id(1)},
                                                    samples::date("2024-03-01T12:00:00Z")});
    const json tournamentJson = toJson(knockout());
    const json settingsJson = toJson(settings());
    const json statsJson = toJson(statistics());
    const json standingJson = toJson(TournamentStanding{samples::id(3), samples::id(3), 2, 2, 0, 6, 3});
    // Messages show the found value as JSON, so 0x35C681 appears as 3524225. Nothing is coerced: 0
    // and "false" are refused for isBot, and 501.0 is refused as an integer. Enum names must match
    // in letter case, dates must end in Z instead of an offset, and ids need their dashes. The
    // avatarInitials row shows that an optional member, once present, must still have the right
    // type.
    const Case cases[] = {
        {player, annaJson, "/displayName", nullptr, "displayName: expected a text, found null"},
        {player, annaJson, "/displayName", std::nullopt, "displayName: required member is missing"},
        {player, annaJson, "/colorHex", 0x35C681, "colorHex: expected a text, found 3524225"},
        {player, annaJson, "/avatarInitials", 7, "avatarInitials: expected a text, found 7"},
        {player, annaJson, "/isBot", "false", R"(isBot: expected true or false, found "false")"},
        {player, annaJson, "/isBot", 0, "isBot: expected true or false, found 0"},
        {player, annaJson, "/botDifficulty", "expert", R"(botDifficulty: "expert" is not a BotDifficulty)"},
        {player, annaJson, "/createdAt", "2024-01-05T08:00:00+01:00",
         R"(createdAt: "2024-01-05T08:00:00+01:00" is not a date of the form YYYY-MM-DDTHH:MM:SSZ)"},
        {player, annaJson, "/createdAt", 1704441600, "createdAt: expected a date text, found 1704441600"},
        {player, annaJson, "/id", "6F1C2A9E4B7D4E219A3C000000000001",
         R"(id: "6F1C2A9E4B7D4E219A3C000000000001" is not a UUID)"},
        {group, groupJson, "/playerIds/0", "someone", R"(playerIds[0]: "someone" is not a UUID)"},
        {group, groupJson, "/playerIds", nullptr, "playerIds: expected an array, found null"},
        {group, groupJson, "/name", std::nullopt, "name: required member is missing"},
        {tournament, tournamentJson, "/format", "RoundRobin", R"(format: "RoundRobin" is not a TournamentFormat)"},
        {tournament, tournamentJson, "/seedingMode", "seeded",
         R"(seedingMode: "seeded" is not a TournamentSeedingMode)"},
        {tournament, tournamentJson, "/rules/firstWinnerRule", std::nullopt,
         "rules.firstWinnerRule: required member is missing"},
        {tournament, tournamentJson, "/matches/2/roundIndex", 2.5,
         "matches[2].roundIndex: expected an integer, found 2.5"},
        {tournament, tournamentJson, "/matches/1/nextSlotIsPlayer1", nullptr,
         "matches[1].nextSlotIsPlayer1: expected true or false, found null"},
        {tournament, tournamentJson, "/matches/1/linkedMatchId", "match",
         R"(matches[1].linkedMatchId: "match" is not a UUID)"},
        {tournament, tournamentJson, "/matches/0/player2ScoreSummary", false,
         "matches[0].player2ScoreSummary: expected a text, found false"},
        {tournament, tournamentJson, "/matches/0/isBye", std::nullopt, "matches[0].isBye: required member is missing"},
        {appSettings, settingsJson, "/languageCode", "de", R"(languageCode: "de" is not an AppLanguageCode)"},
        {appSettings, settingsJson, "/languageCode", "RU", R"(languageCode: "RU" is not an AppLanguageCode)"},
        {appSettings, settingsJson, "/themePreference", "Dark",
         R"(themePreference: "Dark" is not an AppThemePreference)"},
        {appSettings, settingsJson, "/hapticFeedbackEnabled", std::nullopt,
         "hapticFeedbackEnabled: required member is missing"},
        {appSettings, settingsJson, "/defaultX01StartingScore", 501.0,
         "defaultX01StartingScore: expected an integer, found 501.0"},
        {appSettings, settingsJson, "/defaultX01OutRule", "double",
         R"(defaultX01OutRule: "double" is not an X01OutRule)"},
        {stats, statsJson, "/sectorHitCounts/bull", 2,
         R"(sectorHitCounts["bull"]: "bull" is not a decimal integer key)"},
        {stats, statsJson, "/winPercentage", "66%", R"(winPercentage: expected a number, found "66%")"},
        {stats, statsJson, "/performanceHistory/1/gameMode", "atc",
         R"(performanceHistory[1].gameMode: "atc" is not a GameMode)"},
        {stats, statsJson, "/performanceHistory/0/won", std::nullopt,
         "performanceHistory[0].won: required member is missing"},
        {standing, standingJson, "/seed", true, "seed: expected an integer, found true"},
    };
    for (const auto& c : cases) {
        // The damage goes into a copy, since the rows are const and their valid documents stay
        // intact.
        json document = c.valid;
        const json::json_pointer pointer(c.pointer);
        if (c.replacement) {
            // The non-const operator[] creates a member that is absent. The same line therefore
            // replaces displayName and adds avatarInitials, which Anna's JSON lacks.
            document[pointer] = *c.replacement;
        } else {
            // Erasing by key works on objects only and throws on an array, so a removal row here
            // must name an object member. For /performanceHistory/0/won the parent is element 0
            // and the key is "won".
            document[pointer.parent_pointer()].erase(pointer.back());
        }
        EXPECT_EQ(c.read(document), c.error) << c.pointer;
    }
}

TEST(JsonLibraryRecordsTest, NumbersOfTheStatisticsStayExact)
{
    const json written = toJson(statistics());
    // JSON object keys are strings, so sector 20 with 31 hits is written as "20": 31.
    EXPECT_EQ(written["sectorHitCounts"], json::parse(R"({"1": 4, "5": 6, "20": 31, "25": 2})"));
    EXPECT_FALSE(written.contains("firstNineAverage"));
    EXPECT_FALSE(written["performanceHistory"][1].contains("threeDartAverage"));
    // A whole number is a number where a fraction may stand.
    json integral = written;
    // The writer gave 25.0 here, and the integer 25 must read as the same double. The reverse does
    // not hold: the rejection test refuses 501.0 for an integer member.
    integral["checkoutPercentage"] = 25;
    EXPECT_EQ(fromJson<PlayerComputedStatistics>(integral), statistics());
}

} // namespace
} // namespace oxbeam
