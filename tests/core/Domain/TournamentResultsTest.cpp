/*
 * Follows results through a tournament: winners moving along a bracket, the overall winner being
 * set, and the standings that come out. The starting records are built with the engine's own
 * generators, and a match is addressed by its position in the stored list. Recording takes a
 * tournament and returns a changed one, so a test has to assign the result back before it records
 * the next match. Standings are computed from the record on demand and compared row by row, order
 * included. Some tests edit a record by hand to reach shapes that the generators do not produce.
 */
#include "Domain/TournamentEngine.h"

#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace oxbeam {
namespace {

using test::testId;
using test::testRules;

// The number in the id is not the seed here. The seed is the position in the list given to
// tournamentOf, so with {C, A, B} player A has seed 2.
const Uuid A = testId(1);
const Uuid B = testId(2);
const Uuid C = testId(3);
const Uuid D = testId(4);
// Stands in as the link to the game that was played; record passes it along unless a test gives
// another value.
const Uuid playedMatch = testId(90);

// Only roundRobin gets the round-robin draw; the other formats, randomizedBracket among them, get
// a single-elimination bracket. Nothing is shuffled, so match positions can be worked out from the
// order of the list.
TournamentRecord tournamentOf(TournamentFormat format, const std::vector<Uuid>& seeded)
{
    SequentialUuidGenerator ids(1000);
    auto matches = format == TournamentFormat::roundRobin
                       ? TournamentEngine::generateRoundRobinMatches(seeded, ids)
                       : TournamentEngine::generateSingleEliminationMatches(seeded, ids);
    return TournamentRecord{.id = testId(100),
                            .name = "Cup",
                            .format = format,
                            .seedingMode = TournamentSeedingMode::manual,
                            .rules = testRules(),
                            .participantIds = seeded,
                            .matches = std::move(matches),
                            .winnerId = std::nullopt,
                            .createdAt = Date{}};
}

// Leaves t as it is and returns the updated tournament. The index counts through the flat match
// list, and at() throws if it is out of range. Passing std::nullopt as the link records a result
// without a played match.
TournamentRecord record(const TournamentRecord& t, std::size_t matchIndex, const Uuid& winner,
                        std::optional<Uuid> linked = playedMatch)
{
    return TournamentEngine::recordMatchCompletion(t, t.matches.at(matchIndex).id, winner, linked);
}

struct Row {
    Uuid player;
    // In the tables below a win is worth 2 points and a loss none. The seed is the 1-based
    // position among the participants.
    std::int64_t played, wins, losses, points, seed;
};

void expectTable(const std::vector<TournamentStanding>& table, const std::vector<Row>& rows)
{
    // A fatal check inside a helper ends only the helper. It keeps table[i] within bounds, but the
    // calling test carries on after it.
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // Each standing uses the player's id as its own id too, so both fields are filled from the
        // same value.
        EXPECT_EQ(table[i], (TournamentStanding{.id = r.player,
                                                .playerId = r.player,
                                                .played = r.played,
                                                .wins = r.wins,
                                                .losses = r.losses,
                                                .points = r.points,
                                                .seed = r.seed}))
            << "row " << i;
    }
}

TEST(TournamentResults, UnknownPairingLeavesTheTournamentAsGiven)
{
    const auto t = tournamentOf(TournamentFormat::singleElimination, {A, B, C, D});
    // The id 77 belongs to none of the matches, so the tournament must come back equal in all its
    // fields.
    EXPECT_EQ(TournamentEngine::recordMatchCompletion(t, testId(77), A, playedMatch), t);
}

TEST(TournamentResults, BracketWinnersMoveIntoTheirSlotAndTheFinalDecides)
{
    // Seeds A, B, C, D: semi-finals A–D (into slot 1) and B–C (into slot 2), then the final.
    auto t = tournamentOf(TournamentFormat::singleElimination, {A, B, C, D});
    ASSERT_EQ(t.matches.size(), 3u);

    // The second semi-final is recorded first, to show that the slot depends on the match's
    // position and not on the order of results: C goes into slot 2 while slot 1 is still empty.
    t = record(t, 1, C);
    EXPECT_EQ(t.matches[1].winnerId, C);
    EXPECT_EQ(t.matches[1].linkedMatchId, playedMatch);
    EXPECT_FALSE(t.matches[2].player1Id);
    EXPECT_EQ(t.matches[2].player2Id, C);
    EXPECT_FALSE(t.winnerId);

    t = record(t, 0, A);
    EXPECT_EQ(t.matches[2].player1Id, A);
    // Only now are both finalists known, and the tournament still has no winner until the final
    // itself is recorded.
    EXPECT_TRUE(t.matches[2].isReadyToPlay());
    EXPECT_FALSE(t.winnerId);

    t = record(t, 2, C);
    EXPECT_EQ(t.matches[2].winnerId, C);
    EXPECT_EQ(t.winnerId, C);
    EXPECT_TRUE(t.isCompleted());

    // Recording the final again follows its new winner; an absent match link clears it.
    t = record(t, 2, A, std::nullopt);
    EXPECT_EQ(t.winnerId, A);
    EXPECT_FALSE(t.matches[2].linkedMatchId);
}

