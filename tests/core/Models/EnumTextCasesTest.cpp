/*
 * Pins the text form of the model enums. Expected holds a hand-written list of case and text pairs
 * for an enum, and the typed tests compare allCases, rawValue, fromRawValue and enumTypeName with
 * it, then feed altered texts to fromRawValue to show that matching is exact. An enum takes part
 * only when it has both an Expected entry and a place in TextEnums. The plain tests at the end
 * cover GameMode's id and player limits and BotDifficulty's labels.
 */
#include "Models/AppLanguageCode.h"
#include "Models/AppThemePreference.h"
#include "Models/AroundTheClockHitRule.h"
#include "Models/BotDifficulty.h"
#include "Models/CountUpTieBreakRule.h"
#include "Models/CricketVariant.h"
#include "Models/GameEventKind.h"
#include "Models/GameMode.h"
#include "Models/KillerActivationRule.h"
#include "Models/KillerDamageRule.h"
#include "Models/KillerSelfHitRule.h"
#include "Models/MatchStatus.h"
#include "Models/PlayerAvailabilityStatus.h"
#include "Models/ScoringInputMethod.h"
#include "Models/TournamentFormat.h"
#include "Models/TournamentSeedingMode.h"
#include "Models/X01InRule.h"
#include "Models/X01OutRule.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oxbeam {
namespace {

// The stored texts in declaration order, written out independently of the EnumCases tables.
template <class E>
struct Expected;

// A vector rather than a map, because the order of the pairs is itself under test.
template <class E>
using Cases = std::vector<std::pair<E, std::string_view>>;

// The list is variadic because braces don't shield commas from the preprocessor: {x01, "x01"}
// arrives as two arguments and __VA_ARGS__ joins them again. The using enum line lets entries name
// bare enumerators, and #Type turns the type name into the text compared with enumTypeName.
#define OXBEAM_EXPECTED(Type, ...)                                                                 \
    template <>                                                                                    \
    struct Expected<Type> {                                                                        \
        static constexpr std::string_view name = #Type;                                            \
        static Cases<Type> cases() { using enum Type; return {__VA_ARGS__}; }                      \
    }

// Entries are compared with allCases by index, so reordering them or the enum's cases on one side
// only makes the test fail.
OXBEAM_EXPECTED(GameMode, {x01, "x01"}, {cricket, "cricket"}, {killer, "killer"},
                {aroundTheClock, "aroundTheClock"}, {countUp, "countUp"}, {shanghai, "shanghai"});
OXBEAM_EXPECTED(X01InRule, {straightIn, "straightIn"}, {doubleIn, "doubleIn"});
OXBEAM_EXPECTED(X01OutRule, {straightOut, "straightOut"}, {doubleOut, "doubleOut"}, {masterOut, "masterOut"});
OXBEAM_EXPECTED(CricketVariant, {standard, "standard"}, {noScore, "noScore"}, {cutThroat, "cutThroat"});
// The enumerator is double_ because double is a C++ keyword, while its text has no underscore. The
// text therefore can't be derived from the enumerator in this case.
OXBEAM_EXPECTED(KillerActivationRule, {double_, "double"}, {single, "single"}, {triple, "triple"}, {any, "any"});
OXBEAM_EXPECTED(KillerDamageRule, {onePerHit, "onePerHit"}, {multiplierDamage, "multiplierDamage"});
OXBEAM_EXPECTED(KillerSelfHitRule, {ignore, "ignore"}, {loseLife, "loseLife"}, {deactivateKiller, "deactivateKiller"});
OXBEAM_EXPECTED(AroundTheClockHitRule, {any, "any"}, {singleOnly, "singleOnly"}, {doubleOnly, "doubleOnly"},
                {tripleOnly, "tripleOnly"});
OXBEAM_EXPECTED(CountUpTieBreakRule, {sharedWin, "sharedWin"}, {highestVisit, "highestVisit"},
                {suddenDeathExtraRound, "suddenDeathExtraRound"});
OXBEAM_EXPECTED(BotDifficulty, {beginner, "beginner"}, {club, "club"}, {pro, "pro"}, {master, "master"});
OXBEAM_EXPECTED(ScoringInputMethod, {quickScore, "quickScore"}, {dartByDart, "dartByDart"});
OXBEAM_EXPECTED(PlayerAvailabilityStatus, {active, "active"}, {pausedTemporarily, "pausedTemporarily"},
                {withdrawn, "withdrawn"}, {eliminated, "eliminated"});
OXBEAM_EXPECTED(MatchStatus, {inProgress, "inProgress"}, {paused, "paused"}, {finished, "finished"});
OXBEAM_EXPECTED(GameEventKind, {matchStarted, "matchStarted"}, {dartRecorded, "dartRecorded"},
                {visitCompleted, "visitCompleted"}, {quickScoreCommitted, "quickScoreCommitted"}, {bust, "bust"},
                {turnSkipped, "turnSkipped"}, {playerPaused, "playerPaused"}, {playerResumed, "playerResumed"},
                {playerWithdrawn, "playerWithdrawn"}, {scoreCorrected, "scoreCorrected"},
                {matchPaused, "matchPaused"}, {matchResumed, "matchResumed"}, {matchFinished, "matchFinished"},
                {winnerReverted, "winnerReverted"});
OXBEAM_EXPECTED(TournamentFormat, {singleElimination, "singleElimination"}, {roundRobin, "roundRobin"},
                {randomizedBracket, "randomizedBracket"});
OXBEAM_EXPECTED(TournamentSeedingMode, {random, "random"}, {manual, "manual"});
OXBEAM_EXPECTED(AppThemePreference, {dark, "dark"}, {light, "light"}, {system, "system"});
OXBEAM_EXPECTED(AppLanguageCode, {en, "en"}, {ru, "ru"}, {tr, "tr"});

#undef OXBEAM_EXPECTED

// Near misses of one type's texts that must not read as any case, beside the ones every type
// is checked against.
template <class E>
std::vector<std::string> nearMisses()
{
    // With an empty list the near-miss loop runs zero times, so a type without a specialization is
    // checked with the general alterations alone.
    return {};
}

// Each specialization has to stand before the tests, since it must be declared ahead of the first
// use that would instantiate the general template.
template <>
std::vector<std::string> nearMisses<TournamentFormat>()
{
    return {"RoundRobin", "round_robin", "roundrobin", "SINGLEELIMINATION", "knockout"};
}

template <>
std::vector<std::string> nearMisses<TournamentSeedingMode>()
{
    // "0" makes sure that a case can't be read by its number.
    return {"Random", "MANUAL", "shuffled", "0"};
}

template <>
std::vector<std::string> nearMisses<AppThemePreference>()
{
    return {"Dark", "auto", "SYSTEM"};
}

template <>
std::vector<std::string> nearMisses<AppLanguageCode>()
{
    // "eng", "en-US" and "russian" begin with a real code, so a lookup that compared only a prefix
    // would wrongly accept them.
    return {"RU", "Ru", "de", "en-US", "eng", "russian"};
}

template <class E>
class EnumTextCasesTest : public ::testing::Test {};

using TextEnums = ::testing::Types<GameMode, X01InRule, X01OutRule, CricketVariant, KillerActivationRule,
                                   KillerDamageRule, KillerSelfHitRule, AroundTheClockHitRule,
                                   CountUpTieBreakRule, BotDifficulty, ScoringInputMethod,
                                   PlayerAvailabilityStatus, MatchStatus, GameEventKind, TournamentFormat,
                                   TournamentSeedingMode, AppThemePreference, AppLanguageCode>;
// Every TYPED_TEST below runs once per listed type. A type listed here without an OXBEAM_EXPECTED
// entry doesn't compile, because the general Expected is declared but not defined.
TYPED_TEST_SUITE(EnumTextCasesTest, TextEnums);

// Checks both directions for each pair: the case gives the text and the text gives the case back.
TYPED_TEST(EnumTextCasesTest, RawTextIsTheCaseNameInDeclarationOrder)
{
    using E = TypeParam;
    const auto expected = Expected<E>::cases();
    const auto all = allCases<E>();
    // ASSERT rather than EXPECT, because the loop indexes both lists and would run past the end of
    // a shorter one.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(all[i], expected[i].first) << i;
        EXPECT_EQ(rawValue(expected[i].first), expected[i].second);
        EXPECT_EQ(fromRawValue<E>(expected[i].second), expected[i].first) << expected[i].second;
    }
    EXPECT_EQ(enumTypeName<E>(), Expected<E>::name);
}

