/*
 * Checks how a profile gets the initials it shows, and that profiles compare by their stored
 * fields. Most of the work is in one table of inputs and expected texts, which covers trimming,
 * the fallback from chosen initials to the name, splitting into characters as a reader sees them,
 * and upper-casing. Separate tests cover malformed text and a profile built without initials.
 */
#include "Models/PlayerProfile.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace oxbeam {
namespace {

PlayerProfile profile(std::string name, std::optional<std::string> initials = std::nullopt)
{
    return PlayerProfile{.id = test::testId(1),
                         .displayName = std::move(name),
                         .colorHex = "#35C681",
                         .avatarInitials = std::move(initials),
                         .isBot = false,
                         .botDifficulty = BotDifficulty::club,
                         .createdAt = Date{}};
}

// Rows give the initials before the name, while profile() takes the name first.
struct InitialsCase {
    const char* what;
    std::optional<std::string> initials;
    std::string name;
    std::string expected;
};

// Chosen initials are trimmed, and if anything is left their first two characters are used.
// Otherwise the name gives the first character of its first two words, or the first two characters
// of a single word: "big red fox" gives BR and "bob" gives BO. With nothing in either, the result
// is empty.
TEST(PlayerProfileTest, ResolvedInitials)
{
    // Cutting to two comes before upper-casing, so the result may be longer than two letters:
    // sharp s and a give SSA, not SS. Only the ends are trimmed, so " a b" becomes "a b" and its
    // first two characters give "A ". A flag is a pair of code points but one character, so three
    // flags are cut to the first four code points.
    const InitialsCase table[] = {
        // Chosen initials win when not blank.
        {"trimmed initials", " jd ", "anna", "JD"},
        {"long initials cut to two", "abc", "anna", "AB"},
        {"one-letter initials", "x", "anna", "X"},
        {"inner space kept", " a b", "anna", "A "},
        {"initials trimmed of line breaks", "\n\tkw\r\n", "anna", "KW"},
        // Blank or missing initials fall back to the name.
        {"blank initials", "   ", "anna", "AN"},
        {"empty initials", "", "anna", "AN"},
        {"line-break-only initials", "\n\r\n", "anna", "AN"},
        {"no initials", std::nullopt, "anna", "AN"},
        {"three words", std::nullopt, "big red fox", "BR"},
        {"padded single word", std::nullopt, "  bob  ", "BO"},
        {"two letters", std::nullopt, "li", "LI"},
        {"one letter", std::nullopt, "q", "Q"},
        {"several spaces between words", std::nullopt, "jan   de", "JD"},
        {"tab between words", std::nullopt, "jan\tde", "JD"},
        {"CR LF between words", std::nullopt, "jan\r\nde", "JD"},
        {"no-break space between words", std::nullopt, "jan\u00A0de", "JD"},
        {"ideographic spaces around a word", std::nullopt, "\u3000bob\u3000", "BO"},
        {"empty name", std::nullopt, "", ""},
        {"blank name", std::nullopt, " \t\n ", ""},
        {"blank name, blank initials", "  ", "   ", ""},
        // User-perceived characters: a letter with its combining marks is one.
        {"combining acute in first word", std::nullopt, "e\u0301mile zola", "E\u0301Z"},
        {"combining marks in one word", std::nullopt, "e\u0301e\u0301x", "E\u0301E\u0301"},
        {"stacked combining marks", "a\u0301\u0323bc", "anna", "A\u0301\u0323B"},
        {"ZWJ family and a word", std::nullopt, "\U0001F469\u200D\U0001F469\u200D\U0001F467 fan",
         "\U0001F469\u200D\U0001F469\u200D\U0001F467F"},
        {"ZWJ family initials", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466x", "anna",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466X"},
        {"flags are two characters", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE\U0001F1F9", "anna",
         "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"},
        {"emoji with skin tone", std::nullopt, "\U0001F44B\U0001F3FD hi", "\U0001F44B\U0001F3FDH"},
        // Full upper-casing may lengthen a character; no language-specific rules.
        {"sharp s initials", "\u00DFa", "anna", "SSA"},
        {"sharp s word start", std::nullopt, "\u00DF b", "SSB"},
        {"sharp s in one word", std::nullopt, "stra\u00DFe", "ST"},
        {"Greek iota with dialytika and tonos", "\u0390", "anna", "\u0399\u0308\u0301"},
        {"apostrophe n", std::nullopt, "\u0149x", "\u02BCNX"},
        {"dotless rule not applied", std::nullopt, "istanbul", "IS"},
        {"Cyrillic words", std::nullopt, "\u0430\u043D\u043D\u0430 \u043F\u0435\u0442\u0440\u043E\u0432\u0430",
         "\u0410\u041F"},
        {"Hangul from jamo", std::nullopt, "\u1100\u1161\u11A8 \u1102\u1161", "\u1100\u1161\u11A8\u1102\u1161"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(profile(row.name, row.initials).resolvedInitials(), row.expected) << row.what;
    }
}

TEST(PlayerProfileTest, MalformedTextGivesReplacementCharacters)
{
    // The literal is split because a and b are hex digits and would otherwise be read as part of
    // the \xFE escape. Each bad byte becomes one replacement character, and the two fill both
    // places before "ab" is reached.
    EXPECT_EQ(profile("\xFF\xFE" "ab").resolvedInitials(), "\uFFFD\uFFFD");
    // A lead byte with no continuation byte after it. It is not blank, so the name is not used.
    EXPECT_EQ(profile("anna", std::string("\xC3")).resolvedInitials(), "\uFFFD");
}

TEST(PlayerProfileTest, InitialsAreAbsentByDefault)
{
    // avatarInitials is left out and takes its default. The digit in "Player 1" starts a word like
    // any letter and has no upper case to change to.
    const PlayerProfile player{.id = test::testId(2),
                               .displayName = "Player 1",
                               .colorHex = "#35C681",
                               .isBot = false,
                               .botDifficulty = BotDifficulty::club,
                               .createdAt = Date{}};
    EXPECT_FALSE(player.avatarInitials.has_value());
    EXPECT_EQ(player.resolvedInitials(), "P1");
}

TEST(PlayerProfileTest, EqualityIsFieldByField)
{
    const PlayerProfile base = profile("anna");
    EXPECT_EQ(base, profile("anna"));
    EXPECT_NE(base, profile("bob"));
    PlayerProfile other = base;
    // "AN" is also what "anna" resolves to without initials, yet the profiles differ, because
    // equality looks at the stored field and not at the resolved text.
    other.avatarInitials = "AN";
    EXPECT_NE(base, other);
    other = base;
    other.botDifficulty = BotDifficulty::master;
    EXPECT_NE(base, other);
}

} // namespace
} // namespace oxbeam