TEST(TournamentResults, RecordingASemiFinalAgainReplacesTheSlotButNotTheFinal)
{
    // Also shows that winners advance in a randomizedBracket as they do in a singleElimination
    // one.
    auto t = tournamentOf(TournamentFormat::randomizedBracket, {A, B, C, D});
    t = record(t, 0, A);
    t = record(t, 1, B);
    t = record(t, 2, B);
    ASSERT_EQ(t.winnerId, B);

    // C replaces B in the final's second slot, while the final and the tournament keep the winner
    // recorded earlier. A caller that wants them to follow has to record the final again.
    t = record(t, 1, C);
    EXPECT_EQ(t.matches[1].winnerId, C);
    EXPECT_EQ(t.matches[2].player2Id, C);
    // Results further on are left alone.
    EXPECT_EQ(t.matches[2].winnerId, B);
    EXPECT_EQ(t.winnerId, B);
}

TEST(TournamentResults, ByeWinnerStandsInTheNextRoundAndAByeCountsNothing)
{
    // Three players: A has a bye into the final, B–C is the other semi-final.
    auto t = tournamentOf(TournamentFormat::singleElimination, {A, B, C});
    // Index 0 is the bye of A, which already has a winner, so the first match to record is index
    // 1.
    t = record(t, 1, B);
    EXPECT_EQ(t.matches[2].player1Id, A);
    EXPECT_EQ(t.matches[2].player2Id, B);
    // The bye has A as its winner but adds no game, win or points. A and C are then level on 0
    // points, and the lower seed puts A ahead.
    expectTable(TournamentEngine::computeStandings(t), {
                                                           {B, 1, 1, 0, 2, 2},
                                                           {A, 0, 0, 0, 0, 1},
                                                           {C, 1, 0, 1, 0, 3},
                                                       });
}

TEST(TournamentResults, RoundRobinOfThreeEachWinningOnceIsDecidedBySeed)
{
    // Matches: B–C, A–C, A–B.
    auto t = tournamentOf(TournamentFormat::roundRobin, {A, B, C});
    t = record(t, 0, C);
    t = record(t, 1, A);
    EXPECT_FALSE(t.winnerId);
    // A and C both have 2 points here, and seed 1 goes before seed 3. There is no winner yet
    // because A–B is still open.
    expectTable(TournamentEngine::computeStandings(t), {
                                                           {A, 1, 1, 0, 2, 1},
                                                           {C, 2, 1, 1, 2, 3},
                                                           {B, 1, 0, 1, 0, 2},
                                                       });

    // The win of B over A leaves each player with one win and one loss. All three have 2 points,
    // so the seed alone sets the order and A takes the tournament.
    t = record(t, 2, B);
    expectTable(TournamentEngine::computeStandings(t), {
                                                           {A, 2, 1, 1, 2, 1},
                                                           {B, 2, 1, 1, 2, 2},
                                                           {C, 2, 1, 1, 2, 3},
                                                       });
    EXPECT_EQ(t.winnerId, A);
}

TEST(TournamentResults, RoundRobinWaitsForEveryPairingEvenWhenTheTopCannotBeCaught)
{
    auto t = tournamentOf(TournamentFormat::roundRobin, {A, B, C});
    t = record(t, 1, A);
    t = record(t, 2, A);
    // A already has 4 points and neither B nor C can get past 2, but the open pairing B–C still
    // holds the decision back.
    EXPECT_FALSE(t.winnerId);
    t = record(t, 0, C);
    EXPECT_EQ(t.winnerId, A);
}

TEST(TournamentResults, RoundRobinWinnerIsTheTopOfTheTable)
{
    // Four players, six pairings; D wins all of its three games.
    auto t = tournamentOf(TournamentFormat::roundRobin, {A, B, C, D});
    // D has the last seed, so it can reach the top only by points, not by the tie-break. The list
    // follows the stored match order, and D wins at indexes 0, 3 and 5.
    const std::vector<Uuid> winners = {D, B, A, D, A, D};  // A–D, B–C, A–C, D–B, A–B, C–D
    for (std::size_t i = 0; i < winners.size(); ++i) t = record(t, i, winners[i]);
    EXPECT_EQ(t.winnerId, D);
    expectTable(TournamentEngine::computeStandings(t), {
                                                           {D, 3, 3, 0, 6, 4},
                                                           {A, 3, 2, 1, 4, 1},
                                                           {B, 3, 1, 2, 2, 2},
                                                           {C, 3, 0, 3, 0, 3},
                                                       });
}