// Builds wrong texts from each right one, so a new case is covered without writing more samples.
TYPED_TEST(EnumTextCasesTest, AnyOtherTextHasNoValue)
{
    using E = TypeParam;
    EXPECT_FALSE(fromRawValue<E>(""));
    EXPECT_FALSE(fromRawValue<E>("none"));
    // The quotes around the printed text make leading and trailing blanks visible in a failure
    // message.
    for (const std::string& other : nearMisses<E>()) EXPECT_FALSE(fromRawValue<E>(other)) << '"' << other << '"';
    for (const auto& [value, text] : Expected<E>::cases()) {
        std::string flipped(text);
        // Swaps the case of the first letter only, so "dark" becomes "Dark". The casts to unsigned
        // char are needed because std::isupper and its relatives are undefined for negative char
        // values.
        flipped[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(flipped[0]))
                                           ? std::tolower(static_cast<unsigned char>(flipped[0]))
                                           : std::toupper(static_cast<unsigned char>(flipped[0])));
        std::string upper(text);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // "dark" yields "Dark", "DARK", "dark ", " dark", "dar", "darkdark" and "dark" followed by
        // a zero byte. The zero byte is built with a count because a literal would end at it. An
        // enum in which one text equals another with its last letter dropped would fail here,
        // although both were valid.
        const std::string exact(text);
        for (const std::string& other : {flipped, upper, exact + " ", " " + exact, exact.substr(0, exact.size() - 1),
                                         exact + exact, exact + std::string(1, '\0')}) {
            EXPECT_FALSE(fromRawValue<E>(other)) << '"' << other << '"';
        }
    }
}

