/*
 * Checks the tournament records on small hand-built tournaments of two players. Two builders fill
 * in the fields a test does not care about, so a test names just the players, the winner and the
 * bye flag that decide its outcome. The tests cover two derived answers, whether a pairing can be
 * played and whether a tournament is over, and equality, which has to notice a change in nested
 * pairings, in the rules and in a standing.
 */
#include "Models/TournamentMatchRecord.h"
#include "Models/TournamentRecord.h"
#include "Models/TournamentStanding.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace oxbeam {
namespace {

const Uuid playerA = test::testId(1);
const Uuid playerB = test::testId(2);

// The two score summaries are left out of the initializer, so they keep their default member
// values, which ScoreSummariesAreAbsentByDefault relies on. Calls that omit `n` share one id, so
// pairings built from equal arguments compare equal.
TournamentMatchRecord pairing(std::optional<Uuid> player1, std::optional<Uuid> player2, std::optional<Uuid> winner,
                              bool isBye, std::uint8_t n = 10)
{
    return TournamentMatchRecord{.id = test::testId(n),
                                 .roundIndex = 1,
                                 .matchNumberInRound = 1,
                                 .player1Id = player1,
                                 .player2Id = player2,
                                 .winnerId = winner,
                                 .isBye = isBye,
                                 .linkedMatchId = std::nullopt,
                                 .nextTournamentMatchId = std::nullopt,
                                 .nextSlotIsPlayer1 = true};
}

TEST(TournamentMatchRecordTest, IsReadyToPlay)
{
    // Ready needs both players, no winner and no bye. The second row sets isBye with both players
    // present, so the flag has to be read by itself and cannot be inferred from an empty seat.
    const struct {
        const char* what;
        TournamentMatchRecord pairing;
        bool ready;
    } table[] = {
        {"both players, undecided", pairing(playerA, playerB, std::nullopt, false), true},
        {"both players but a bye", pairing(playerA, playerB, std::nullopt, true), false},
        {"decided", pairing(playerA, playerB, playerA, false), false},
        {"decided bye", pairing(playerA, std::nullopt, playerA, true), false},
        {"waiting for the second player", pairing(playerA, std::nullopt, std::nullopt, false), false},
        {"waiting for the first player", pairing(std::nullopt, playerB, std::nullopt, false), false},
        {"empty slot", pairing(std::nullopt, std::nullopt, std::nullopt, false), false},
    };
    for (const auto& row : table) EXPECT_EQ(row.pairing.isReadyToPlay(), row.ready) << row.what;
}

TEST(TournamentMatchRecordTest, ScoreSummariesAreAbsentByDefault)
{
    const auto record = pairing(playerA, playerB, std::nullopt, false);
    EXPECT_FALSE(record.player1ScoreSummary.has_value());
    EXPECT_FALSE(record.player2ScoreSummary.has_value());
}

TournamentRecord tournament(std::vector<TournamentMatchRecord> matches, std::optional<Uuid> winner)
{
    return TournamentRecord{.id = test::testId(50),
                            .name = "Friday",
                            .format = TournamentFormat::singleElimination,
                            .seedingMode = TournamentSeedingMode::manual,
                            .rules = test::testRules(),
                            .participantIds = {playerA, playerB},
                            .matches = std::move(matches),
                            .winnerId = winner,
                            .createdAt = Date{}};
}

TEST(TournamentRecordTest, IsCompletedExactlyWhenTheWinnerIsSet)
{
    const auto undecided = pairing(playerA, playerB, std::nullopt, false);
    const auto decided = pairing(playerA, playerB, playerB, false);
    EXPECT_FALSE(tournament({}, std::nullopt).isCompleted());
    EXPECT_TRUE(tournament({}, playerA).isCompleted());
    // The pairings have no say: an open pairing beside a set winner still counts as completed, and
    // a decided pairing without a tournament winner does not.
    EXPECT_TRUE(tournament({undecided}, playerA).isCompleted());
    EXPECT_FALSE(tournament({decided}, std::nullopt).isCompleted());
}

TEST(TournamentRecordTest, EqualityReachesIntoPairingsAndRules)
{
    const auto base = tournament({pairing(playerA, playerB, std::nullopt, false)}, std::nullopt);
    EXPECT_EQ(base, tournament({pairing(playerA, playerB, std::nullopt, false)}, std::nullopt));

    // One thing is changed at a time and `other` is reset to `base` in between, so each inequality
    // is owed to a single difference. The last change only swaps the two participant ids, so their
    // order is part of equality.
    auto other = base;
    other.matches[0].player1ScoreSummary = "3-1";
    EXPECT_NE(base, other);
    other = base;
    other.rules.x01StartingScore = 301;
    EXPECT_NE(base, other);
    other = base;
    other.participantIds = {playerB, playerA};
    EXPECT_NE(base, other);
}

TEST(TournamentStandingTest, EqualityIsFieldByField)
{
    const TournamentStanding row{
        .id = playerA, .playerId = playerA, .played = 2, .wins = 1, .losses = 1, .points = 2, .seed = 1};
    auto other = row;
    EXPECT_EQ(row, other);
    other.seed = 2;
    EXPECT_NE(row, other);
}

} // namespace
} // namespace oxbeam
