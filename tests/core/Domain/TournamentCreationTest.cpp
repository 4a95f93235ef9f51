/*
 * Checks how TournamentEngine builds tournaments, first by running the bracket and round-robin
 * generators on plain id lists, then by running createTournament on player profiles. Players are
 * tracked by seed number, read back from the last byte of their id, so the expected pairings can
 * be written as small integers with 0 for an empty slot. Tables of cases drive the larger tests,
 * each case with a fresh id generator. The creation test leans on the generators: it feeds them
 * the expected participant order and compares the result with the matches stored in the new
 * tournament.
 */
#include "Domain/TournamentEngine.h"

#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace oxbeam {
namespace {

using test::testId;
using test::testRules;

// Player ids are testId(1..n); generated ids start far above them.
std::vector<Uuid> seeds(std::size_t count)
{
    std::vector<Uuid> ids;
    // The cast to one byte keeps the ids distinct only up to 255 players; the largest field used
    // here has 16. A count of 0 skips the loop and gives an empty list.
    for (std::size_t i = 1; i <= count; ++i) ids.push_back(testId(static_cast<std::uint8_t>(i)));
    return ids;
}

// Takes its ids from seeds(count), so the participantIds of a tournament made from these profiles
// can be compared directly with seeds(count) or a reordering of it. The display name carries the
// same number: the third player is P3.
std::vector<PlayerProfile> profiles(std::size_t count)
{
    std::vector<PlayerProfile> players;
    for (const Uuid& id : seeds(count)) {
        players.push_back(PlayerProfile{.id = id,
                                        // append, not "P" + text: g++ 12 warns falsely (-Wrestrict) on that at -O2 and above
                                        .displayName = std::string("P").append(std::to_string(id.bytes[15])),
                                        .colorHex = "#35C681",
                                        .avatarInitials = std::nullopt,
                                        .isBot = false,
                                        .botDifficulty = BotDifficulty::club,
                                        .createdAt = Date{}});
    }
    return players;
}

// Seed number of a slot, 0 for an empty one.
int seedOf(const std::optional<Uuid>& slot)
{
    return slot ? slot->bytes[15] : 0;
}

// Groups matches by their 1-based roundIndex, so round r lands at index r - 1 and roundIndex must
// be at least 1. Matches keep their relative order within a round, which the flat-order check in
// the bracket test depends on.
std::vector<std::vector<TournamentMatchRecord>> byRound(const std::vector<TournamentMatchRecord>& matches)
{
    std::vector<std::vector<TournamentMatchRecord>> rounds;
    for (const auto& match : matches) {
        // Grows to the highest round met so far, so the rounds may arrive in any order. A round
        // number that no match uses stays behind as an empty inner vector and then fails the
        // per-round size check.
        if (static_cast<std::size_t>(match.roundIndex) > rounds.size()) rounds.resize(match.roundIndex);
        rounds[match.roundIndex - 1].push_back(match);
    }
    return rounds;
}

// Always the lowest value: Fisher-Yates then turns 1, 2, 3 into 2, 3, 1.
class LowestRandom final : public RandomSource {
public:
    std::uint64_t nextUInt64() override { return 0; }
    // Ignores the upper bound, which makes the shuffle predictable. Going from the last index
    // down, 1, 2, 3 first swaps index 2 with index 0 to give 3, 2, 1, then index 1 with index 0 to
    // give 2, 3, 1.
    std::int64_t uniformInt(std::int64_t low, std::int64_t) override { return low; }
};

struct BracketCase {
    std::size_t players;
    // The length of this list is also the expected number of rounds. The entries add up to the
    // bracket size less one: 9 players need 16 slots, hence 8 + 4 + 2 + 1 = 15 matches, byes
    // included.
    std::vector<std::size_t> matchesPerRound;
    // First-round pairs by seed, 0 for an empty slot (a bye).
    std::vector<std::pair<int, int>> firstRound;
    // Second-round pairs as created: bye winners already in place.
    std::vector<std::pair<int, int>> secondRound;
};

// In a full bracket the seeds of a first-round pair add up to the size plus one, as 1 + 8 and 4 +
// 5 do for 8 players. With 5 players in 8 slots the opponents 8, 7 and 6 do not exist, so seeds 1,
// 2 and 3 get byes. Seed 1 then waits in round two for the winner of 4 and 5, while 2 and 3
// already meet there.
const BracketCase bracketCases[] = {
    {2, {1}, {{1, 2}}, {}},
    {3, {2, 1}, {{1, 0}, {2, 3}}, {{1, 0}}},
    {5, {4, 2, 1}, {{1, 0}, {4, 5}, {2, 0}, {3, 0}}, {{1, 0}, {2, 3}}},
    {8, {4, 2, 1}, {{1, 8}, {4, 5}, {2, 7}, {3, 6}}, {{0, 0}, {0, 0}}},
    {9,
     {8, 4, 2, 1},
     {{1, 0}, {8, 9}, {4, 0}, {5, 0}, {2, 0}, {7, 0}, {3, 0}, {6, 0}},
     {{1, 0}, {4, 5}, {2, 7}, {3, 6}}},
    {16,
     {8, 4, 2, 1},
     {{1, 16}, {8, 9}, {4, 13}, {5, 12}, {2, 15}, {7, 10}, {3, 14}, {6, 11}},
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
};

TEST(TournamentBracket, RoundsPairsByesAndLinksPerFieldSize)
{
    for (const auto& c : bracketCases) {
        SCOPED_TRACE("players " + std::to_string(c.players));
        SequentialUuidGenerator ids(1000);
        const auto matches = TournamentEngine::generateSingleEliminationMatches(seeds(c.players), ids);
        const auto rounds = byRound(matches);

        // Stops the test on a mismatch, because the loops below use the same index for rounds and
        // matchesPerRound.
        ASSERT_EQ(rounds.size(), c.matchesPerRound.size());
        std::size_t total = 0;
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            ASSERT_EQ(rounds[r].size(), c.matchesPerRound[r]);
            total += rounds[r].size();
        }
        // Bounds the running index flat below, which advances once per grouped match while it
        // reads from matches.
        ASSERT_EQ(matches.size(), total);

        // Flat list round by round, numbered from 1 in each round, fresh ids.
        std::size_t flat = 0;
        // An insert reports false for an id already present, so a repeated match id shows up at
        // its second use, even across rounds.
        std::set<Uuid> seen;
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            for (std::size_t j = 0; j < rounds[r].size(); ++j, ++flat) {
                // Differs as soon as the stored list mixes rounds: a second-round match stored
                // before the last first-round one would sit at another position in the grouped
                // view.
                EXPECT_EQ(matches[flat], rounds[r][j]);
                EXPECT_EQ(rounds[r][j].matchNumberInRound, static_cast<std::int64_t>(j + 1));
                EXPECT_TRUE(seen.insert(rounds[r][j].id).second);
                EXPECT_FALSE(rounds[r][j].linkedMatchId);
                EXPECT_FALSE(rounds[r][j].player1ScoreSummary);
            }
        }

        // Position j feeds position j / 2 of the next round, even positions into slot 1.
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            for (std::size_t j = 0; j < rounds[r].size(); ++j) {
                const auto& match = rounds[r][j];
                // The final has no match to feed, and its slot flag is expected to stay at true
                // although it then points nowhere.
                if (r + 1 == rounds.size()) {
                    EXPECT_FALSE(match.nextTournamentMatchId);
                    EXPECT_TRUE(match.nextSlotIsPlayer1);
                } else {
                    // For 8 players, position 3 of round one feeds position 1 of round two and,
                    // being odd, goes into slot 2.
                    EXPECT_EQ(match.nextTournamentMatchId, rounds[r + 1][j / 2].id);
                    EXPECT_EQ(match.nextSlotIsPlayer1, j % 2 == 0);
                }
            }
        }

