/*
 * Checks the functions that turn tournament records into the texts and round groups of a
 * tournament card. Each test builds its records by hand and compares the results with literal
 * strings, so any change of wording, separator or spacing shows up here. The two small builders
 * below fill in the fields that the tests don't look at.
 */
#include "Features/Tournaments/TournamentCardText.h"

#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

namespace oxbeam::testing {
namespace {

using namespace TournamentCardText;

PlayerProfile player(std::uint8_t id, std::string name)
{
    return PlayerProfile{test::testId(id), std::move(name), "#35C681", std::nullopt, false, BotDifficulty::club, Date{}};
}

// Both player slots stay empty, since the tests using this look only at the id, the round and how
// many pairings there are.
TournamentMatchRecord pairing(std::uint8_t id, std::int64_t round)
{
    return TournamentMatchRecord{test::testId(id), round, 1, std::nullopt, std::nullopt, std::nullopt, false,
                                 std::nullopt, std::nullopt, true};
}

TEST(TournamentCardText, NameForReadsTheFirstStoredProfile)
{
    // Id 1 is stored twice, so "Ann again" would come back if a later profile replaced an earlier
    // one. The second name mixes alphabets and an emoji to show that UTF-8 survives the conversion
    // to QString.
    const std::vector<PlayerProfile> players{player(1, "Ann"), player(2, "Бориc 🎯"), player(1, "Ann again")};
    struct Case {
        std::optional<Uuid> id;
        QString name;
    };
    // An empty slot and an unknown id give different texts: "TBD" for no id, "Player" for id 9,
    // which no profile has.
    const Case cases[] = {
        {std::nullopt, "TBD"},
        {test::testId(1), "Ann"},
        {test::testId(2), QString::fromUtf8("Бориc 🎯")},
        {test::testId(9), "Player"},
    };
    for (const Case& c : cases) EXPECT_EQ(nameFor(c.id, players), c.name);
    EXPECT_EQ(nameFor(test::testId(1), {}), "Player");
}

TEST(TournamentCardText, SummaryUsesTheStoredFormatNameAndPlainCounts)
{
    TournamentRecord tournament{test::testId(50), "Cup", TournamentFormat::randomizedBracket,
                                TournamentSeedingMode::random, test::testRules(), {}, {}, std::nullopt, Date{}};
    EXPECT_EQ(summaryLine(tournament), "randomizedBracket • 0 players • 0 matches");
    tournament.format = TournamentFormat::roundRobin;
    tournament.participantIds = {test::testId(1)};
    tournament.matches = {pairing(60, 1)};
    // The noun stays plural even for a count of one.
    EXPECT_EQ(summaryLine(tournament), "roundRobin • 1 players • 1 matches");
    tournament.format = TournamentFormat::singleElimination;
    // The same pairing 1234 times over: the summary counts entries, not distinct ids.
    tournament.matches.assign(1234, pairing(60, 1));
    EXPECT_EQ(summaryLine(tournament), "singleElimination • 1 players • 1234 matches") << "no grouping separator";
}

TEST(TournamentCardText, FiguresAndHeadings)
{
    // The last number, 1, has no place in the expected text.
    const TournamentStanding standing{test::testId(1), test::testId(1), 12, 10, 2, 20, 1};
    EXPECT_EQ(standingFigures(standing), "P:12  W:10  L:2  Pts:20");
    EXPECT_EQ(roundHeading(1), "Round 1");
    EXPECT_EQ(roundHeading(0), "Round 0") << "the index as stored";
    EXPECT_EQ(roundHeading(-3), "Round -3");
    EXPECT_EQ(pairingText("Ann", "TBD"), "Ann vs TBD");
    EXPECT_EQ(winnerBadgeText("Ann"), "Winner: Ann");
    EXPECT_EQ(pairingWinnerText("Ann"), QString::fromUtf8("\u2713 Ann"));
}

TEST(TournamentCardText, PairingsGroupByRoundAscendingKeepingTheirOrder)
{
    // The rounds arrive as 2, 1, 2, 0, 1. Sorting them must not disturb pairings of the same
    // round, so round 1 lists ids 2, 5 and round 2 lists 1, 3.
    const std::vector<TournamentMatchRecord> matches{pairing(1, 2), pairing(2, 1), pairing(3, 2), pairing(4, 0),
                                                     pairing(5, 1)};
    const auto rounds = pairingsByRound(matches);
    // The size is asserted, not just expected, because the loop below indexes by the expected
    // groups and would read past a shorter result.
    ASSERT_EQ(rounds.size(), 3u);
    const std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> expected{{0, {4}}, {1, {2, 5}}, {2, {1, 3}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rounds[i].first, expected[i].first);
        ASSERT_EQ(rounds[i].second.size(), expected[i].second.size());
        for (std::size_t j = 0; j < expected[i].second.size(); ++j) {
            EXPECT_EQ(rounds[i].second[j].id, test::testId(expected[i].second[j]));
        }
    }
    EXPECT_TRUE(pairingsByRound({}).empty());
}

} // namespace
} // namespace oxbeam::testing
