/*
 * Checks the JSON form of a backup bundle: one with players, groups, matches, tournaments and
 * settings is encoded, then decoded either whole or after damage. The damage is done to the JSON
 * tree or to the finished text, and failures are told apart by the path or reason of
 * JsonDecodingError. fullBundle() starts its random source and ids afresh on each call, so a test
 * can compare a result with a newly built bundle.
 */
#include "PlayedMatches.h"
#include "StoreTestSupport.h"

#include "Models/JsonDecodingError.h"
#include "Models/JsonText.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

using namespace storetest;

LocalBackupBundle fullBundle()
{
    SeededRandomSource random(3);
    SequentialUuidGenerator ids(500);
    auto players = played::clubPlayers(ids, at("2023-01-01T12:00:00Z"));
    // Only the first player gets initials, so the bundle holds both a filled and an empty
    // optional.
    players[0].avatarInitials = "AB";
    // Seven darts cannot end a 501 leg: the first player has thrown four at most, worth no more
    // than 240. This match therefore stays open beside the finished one.
    auto open = played::openMatch(players, 7, at("2024-01-03T19:00:00Z"), random, ids);
    open.tournamentId = id(20);
    AppSettingsModel settings;
    settings.defaultX01StartingScore = 1;
    return bundle(players, {open, played::finishedMatch(players, 1, at("2024-01-02T19:00:00Z"), random, ids)},
                  {tournament(20, "Cup")}, {group(30, "Mondays")}, settings);
}

TEST(LocalBackupBundleTest, ReadsBackWhatItWrites)
{
    const auto original = fullBundle();
    const std::string text = encodeBackupBundle(original);
    EXPECT_EQ(decodeBackupBundle(text), original);
    EXPECT_EQ(encodeBackupBundle(decodeBackupBundle(text)), text);
    // The 18 characters are the brace, the line break, two spaces, the quoted name (12), the colon
    // and a space.
    EXPECT_EQ(text.substr(0, 18), "{\n  \"exportedAt\": ") << "pretty-printed, members sorted";
}

TEST(LocalBackupBundleTest, EverySevenMembersAreRequiredAndOthersIgnored)
{
    const auto json = toJson(fullBundle());
    for (const char* member : {"version", "exportedAt", "players", "playerGroups", "matches", "tournaments", "settings"}) {
        auto without = json;
        without.erase(member);
        try {
            decodeBackupBundle(writeJsonText(without));
            ADD_FAILURE() << member << " was not required";
        } catch (const JsonDecodingError& error) {
            EXPECT_EQ(error.path(), member);
        }
        // An explicit null must be refused just like a missing member, not read as a default.
        auto asNull = json;
        asNull[member] = nullptr;
        EXPECT_THROW(decodeBackupBundle(writeJsonText(asNull)), JsonDecodingError) << member;
    }
    auto extra = json;
    extra["notes"] = "ignored";
    EXPECT_EQ(decodeBackupBundle(writeJsonText(extra)), fullBundle());
}

TEST(LocalBackupBundleTest, OneBadRecordAnywhereFailsTheDocumentWithItsPath)
{
    auto json = toJson(fullBundle());
    json["matches"][1]["events"][2]["kind"] = "Finished";
    try {
        decodeBackupBundle(writeJsonText(json));
        ADD_FAILURE() << "read";
    } catch (const JsonDecodingError& error) {
        // Indices count from zero: this is the third event of the second match.
        EXPECT_EQ(error.path(), "matches[1].events[2].kind");
    }
}

TEST(LocalBackupBundleTest, TrailingTextOrASecondDocumentIsUnreadable)
{
    const std::string text = encodeBackupBundle(fullBundle());
    EXPECT_THROW(decodeBackupBundle(text + "{}"), JsonDecodingError);
    // Cutting the last character removes the closing brace, so the document never ends.
    EXPECT_THROW(decodeBackupBundle(text.substr(0, text.size() - 1)), JsonDecodingError);
    EXPECT_NO_THROW(decodeBackupBundle(text + "\n"));
}

TEST(LocalBackupBundleTest, DeepNestingIsRefusedBeforeItCanExhaustTheStack)
{
    // A valid document up to one wrongly shaped player: a million nested arrays.
    const std::string head = R"({"version": 1, "exportedAt": "2024-01-01T00:00:00Z", "players": [)";
    // A parser that recurses once per bracket would overflow the stack here and crash the whole
    // test program.
    const std::size_t depth = 1'000'000;
    const std::string text = head + std::string(depth, '[') + std::string(depth, ']') + "]}";
    try {
        decodeBackupBundle(text);
        ADD_FAILURE() << "read";
    } catch (const JsonDecodingError& error) {
        // The reason matters: a complaint about the shape of the player would mean that the
        // nesting had been parsed first.
        EXPECT_EQ(error.reason(), "nested more than 64 levels deep");
    }
    // The limit counts every level, also in a member nobody reads: 64 levels read, 65 do not.
    auto withExtra = [](std::size_t levels) {
        // The null holds the place of the nested arrays. Sorted members put "extra" right after
        // "exportedAt", whose value is a text, so the first "null" found is this one. The
        // document's own object is level one, hence levels - 1 brackets: 63 of them for 64 levels.
        auto document = toJson(fullBundle());
        document["extra"] = nullptr;
        const std::string written = writeJsonText(document);
        const std::string extra = std::string(levels - 1, '[') + std::string(levels - 1, ']');
        return written.substr(0, written.find("null")) + extra + written.substr(written.find("null") + 4);
    };
    EXPECT_NO_THROW(decodeBackupBundle(withExtra(64)));
    try {
        decodeBackupBundle(withExtra(65));
        ADD_FAILURE() << "read";
    } catch (const JsonDecodingError& error) {
        EXPECT_EQ(error.reason(), "nested more than 64 levels deep");
    }
    // Brackets inside texts are no nesting.
    auto json = toJson(fullBundle());
    // The backslash and quote in the middle are both escaped in the JSON. A scan that took that
    // quote for the end of the text would count the 500 braces after it as nesting.
    json["tournaments"][0]["name"] = std::string(500, '[') + "\\\"" + std::string(500, '{');
    EXPECT_EQ(decodeBackupBundle(writeJsonText(json)).tournaments[0].name, json["tournaments"][0]["name"]);
}

} // namespace
} // namespace oxbeam
