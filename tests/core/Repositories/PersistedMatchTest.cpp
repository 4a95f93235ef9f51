// A match as the live screen plays it: every accepted state goes through the turn manager's
// persist hook into the store, and a restart finds it where it was left.

#include "Engine/BotThrowGenerator.h"
#include "Engine/GameRulesEngine.h"
#include "PlayedMatches.h"
#include "Repositories/DesktopDataStore.h"
#include "TemporaryFolder.h"
#include "TurnManager/TurnManager.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

using testing::TemporaryFolder;

// The clock, ids and random source outlive each store, so reopening one loses only what the store
// kept in memory. What comes back must have come from the folder.
class PersistedMatchTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    FixedClock clock{Date{std::chrono::seconds{1'700'000'000}}};
    SequentialUuidGenerator ids;
    SeededRandomSource random{2024};

    std::unique_ptr<DesktopDataStore> openStore()
    {
        return std::make_unique<DesktopDataStore>(DesktopDataStore::Location::folder(folder.path()), clock, ids);
    }

    // Throws bot darts for whoever is up until `darts` were accepted or the match ended.
    void throwDarts(TurnManager& manager, int darts)
    {
        // The state is read anew for each dart, because the one before may have changed the
        // player, the score or the status.
        for (int i = 0; i < darts && manager.state().status != MatchStatus::finished; ++i) {
            clock.advance(std::chrono::seconds{5});
            manager.recordDart(BotThrowGenerator::nextDart(manager.state(), random, ids), ids.next(), clock.now());
        }
    }
};

TEST_F(PersistedMatchTest, AnOpenMatchSurvivesARestartAndFinishesFromWhereItStood)
{
    std::optional<MatchStateSnapshot> stored;
    {
        // The block stands for one run of the program: its end destroys the manager, then the
        // store its hook writes to, before the next store opens the same folder.
        auto store = openStore();
        auto players = store->players();
        ASSERT_EQ(players.size(), 2u);
        // These are copies; the players in the store are not updated.
        for (auto& player : players) {
            player.isBot = true;
            player.botDifficulty = BotDifficulty::pro;
        }
        const auto match = GameRulesEngine::createInitialSnapshot(ids.next(), played::x01Rules(2), players, {},
                                                                  std::nullopt, std::nullopt, clock.now(), ids, random);
        store->upsertMatch(match);
        TurnManager manager(match, [&](const MatchStateSnapshot& state) { store->upsertMatch(state); }, clock, ids);
        // In visits of three, 14 darts give the first player eight, worth 480 at most. Nobody can
        // have won a leg of 501 yet, so the match is surely open for the restart.
        throwDarts(manager, 14);
        ASSERT_TRUE(manager.undo(false));
        EXPECT_EQ(store->matches().front(), manager.state()) << "an undo is stored too";
        stored = manager.state();
    }
    ASSERT_EQ(stored->status, MatchStatus::inProgress);

    std::optional<MatchStateSnapshot> finished;
    {
        auto store = openStore();
        const auto resumed = store->unfinishedMatch();
        ASSERT_EQ(resumed, stored);
        TurnManager manager(*resumed, [&](const MatchStateSnapshot& state) { store->upsertMatch(state); }, clock, ids);
        // The limit only keeps a match that never ends from looping forever; the status is checked
        // below.
        throwDarts(manager, 1000);
        // Each accepted dart was stored under the same match id, so it must replace the record,
        // not add one.
        EXPECT_EQ(store->matches().size(), 1u);
        finished = manager.state();
    }
    ASSERT_EQ(finished->status, MatchStatus::finished);
    ASSERT_TRUE(finished->winnerId);

    // A third store shows that the finish itself reached the folder, and not just the memory of
    // the second.
    auto store = openStore();
    EXPECT_FALSE(store->unfinishedMatch());
    ASSERT_EQ(store->recentFinishedMatches().size(), 1u);
    EXPECT_EQ(store->recentFinishedMatches().front(), *finished);
}

} // namespace
} // namespace oxbeam
