/*
 * Checks the stored text of four enums, in both directions, with the same two tests run for each
 * type. Expected<E> holds the texts by hand for one enum, and the tests compare them with
 * allCases, rawValue, fromRawValue and enumTypeName. Because stored files depend on these texts, a
 * renamed or reordered case has to show up here as a failure.
 */
#include "Models/AppLanguageCode.h"
#include "Models/AppThemePreference.h"
#include "Models/TournamentFormat.h"
#include "Models/TournamentSeedingMode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oxbeam {
namespace {

// Stored texts in declaration order, written out here rather than taken from the tables,
// and texts that must not read as any case.
template <class E>
struct Expected;

// The primary template has no body, so an enum added to Enums without its own specialization does
// not compile.
template <>
struct Expected<TournamentFormat> {
    static constexpr std::string_view name = "TournamentFormat";
    static std::vector<std::pair<TournamentFormat, std::string_view>> cases()
    {
        return {{TournamentFormat::singleElimination, "singleElimination"},
                {TournamentFormat::roundRobin, "roundRobin"},
                {TournamentFormat::randomizedBracket, "randomizedBracket"}};
    }
    static std::vector<std::string> rejected()
    {
        // Other letter case, other separators and a plausible word that is no case: reading has to
        // match exactly.
        return {"RoundRobin", "round_robin", "roundrobin", "SINGLEELIMINATION", "knockout"};
    }
};

template <>
struct Expected<TournamentSeedingMode> {
    static constexpr std::string_view name = "TournamentSeedingMode";
    static std::vector<std::pair<TournamentSeedingMode, std::string_view>> cases()
    {
        return {{TournamentSeedingMode::random, "random"}, {TournamentSeedingMode::manual, "manual"}};
    }
    // "0" makes sure that a case's number written as text is not accepted.
    static std::vector<std::string> rejected() { return {"Random", "MANUAL", "shuffled", "0"}; }
};

template <>
struct Expected<AppThemePreference> {
    static constexpr std::string_view name = "AppThemePreference";
    static std::vector<std::pair<AppThemePreference, std::string_view>> cases()
    {
        return {{AppThemePreference::dark, "dark"},
                {AppThemePreference::light, "light"},
                {AppThemePreference::system, "system"}};
    }
    static std::vector<std::string> rejected() { return {"Dark", "auto", "SYSTEM"}; }
};

template <>
struct Expected<AppLanguageCode> {
    static constexpr std::string_view name = "AppLanguageCode";
    static std::vector<std::pair<AppLanguageCode, std::string_view>> cases()
    {
        return {{AppLanguageCode::en, "en"}, {AppLanguageCode::ru, "ru"}, {AppLanguageCode::tr, "tr"}};
    }
    // "en-US" and "eng" begin with a valid code, so matching a prefix is not enough.
    static std::vector<std::string> rejected() { return {"RU", "Ru", "de", "en-US", "eng", "russian"}; }
};

template <class E>
class RecordEnumsTest : public ::testing::Test {};

using Enums = ::testing::Types<TournamentFormat, TournamentSeedingMode, AppThemePreference, AppLanguageCode>;
// Gives each test below one run per type in the list, with TypeParam as the enum.
TYPED_TEST_SUITE(RecordEnumsTest, Enums);

TYPED_TEST(RecordEnumsTest, RawTextRoundTripsInDeclarationOrder)
{
    using E = TypeParam;
    const auto expected = Expected<E>::cases();
    const auto all = allCases<E>();
    // Has to stop the test on a mismatch, since the loop uses the index for both lists.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(all[i], expected[i].first) << i;
        EXPECT_EQ(rawValue(expected[i].first), expected[i].second);
        EXPECT_EQ(fromRawValue<E>(expected[i].second), expected[i].first) << expected[i].second;
    }
    EXPECT_EQ(enumTypeName<E>(), Expected<E>::name);
}

TYPED_TEST(RecordEnumsTest, OtherTextsHaveNoValue)
{
    using E = TypeParam;
    std::vector<std::string> others = Expected<E>::rejected();
    others.emplace_back("");
    // Near misses are made from every valid text: for "en" these are " en", "en ", "en" with a
    // zero byte, and "e".
    for (const auto& [value, text] : Expected<E>::cases()) {
        const std::string exact(text);
        others.push_back(" " + exact);
        others.push_back(exact + " ");
        // Built with a count, because appending the literal "\0" would add nothing.
        others.push_back(exact + std::string(1, '\0'));
        // Works as long as no text is another case's text without its last letter, which holds for
        // these enums.
        others.push_back(exact.substr(0, exact.size() - 1));
    }
    for (const std::string& text : others) EXPECT_FALSE(fromRawValue<E>(text)) << '"' << text << '"';
}

} // namespace
} // namespace oxbeam