        for (std::size_t k = 0; k < c.firstRound.size(); ++k) {
            const auto& match = rounds[0][k];
            const auto [seed1, seed2] = c.firstRound[k];
            EXPECT_EQ(seedOf(match.player1Id), seed1) << "match " << k + 1;
            EXPECT_EQ(seedOf(match.player2Id), seed2) << "match " << k + 1;
            // The table puts the missing opponent of a bye second, so seed1 is a real player in
            // each first-round pair and is the winner expected right at creation.
            const bool bye = seed2 == 0;
            EXPECT_EQ(match.isBye, bye);
            EXPECT_EQ(seedOf(match.winnerId), bye ? seed1 : 0);
            // Each first-round pairing that is not a bye has both players from the start, so it
            // can be played at once.
            EXPECT_EQ(match.isReadyToPlay(), !bye);
        }
        // The two-player case leaves secondRound empty, so rounds[1], which does not exist there,
        // is not touched.
        for (std::size_t k = 0; k < c.secondRound.size(); ++k) {
            EXPECT_EQ(seedOf(rounds[1][k].player1Id), c.secondRound[k].first) << "round 2 match " << k + 1;
            EXPECT_EQ(seedOf(rounds[1][k].player2Id), c.secondRound[k].second) << "round 2 match " << k + 1;
            // A second-round match with one player in place, such as {1, 0} for 3 players, is not
            // a bye. It waits for the other first-round match and must not have a winner yet.
            EXPECT_FALSE(rounds[1][k].isBye);
            EXPECT_FALSE(rounds[1][k].winnerId);
        }
        // A bye carries its player one round forward and no further, so from the third round on
        // both slots start empty.
        for (std::size_t r = 2; r < rounds.size(); ++r) {
            for (const auto& match : rounds[r]) {
                EXPECT_FALSE(match.player1Id);
                EXPECT_FALSE(match.player2Id);
            }
        }
    }
}