TEST(GameModeTest, IdIsTheRawText)
{
    for (const GameMode mode : allCases<GameMode>()) EXPECT_EQ(id(mode), rawValue(mode));
}

TEST(GameModeTest, PlayerLimits)
{
    // The rows are written by hand and don't come from allCases, so a new mode is covered only
    // once it gets a row. Killer is the one mode here that needs two players.
    const struct {
        GameMode mode;
        std::int64_t min;
        std::int64_t max;
    } table[] = {
        {GameMode::x01, 1, 100},           {GameMode::cricket, 1, 20}, {GameMode::killer, 2, 20},
        {GameMode::aroundTheClock, 1, 100}, {GameMode::countUp, 1, 100}, {GameMode::shanghai, 1, 100},
    };
    for (const auto& row : table) {
        EXPECT_EQ(minPlayers(row.mode), row.min) << rawValue(row.mode);
        EXPECT_EQ(maxPlayers(row.mode), row.max) << rawValue(row.mode);
    }
}

TEST(BotDifficultyTest, ApproxAverageLabelsInOrder)
{
    // Labels pair with cases by position: beginner is "~35" and master is "~95". The size check
    // below keeps all[i] in bounds and fails when a case is added without a label.
    const std::vector<std::string_view> labels = {"~35", "~55", "~75", "~95"};
    const auto all = allCases<BotDifficulty>();
    ASSERT_EQ(all.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(approxAverageLabel(all[i]), labels[i]);
}

} // namespace
} // namespace oxbeam