// Tournaments read back from a file need not look like ones this engine built.
TEST(TournamentResults, OddStoredTournamentsAreHandledWithoutSurprises)
{
    // No pairings at all: nothing to record.
    auto empty = tournamentOf(TournamentFormat::singleElimination, {A, B});
    empty.matches.clear();
    // Calls the engine directly, because record looks up the match by index and would throw on an
    // empty list.
    EXPECT_EQ(TournamentEngine::recordMatchCompletion(empty, testId(50), A, playedMatch), empty);

    // A link to a pairing that is not there: the result is kept and nothing else changes.
    auto dangling = tournamentOf(TournamentFormat::singleElimination, {A, B, C, D});
    // The first semi-final now points to an id that no match has. A must not reach the final, and
    // the missing target must not make this semi-final count as the deciding match.
    dangling.matches[0].nextTournamentMatchId = testId(77);
    const auto afterDangling = record(dangling, 0, A);
    EXPECT_EQ(afterDangling.matches[0].winnerId, A);
    EXPECT_EQ(afterDangling.matches[2], dangling.matches[2]);
    EXPECT_FALSE(afterDangling.winnerId);

    // A pairing that links to itself takes its own winner into the slot.
    auto self = tournamentOf(TournamentFormat::singleElimination, {A, B});
    self.matches[0].nextTournamentMatchId = self.matches[0].id;
    // Slot 2 holds B before the result, so finding A there shows that the slot was really
    // overwritten.
    self.matches[0].nextSlotIsPlayer1 = false;
    const auto afterSelf = record(self, 0, A);
    EXPECT_EQ(afterSelf.matches[0].player2Id, A);
    // The link to itself does not keep the only match of a two-player bracket from deciding the
    // tournament.
    EXPECT_EQ(afterSelf.winnerId, A);

    // A round robin whose participants are gone: every pairing decided, nobody to top the table.
    auto orphaned = tournamentOf(TournamentFormat::roundRobin, {A, B});
    orphaned.participantIds.clear();
    // Set beforehand so that the change can be seen: with an empty table the old winner must be
    // cleared, not left standing.
    orphaned.winnerId = C;
    const auto afterOrphaned = record(orphaned, 0, A);
    EXPECT_TRUE(TournamentEngine::computeStandings(afterOrphaned).empty());
    EXPECT_FALSE(afterOrphaned.winnerId);
}

TEST(TournamentStandings, OnlyDecidedPairingsWithBothPlayersCount)
{
    auto t = tournamentOf(TournamentFormat::roundRobin, {A, B, C, D});
    // Has a winner but only one player and is not marked as a bye, so only the missing opponent
    // can keep it out of the standings.
    t.matches.push_back(TournamentMatchRecord{.id = testId(50),
                                              .roundIndex = 4,
                                              .matchNumberInRound = 1,
                                              .player1Id = A,
                                              .player2Id = std::nullopt,
                                              .winnerId = A,
                                              .isBye = false,
                                              .linkedMatchId = std::nullopt,
                                              .nextTournamentMatchId = std::nullopt,
                                              .nextSlotIsPlayer1 = true});
    // The opposite case: both players and a winner are there, and only the bye flag excludes it.
    // If it counted, B would have a win and C a second loss.
    t.matches.push_back(TournamentMatchRecord{.id = testId(51),
                                              .roundIndex = 4,
                                              .matchNumberInRound = 2,
                                              .player1Id = B,
                                              .player2Id = C,
                                              .winnerId = B,
                                              .isBye = true,
                                              .linkedMatchId = std::nullopt,
                                              .nextTournamentMatchId = std::nullopt,
                                              .nextSlotIsPlayer1 = true});
    // A winner who is not one of the pairing's players is counted as given, a non-participant
    // gets no row, and nobody's losses drop below 0.
    t = record(t, 1, A);          // B–C won by A
    t = record(t, 3, testId(9));  // D–B won by an outsider
    // A won a pairing it did not play, so it has 1 win from 0 games, and its losses show 0 where
    // played minus won would be -1. B comes before C despite two losses to one, because level
    // points are separated by seed and not by losses.
    expectTable(TournamentEngine::computeStandings(t), {
                                                           {A, 0, 1, 0, 2, 1},
                                                           {B, 2, 0, 2, 0, 2},
                                                           {C, 1, 0, 1, 0, 3},
                                                           {D, 1, 0, 1, 0, 4},
                                                       });
    // Only two of the six generated pairings have a result, so the round robin is still open.
    EXPECT_FALSE(t.winnerId);
}

TEST(TournamentStandings, ParticipantsWithoutResultsHaveZeroRowsInSeedOrder)
{
    // The list is deliberately not in id order, so that sorting by id instead of by seed would
    // fail.
    const auto t = tournamentOf(TournamentFormat::roundRobin, {C, A, B});
    expectTable(TournamentEngine::computeStandings(t), {
                                                           {C, 0, 0, 0, 0, 1},
                                                           {A, 0, 0, 0, 0, 2},
                                                           {B, 0, 0, 0, 0, 3},
                                                       });
}

} // namespace
} // namespace oxbeam