TEST(TournamentBracket, FewerThanTwoPlayersGiveNoMatches)
{
    // These calls leave out the id generator and pass the ids alone.
    EXPECT_TRUE(TournamentEngine::generateSingleEliminationMatches({}).empty());
    EXPECT_TRUE(TournamentEngine::generateSingleEliminationMatches(seeds(1)).empty());
    EXPECT_TRUE(TournamentEngine::generateRoundRobinMatches({}).empty());
    EXPECT_TRUE(TournamentEngine::generateRoundRobinMatches(seeds(1)).empty());
}

struct RoundRobinCase {
    std::size_t players;
    // An even field needs one round fewer than it has players, an odd field as many as it has,
    // since one player rests in each round: 6 players take 5 rounds, 7 take 7.
    std::size_t rounds;
    // When given, every match as (round, number, seed 1, seed 2) in stored order.
    std::vector<std::vector<int>> exact;
};

// The exact rows also fix which player stands in which slot: round 2 of the four-player case
// stores 4 against 2, not 2 against 4. The larger fields leave the list empty and are checked by
// the general rules alone.
const RoundRobinCase roundRobinCases[] = {
    {3, 3, {{1, 1, 2, 3}, {2, 1, 1, 3}, {3, 1, 1, 2}}},
    {4, 3, {{1, 1, 1, 4}, {1, 2, 2, 3}, {2, 1, 1, 3}, {2, 2, 4, 2}, {3, 1, 1, 2}, {3, 2, 3, 4}}},
    {6, 5, {}},
    {7, 7, {}},
};

// Walks the stored list once and keeps per-round state that is reset whenever roundIndex changes.
// That works only because the rounds are also required never to go backwards.
TEST(TournamentRoundRobin, EveryPairOnceRoundByRound)
{
    for (const auto& c : roundRobinCases) {
        SCOPED_TRACE("players " + std::to_string(c.players));
        SequentialUuidGenerator ids(1000);
        const auto matches = TournamentEngine::generateRoundRobinMatches(seeds(c.players), ids);
        // Together with the check that no pair repeats, this count proves that each pair meets
        // exactly once: 7 players make 7 * 6 / 2 = 21 matches.
        ASSERT_EQ(matches.size(), c.players * (c.players - 1) / 2);

        std::set<std::pair<int, int>> pairs;
        std::set<Uuid> matchIds;
        // Starts below the first round number, so the first match already triggers the reset.
        std::int64_t round = 0;
        std::int64_t expectedNumber = 0;
        std::set<int> busyThisRound;
        for (const auto& match : matches) {
            ASSERT_GE(match.roundIndex, round);
            if (match.roundIndex != round) {
                round = match.roundIndex;
                expectedNumber = 0;
                busyThisRound.clear();
            }
            EXPECT_EQ(match.matchNumberInRound, ++expectedNumber);
            const int a = seedOf(match.player1Id);
            const int b = seedOf(match.player2Id);
            // The resting player of an odd field gets no stored match, so both slots must be
            // filled in each one.
            ASSERT_NE(a, 0);
            ASSERT_NE(b, 0);
            EXPECT_NE(a, b);
            // Ordering the two seeds makes 4 v 2 and 2 v 4 the same entry, so a return match would
            // be caught too.
            EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second) << a << " v " << b;
            // A second insert of the same seed before the next reset would mean that a player has
            // two matches in one round.
            EXPECT_TRUE(busyThisRound.insert(a).second);
            EXPECT_TRUE(busyThisRound.insert(b).second);
            EXPECT_TRUE(matchIds.insert(match.id).second);
            EXPECT_FALSE(match.isBye);
            EXPECT_FALSE(match.winnerId);
            EXPECT_FALSE(match.nextTournamentMatchId);
        }
        EXPECT_EQ(round, static_cast<std::int64_t>(c.rounds));

        for (std::size_t i = 0; i < c.exact.size(); ++i) {
            const auto& m = matches[i];
            EXPECT_EQ((std::vector<int>{static_cast<int>(m.roundIndex), static_cast<int>(m.matchNumberInRound),
                                        seedOf(m.player1Id), seedOf(m.player2Id)}),
                      c.exact[i])
                << "match " << i;
        }
    }
}

