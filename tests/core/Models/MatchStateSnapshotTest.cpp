/*
 * Checks what a match snapshot works out from its fields: who plays now and next, how many darts
 * are left in the visit and how long the match has lasted. Each test starts from
 * test::testSnapshot and overwrites the fields that matter to it, so a result depends on little
 * else. The last two tests cover the starting values of a participant and the depth of snapshot
 * equality.
 */
#include "Models/MatchStateSnapshot.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace oxbeam {
namespace {

using test::testId;
using Status = PlayerAvailabilityStatus;

const Uuid A = testId(1);
const Uuid B = testId(2);
const Uuid C = testId(3);
const Uuid D = testId(4);

// Reduces a participant to its id, so that one comparison with row.next covers both a wrong player
// and a missing one.
std::optional<Uuid> idOf(const std::optional<MatchParticipantState>& participant)
{
    if (!participant) return std::nullopt;
    return participant->id;
}

// The search starts after the current player, wraps round to the front and stops before reaching
// the current player again. With order A, B, C, current B and C paused, it passes C and gives A.
// The current player's own status plays no part, but the player has to be in the order, or there
// is no answer.
TEST(MatchStateSnapshotTest, NextActivePlayer)
{
    const struct {
        const char* name;
        std::vector<Uuid> order;
        std::vector<Uuid> entries; // participants present; the rest of order has no entry
        std::vector<std::pair<Uuid, Status>> availability;
        std::optional<Uuid> current;
        std::optional<Uuid> next;
    } table[] = {
        {"simple", {A, B, C}, {A, B, C}, {}, B, C},
        {"wraps round", {A, B, C}, {A, B, C}, {}, C, A},
        {"skips paused", {A, B, C}, {A, B, C}, {{C, Status::pausedTemporarily}}, B, A},
        {"all others inactive", {A, B, C}, {A, B, C},
         {{A, Status::pausedTemporarily}, {C, Status::pausedTemporarily}}, B, std::nullopt},
        {"skips withdrawn and eliminated", {A, B, C, D}, {A, B, C, D},
         {{B, Status::withdrawn}, {C, Status::eliminated}}, A, D},
        {"current itself is never the answer", {A, B}, {A, B}, {{B, Status::withdrawn}}, A, std::nullopt},
        {"inactive current still looks ahead", {A, B}, {A, B}, {{A, Status::pausedTemporarily}}, A, B},
        {"one player", {A}, {A}, {}, A, std::nullopt},
        {"no players", {}, {}, {}, A, std::nullopt},
        {"no current player", {A, B}, {A, B}, {}, std::nullopt, std::nullopt},
        {"current not in order", {A, B}, {A, B, C}, {}, C, std::nullopt},
        {"id without entry skipped", {A, B, C}, {A, C}, {}, A, C},
        {"only ids without entry", {A, B, C}, {A}, {}, A, std::nullopt},
    };
    for (const auto& row : table) {
        MatchStateSnapshot snapshot = test::testSnapshot({});
        snapshot.orderedPlayerIds = row.order;
        // Entries go in before the statuses, because at() throws for an id that has no entry. Rows
        // that list no status rely on testParticipant giving an active player.
        for (const Uuid& id : row.entries) snapshot.participants.emplace(id, test::testParticipant(id));
        for (const auto& [id, status] : row.availability) snapshot.participants.at(id).availability = status;
        snapshot.currentPlayerId = row.current;
        EXPECT_EQ(idOf(snapshot.nextActivePlayer()), row.next) << row.name;
    }
}

// The two lookups need different things: currentPlayer finds C by its entry alone, while
// nextActivePlayer also needs a place in orderedPlayerIds, which C does not have. D has neither.
TEST(MatchStateSnapshotTest, CurrentPlayerNeedsOnlyAnEntry)
{
    MatchStateSnapshot snapshot = test::testSnapshot({A, B});
    snapshot.participants.emplace(C, test::testParticipant(C, "Carol"));
    snapshot.currentPlayerId = C;
    ASSERT_TRUE(snapshot.currentPlayer());
    EXPECT_EQ(snapshot.currentPlayer()->displayName, "Carol");
    EXPECT_FALSE(snapshot.nextActivePlayer());

    snapshot.currentPlayerId = D;
    EXPECT_FALSE(snapshot.currentPlayer());
    snapshot.currentPlayerId = std::nullopt;
    EXPECT_FALSE(snapshot.currentPlayer());
}

TEST(MatchStateSnapshotTest, DartsRemainingInVisit)
{
    // The index is the number of darts already thrown, so two darts leave 1. Four or five darts
    // give 0, not a negative count.
    const std::int64_t expected[] = {3, 2, 1, 0, 0, 0};
    MatchStateSnapshot snapshot = test::testSnapshot({A});
    for (std::size_t open = 0; open < std::size(expected); ++open) {
        snapshot.currentVisitDarts.assign(open, DartHit{testId(9), 20, DartMultiplier::single});
        EXPECT_EQ(snapshot.dartsRemainingInVisit(), expected[open]) << open;
    }
}

TEST(MatchStateSnapshotTest, DurationSeconds)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const Date start{seconds{1'700'000'000}};
    // The end is the finish if there is one, otherwise the last update, even when that is later: a
    // finish at 40 s wins over an update at 95 s. An end before the start counts as 0.
    const struct {
        const char* name;
        Date lastUpdated;
        std::optional<Date> finished;
        double expected;
    } table[] = {
        {"running uses last update", start + seconds{95}, std::nullopt, 95.0},
        {"finished uses finish", start + seconds{95}, start + seconds{40}, 40.0},
        {"fractions kept", start + milliseconds{1500}, std::nullopt, 1.5},
        {"finish before start", start + seconds{95}, start - seconds{10}, 0.0},
        {"last update before start", start - seconds{10}, std::nullopt, 0.0},
        {"no time passed", start, std::nullopt, 0.0},
        {"far-apart dates", Date::max(), std::nullopt,
         std::chrono::duration<double>(Date::max().time_since_epoch()).count() - 1'700'000'000.0},
    };
    for (const auto& row : table) {
        MatchStateSnapshot snapshot = test::testSnapshot({A});
        snapshot.startedAt = start;
        snapshot.lastUpdatedAt = row.lastUpdated;
        snapshot.finishedAt = row.finished;
        EXPECT_DOUBLE_EQ(snapshot.durationSeconds(), row.expected) << row.name;
    }
    // The distance from min to max does not fit in a signed count of the same width, so
    // subtracting before converting to double could overflow and fail this check.
    MatchStateSnapshot extreme = test::testSnapshot({A});
    extreme.startedAt = Date::min();
    extreme.lastUpdatedAt = Date::max();
    EXPECT_GT(extreme.durationSeconds(), 0.0);
}

TEST(MatchStateSnapshotTest, ParticipantCountersStartAtZero)
{
    const MatchParticipantState participant = test::testParticipant(A);
    EXPECT_EQ(participant.turnsCompleted, 0);
    // Absent rather than an empty text, as highestCheckout below is absent rather than 0.
    EXPECT_FALSE(participant.lastVisitSummary);
    EXPECT_EQ(participant.bestVisitScore, 0);
    EXPECT_EQ(participant.recordedDartsCount, 0);
    EXPECT_EQ(participant.recordedPointsFromDarts, 0);
    EXPECT_EQ(participant.recorded180s, 0);
    EXPECT_EQ(participant.bustsCount, 0);
    EXPECT_EQ(participant.checkoutAttempts, 0);
    EXPECT_EQ(participant.successfulCheckouts, 0);
    EXPECT_FALSE(participant.highestCheckout);
}

TEST(MatchStateSnapshotTest, EqualityReachesIntoEvents)
{
    MatchStateSnapshot first = test::testSnapshot({A, B});
    first.events.push_back(GameEventRecord{testId(50), GameEventKind::matchStarted, std::nullopt, 1,
                                           "Match started", first.startedAt});
    // second is copied from first again before each change, so every inequality below comes from a
    // single difference: an event's text, a mark inside a participant, then a rule.
    MatchStateSnapshot second = first;
    EXPECT_EQ(first, second);
    second.events.front().summary = "Match started.";
    EXPECT_NE(first, second);

    second = first;
    second.participants.at(B).cricketMarks[20] = 1;
    EXPECT_NE(first, second);
    second = first;
    // Flipped rather than set, so it differs whatever value the test rules start with.
    second.rules.firstWinnerRule = !second.rules.firstWinnerRule;
    EXPECT_NE(first, second);
}

} // namespace
} // namespace oxbeam