struct CreationCase {
    TournamentFormat format;
    TournamentSeedingMode seeding;
    bool shuffled;
};

// A random bracket is shuffled even when the seeding mode says manual, yet the stored format and
// seeding mode must remain those that were passed in.
TEST(TournamentCreation, OnlyManualSeedingOfAFixedFormatKeepsTheGivenOrder)
{
    const CreationCase cases[] = {
        {TournamentFormat::singleElimination, TournamentSeedingMode::manual, false},
        {TournamentFormat::roundRobin, TournamentSeedingMode::manual, false},
        {TournamentFormat::singleElimination, TournamentSeedingMode::random, true},
        {TournamentFormat::roundRobin, TournamentSeedingMode::random, true},
        {TournamentFormat::randomizedBracket, TournamentSeedingMode::manual, true},
        {TournamentFormat::randomizedBracket, TournamentSeedingMode::random, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.format)) + " " + std::string(rawValue(c.seeding)));
        LowestRandom random;
        SequentialUuidGenerator ids(1000);
        // A clock that stands still lets createdAt be compared exactly.
        const FixedClock clock(Date{std::chrono::seconds{1'750'000'000}});
        const auto rules = testRules(GameMode::cricket);
        const auto t =
            TournamentEngine::createTournament("Cup", c.format, c.seeding, rules, profiles(3), clock, random, ids);

        const auto expected = c.shuffled ? std::vector<Uuid>{testId(2), testId(3), testId(1)} : seeds(3);
        EXPECT_EQ(t.participantIds, expected);
        EXPECT_EQ(t.format, c.format);
        EXPECT_EQ(t.seedingMode, c.seeding);
        EXPECT_EQ(t.rules, rules);
        EXPECT_EQ(t.name, "Cup");
        EXPECT_FALSE(t.winnerId);
        EXPECT_EQ(t.createdAt, clock.now());

        // The matches are built from the seeded order.
        const auto expectedMatches = c.format == TournamentFormat::roundRobin
                                         ? TournamentEngine::generateRoundRobinMatches(expected, ids)
                                         : TournamentEngine::generateSingleEliminationMatches(expected, ids);
        // The expected matches drew later ids from the same generator, so their ids and links
        // differ from the stored ones. Only players and bye flags are compared.
        ASSERT_EQ(t.matches.size(), expectedMatches.size());
        for (std::size_t i = 0; i < t.matches.size(); ++i) {
            EXPECT_EQ(t.matches[i].player1Id, expectedMatches[i].player1Id);
            EXPECT_EQ(t.matches[i].player2Id, expectedMatches[i].player2Id);
            EXPECT_EQ(t.matches[i].isBye, expectedMatches[i].isBye);
        }
        // The set shrinks if the tournament and a match, or two matches, share an id. Three
        // players give 3 matches in either kind of draw, so 4 ids are expected.
        std::set<Uuid> allIds{t.id};
        for (const auto& m : t.matches) allIds.insert(m.id);
        EXPECT_EQ(allIds.size(), t.matches.size() + 1);
    }
}

TEST(TournamentCreation, BlankNamesBecomeTournamentOthersAreKeptAsGiven)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "Tournament"},
        {"   ", "Tournament"},
        {"\t\n \r\n", "Tournament"},
        {"\u00A0\u3000", "Tournament"},
        {"Spring Cup", "Spring Cup"},
        {"  Spring Cup \n", "  Spring Cup \n"},
        {"\u00A0x", "\u00A0x"},
    };
    for (const auto& [given, stored] : cases) {
        SCOPED_TRACE(given);
        const auto t = TournamentEngine::createTournament(given, TournamentFormat::roundRobin,
                                                          TournamentSeedingMode::manual, testRules(), profiles(2));
        EXPECT_EQ(t.name, stored);
    }
}

TEST(TournamentCreation, FewerThanTwoParticipantsGiveNoMatches)
{
    // Random seeding cannot change the order of a list of 0 or 1, so the participants still equal
    // seeds(count). An empty match list must not make the tournament count as completed.
    for (const std::size_t count : {0u, 1u}) {
        for (const auto format : allCases<TournamentFormat>()) {
            const auto t = TournamentEngine::createTournament("Solo", format, TournamentSeedingMode::random,
                                                              testRules(), profiles(count));
            EXPECT_TRUE(t.matches.empty());
            EXPECT_EQ(t.participantIds, seeds(count));
            EXPECT_FALSE(t.isCompleted());
        }
    }
}

} // namespace
} // namespace oxbeam
