/*
 * Checks what the store holds in memory, what reaches its data file and which signals it sends. A
 * test opens a store, changes it and compares the file with contents(), which gathers the store's
 * state into one bundle. Upserts and deletes save by themselves, whereas the setters only change
 * memory and signal, so their changes need a later mutator or saveAll() to reach the file. Dates
 * come from a test clock that moves only when told to, which lets whole bundles be compared,
 * export date included.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace oxbeam {
namespace {

using namespace storetest;

class DesktopDataStoreTest : public StoreTest {};

TEST_F(DesktopDataStoreTest, FirstStartSeedsTwoDefaultPlayersAndWritesThem)
{
    const auto store = open();

    ASSERT_EQ(store->players().size(), 2u);
    const struct {
        const char* name;
        const char* color;
    } expected[] = {{"Player 1", "#35C681"}, {"Player 2", "#F5C56D"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& seeded = store->players()[i];
        EXPECT_EQ(seeded.displayName, expected[i].name);
        EXPECT_EQ(seeded.colorHex, expected[i].color);
        EXPECT_EQ(seeded.avatarInitials, std::nullopt);
        EXPECT_FALSE(seeded.isBot);
        EXPECT_EQ(seeded.botDifficulty, BotDifficulty::club);
        EXPECT_EQ(seeded.createdAt, clock.now());
    }
    EXPECT_NE(store->players()[0].id, store->players()[1].id);
    EXPECT_TRUE(store->matches().empty());
    EXPECT_TRUE(store->tournaments().empty());
    EXPECT_TRUE(store->playerGroups().empty());

    // The defaults are spelled out one by one instead of being compared with a default model, so a
    // changed default is noticed here.
    const AppSettingsModel& settings = store->settings();
    EXPECT_EQ(settings.themePreference, AppThemePreference::dark);
    EXPECT_EQ(settings.languageCode, AppLanguageCode::ru);
    EXPECT_TRUE(settings.soundEffectsEnabled);
    EXPECT_TRUE(settings.hapticFeedbackEnabled);
    EXPECT_EQ(settings.defaultGameMode, GameMode::x01);
    EXPECT_EQ(settings.defaultX01StartingScore, 501);
    EXPECT_EQ(settings.defaultX01OutRule, X01OutRule::doubleOut);
    EXPECT_TRUE(settings.automaticNextPlayerTransition);
    EXPECT_FALSE(settings.confirmBeforeSubmittingVisit);

    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"}) << "no temporary file is left";
}

TEST_F(DesktopDataStoreTest, CreatesAMissingDataFolderPrivately)
{
    // None of the three nested folders exists yet, so the store has to create the whole chain.
    const std::string nested = folder.file("a/b/Oxbeam");
    DesktopDataStore store(DesktopDataStore::Location::folder(nested), clock, ids, fileSystem);
    // The file is written on another thread, so looking for it without this wait would be a race.
    store.waitForWrites();
    EXPECT_EQ(store.storeFilePath(), nested + "/store.json");
    EXPECT_TRUE(std::filesystem::exists(nested + "/store.json"));
    // The mask keeps just the permission bits. They must equal owner_all exactly, so one extra bit
    // for the group or others fails the test.
    EXPECT_EQ(std::filesystem::status(nested).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(DesktopDataStoreTest, AFileWithoutPlayersKeepsEverythingElseAndGainsTheDefaults)
{
    AppSettingsModel settings;
    // A language other than the default ru, so settings that were reset while seeding the players
    // would be noticed.
    settings.languageCode = AppLanguageCode::tr;
    writeDataFile(bundle({}, {match(10), match(11)}, {tournament(20, "Spring cup")}, {group(30, "Mondays")}, settings));

    const auto store = open();

    EXPECT_EQ(idsOf(store->matches()), (std::vector<Uuid>{id(10), id(11)}));
    EXPECT_EQ(idsOf(store->tournaments()), std::vector<Uuid>{id(20)});
    EXPECT_EQ(idsOf(store->playerGroups()), std::vector<Uuid>{id(30)});
    EXPECT_EQ(store->settings(), settings);
    ASSERT_EQ(store->players().size(), 2u);
    EXPECT_EQ(store->players()[0].displayName, "Player 1");
    // The added players must be saved at once. Otherwise the next start would find no players
    // again and seed new ones.
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
}

TEST_F(DesktopDataStoreTest, AFileWithPlayersIsLoadedAndNotRewritten)
{
    const auto stored = bundle({player(1, "Ann"), player(2, "Ben")}, {match(10)});
    writeDataFile(stored);
    const std::string before = dataFileText();

    const auto store = open();

    // The stored export date is passed in, so the comparison is decided by the records and
    // settings alone.
    EXPECT_EQ(contents(*store, stored.exportedAt), stored);
    EXPECT_EQ(dataFileText(), before);
    // Equal text could also come from rewriting the same contents; the count rules that out.
    EXPECT_EQ(fileSystem.writes, 0);
}

TEST_F(DesktopDataStoreTest, InMemoryStoreSeedsPlayersAndNeverTouchesAFile)
{
    DesktopDataStore store(DesktopDataStore::Location::inMemory(), clock, ids, fileSystem);
    EXPECT_EQ(store.players().size(), 2u);
    store.upsertMatch(match(10));
    store.saveAll();
    // With no file to read, loading must leave the match added above in place.
    store.loadAll();
    EXPECT_EQ(store.matches().size(), 1u);
    EXPECT_EQ(store.storeFilePath(), std::nullopt);
    // Counts every call to the file system, not just writes, so even a check whether a file exists
    // would fail this.
    EXPECT_EQ(fileSystem.calls, 0);
}

TEST_F(DesktopDataStoreTest, UpsertsReplaceInPlaceOrAddAtTheirEnd)
{
    const auto store = open();
    // The seeded ids are made while opening, so they are noted here for the order check below.
    const auto seeded = idsOf(store->players());

    store->upsertMatch(match(10));
    store->upsertMatch(match(11));
    EXPECT_EQ(idsOf(store->matches()), (std::vector<Uuid>{id(11), id(10)})) << "a new match goes first";
    auto changed = match(10, MatchStatus::paused);
    store->upsertMatch(changed);
    EXPECT_EQ(idsOf(store->matches()), (std::vector<Uuid>{id(11), id(10)})) << "a known match keeps its place";
    EXPECT_EQ(store->matches()[1], changed);

    store->upsertTournament(tournament(20, "A"));
    store->upsertTournament(tournament(21, "B"));
    store->upsertTournament(tournament(20, "A renamed"));
    // 20 goes in first and 21 is put before it. Renaming 20 then leaves it second instead of
    // moving it to the front.
    EXPECT_EQ(idsOf(store->tournaments()), (std::vector<Uuid>{id(21), id(20)}));
    EXPECT_EQ(store->tournaments()[1].name, "A renamed");

    store->upsertPlayer(player(1, "Ann"));
    store->upsertPlayer(player(1, "Anna"));
    EXPECT_EQ(idsOf(store->players()), (std::vector<Uuid>{seeded[0], seeded[1], id(1)})) << "a new player goes last";
    EXPECT_EQ(store->players()[2].displayName, "Anna");

    EXPECT_EQ(readDataFile(), contents(*store, clock.now())) << "every mutator saved";
}

TEST_F(DesktopDataStoreTest, DeletesRemoveEveryRecordWithTheIdAndNothingElse)
{
    const auto store = open();
    auto tournamentMatch = match(12);
    tournamentMatch.tournamentId = id(20);
    // The setter takes the list as it is, duplicates included. Upserting would not do, as a second
    // match 10 would replace the first.
    store->setMatches({match(10), match(11), match(10), tournamentMatch});
    store->setTournaments({tournament(20, "Cup")});

    store->deleteMatch(id(10));
    // Of 10, 11, 10, 12 both tens go, and the others keep their order.
    EXPECT_EQ(idsOf(store->matches()), (std::vector<Uuid>{id(11), id(12)}));

    store->deleteTournament(id(20));
    EXPECT_TRUE(store->tournaments().empty());
    EXPECT_EQ(store->matches()[1].tournamentId, id(20)) << "a deleted tournament's matches stay";

    const Uuid first = store->players()[0].id;
    store->deletePlayer(first);
    EXPECT_EQ(store->players().size(), 1u);
    // Matches 11 and 12 are still there: deleting a player removes no matches.
    EXPECT_EQ(store->matches().size(), 2u);
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
}

// A caller may pass the id straight from the store's own list; removing records moves the
// others over it, which must not change which id is removed.
TEST_F(DesktopDataStoreTest, DeletingByTheIdOfAStoredRecordRemovesOnlyThatId)
{
    const auto store = open();
    const struct {
        const char* name;
        std::function<void(DesktopDataStore&)> fill;
        std::function<void(DesktopDataStore&)> deleteFirst;
        std::function<std::vector<Uuid>(const DesktopDataStore&)> left;
    } cases[] = {
        {"matches", [](auto& s) { s.setMatches({match(1), match(2), match(2), match(1)}); },
         [](auto& s) { s.deleteMatch(s.matches()[0].id); }, [](const auto& s) { return idsOf(s.matches()); }},
        {"tournaments",
         [](auto& s) {
             s.setTournaments({tournament(1, "A"), tournament(2, "B"), tournament(2, "C"), tournament(1, "D")});
         },
         [](auto& s) { s.deleteTournament(s.tournaments()[0].id); },
         [](const auto& s) { return idsOf(s.tournaments()); }},
        {"players", [](auto& s) { s.setPlayers({player(1, "A"), player(2, "B"), player(2, "C"), player(1, "D")}); },
         [](auto& s) { s.deletePlayer(s.players()[0].id); }, [](const auto& s) { return idsOf(s.players()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill(*store);
        c.deleteFirst(*store);
        EXPECT_EQ(c.left(*store), (std::vector<Uuid>{id(2), id(2)}));
        // Filling the list did not save it, so a match here means the delete did.
        EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
    }
}

TEST_F(DesktopDataStoreTest, EveryMutatorAnnouncesItsCollectionAndSavesEvenWithoutAChange)
{
    const auto store = open();
    store->setMatches({match(10)});
    store->setTournaments({tournament(20, "Cup")});
    // A copy, so the later upsert passes an equal record and not a reference into the store's own
    // list.
    const auto samePlayer = store->players()[0];

    // The signals are given as pointers to member functions, which std::function calls on the
    // store it is handed.
    const struct {
        const char* name;
        std::function<Signal<>&(DesktopDataStore&)> signal;
        std::function<void(DesktopDataStore&)> mutate;
    } cases[] = {
        {"delete unknown match", &DesktopDataStore::matchesChanged, [](auto& s) { s.deleteMatch(id(99)); }},
        {"identical match", &DesktopDataStore::matchesChanged, [](auto& s) { s.upsertMatch(match(10)); }},
        {"delete unknown tournament", &DesktopDataStore::tournamentsChanged,
         [](auto& s) { s.deleteTournament(id(99)); }},
        {"identical tournament", &DesktopDataStore::tournamentsChanged,
         [](auto& s) { s.upsertTournament(tournament(20, "Cup")); }},
        {"delete unknown player", &DesktopDataStore::playersChanged, [](auto& s) { s.deletePlayer(id(99)); }},
        {"identical player", &DesktopDataStore::playersChanged, [&](auto& s) { s.upsertPlayer(samePlayer); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed empty date keeps the clock step below out of the comparison, which is about the
        // records and settings only.
        const auto before = contents(*store, {});
        Counter heard(c.signal(*store));
        Counter settingsHeard(store->settingsChanged());
        // Every earlier write carries an older date, so finding the new time in the file proves
        // that this very mutation saved, although the contents are the same.
        clock.advance(std::chrono::minutes(1));

        c.mutate(*store);

        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(settingsHeard.count, 0);
        EXPECT_EQ(contents(*store, {}), before);
        EXPECT_EQ(readDataFile().exportedAt, clock.now()) << "the data file was rewritten";
    }
}

TEST_F(DesktopDataStoreTest, AssigningAnEqualValueIsSilentAndADifferentOneIsHeard)
{
    const auto store = open();
    Counter settingsHeard(store->settingsChanged());
    Counter matchesHeard(store->matchesChanged());
    Counter playersHeard(store->playersChanged());

    // A freshly seeded store already has default settings and no matches, so these assignments
    // change nothing.
    store->setSettings(AppSettingsModel{});
    store->setMatches({});
    store->setPlayers(store->players());
    // Counts cannot be negative, so a sum of zero means that all three stayed silent.
    EXPECT_EQ(settingsHeard.count + matchesHeard.count + playersHeard.count, 0);

    AppSettingsModel changed;
    changed.confirmBeforeSubmittingVisit = true;
    store->setSettings(changed);
    // The second assignment equals the first, so the count stays at 1.
    store->setSettings(changed);
    store->setMatches({match(10)});
    EXPECT_EQ(settingsHeard.count, 1);
    EXPECT_EQ(matchesHeard.count, 1);

    // Moves the clock away from the date of the first save. If a setter had saved, the file could
    // carry the new time.
    clock.advance(std::chrono::minutes(1));
    EXPECT_NE(readDataFile().exportedAt, clock.now()) << "assignment does not save";
    store->saveAll();
    EXPECT_EQ(readDataFile().settings, changed);
}

TEST_F(DesktopDataStoreTest, RecentFinishedMatchesAreNewestFirstByFinishOrLastUpdate)
{
    const auto store = open();
    store->setMatches({
        match(1, MatchStatus::finished, "2024-01-01T10:00:00Z", "2024-01-05T10:00:00Z"),
        match(2, MatchStatus::inProgress, "2024-01-09T10:00:00Z"),
        match(3, MatchStatus::finished, "2024-01-06T10:00:00Z"), // no finishedAt: ordered by its update
        match(4, MatchStatus::finished, "2024-01-01T10:00:00Z", "2024-01-07T10:00:00Z"),
        match(5, MatchStatus::finished, "2024-01-02T10:00:00Z", "2024-01-05T10:00:00Z"), // ties with 1
        match(6, MatchStatus::paused, "2024-01-08T10:00:00Z"),
    });
    // Match 4 finished on the 7th, 3 counts with its update on the 6th, and 1 and 5 share the 5th.
    // The tie keeps list order, even though 5 was updated later than 1. Matches 2 and 6 have the
    // latest updates but are not finished, so they are left out.
    EXPECT_EQ(idsOf(store->recentFinishedMatches()), (std::vector<Uuid>{id(4), id(3), id(1), id(5)}));
}

TEST_F(DesktopDataStoreTest, UnfinishedMatchIsTheLatestUpdatedAndTheFrontOneOnATie)
{
    const struct {
        const char* name;
        std::vector<MatchStateSnapshot> matches;
        std::optional<Uuid> expected;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"only finished", {match(1, MatchStatus::finished, "2024-01-09T10:00:00Z")}, std::nullopt},
        {"latest wins",
         {match(1, MatchStatus::inProgress, "2024-01-01T10:00:00Z"), match(2, MatchStatus::paused, "2024-01-03T10:00:00Z"),
          match(3, MatchStatus::finished, "2024-01-09T10:00:00Z")},
         id(2)},
        {"tie goes to the front",
         {match(1, MatchStatus::finished, "2024-01-09T10:00:00Z"), match(2, MatchStatus::paused, "2024-01-03T10:00:00Z"),
          match(3, MatchStatus::inProgress, "2024-01-03T10:00:00Z")},
         id(2)},
    };
    const auto store = open();
    for (const auto& c : cases) {
        // Replaces the whole list, so nothing from the previous case remains.
        store->setMatches(c.matches);
        const auto found = store->unfinishedMatch();
        // Reduces the result to an optional id, so that finding nothing can be compared in the
        // same way as a match.
        EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, c.expected) << c.name;
    }
}

TEST_F(DesktopDataStoreTest, TheFileListsItsMembersSortedWithVersionOneAndWholeSecondDates)
{
    // Set before opening, because the seeded players take their creation date from the clock. The
    // 750 milliseconds must be cut off: rounding would give 10:00:01.
    clock.set(at("2024-03-01T10:00:00Z") + std::chrono::milliseconds(750));
    const auto store = open();
    const std::string text = dataFileText();

    std::vector<std::size_t> positions;
    for (const char* key : {"exportedAt", "matches", "playerGroups", "players", "settings", "tournaments", "version"}) {
        // The line break and exactly two spaces find only members of the outermost object; a key
        // of the same name further inside is indented more deeply.
        positions.push_back(text.find("\n  \"" + std::string(key) + "\": "));
        // Checked for each key because npos is the largest position: a missing last key would
        // still look sorted below.
        EXPECT_NE(positions.back(), std::string::npos) << key;
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // The closing brace follows directly, so the version is the last member and has no comma after
    // it.
    EXPECT_NE(text.find("\"version\": 1\n}"), std::string::npos);
    EXPECT_NE(text.find("\"exportedAt\": \"2024-03-01T10:00:00Z\""), std::string::npos);
    EXPECT_NE(text.find("\"createdAt\": \"2024-03-01T10:00:00Z\""), std::string::npos);
}

TEST_F(DesktopDataStoreTest, LoadAllTakesTheFileAndChangesNothingWhenItCannot)
{
    const auto store = open();
    const auto stored = bundle({player(1, "Ann")}, {match(10)}, {}, {group(30, "Mondays")});
    // Replaces the file behind the open store's back, so the new records can only come in through
    // loadAll().
    writeDataFile(stored);
    // The counters start after opening, so what they hear comes from the two loads below.
    Counter groupsHeard(store->playerGroupsChanged());
    Counter settingsHeard(store->settingsChanged());

    store->loadAll();
    EXPECT_EQ(contents(*store, stored.exportedAt), stored);
    EXPECT_EQ(groupsHeard.count, 1);
    EXPECT_EQ(settingsHeard.count, 0) << "equal settings stay silent";

    std::filesystem::remove(dataFile());
    store->loadAll();
    // A missing file is not taken for an empty one: the records loaded before stay in memory.
    EXPECT_EQ(contents(*store, stored.exportedAt), stored);
    EXPECT_FALSE(std::filesystem::exists(dataFile())) << "loading neither seeds nor saves";
}

TEST_F(DesktopDataStoreTest, AFolderThatCannotBeCreatedMakesSavesFailQuietly)
{
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // permissions the user running the test has.
    TemporaryFolder::write(folder.file("blocked"), "a file where the folder should be");
    DesktopDataStore store(DesktopDataStore::Location::folder(folder.file("blocked/Oxbeam")), clock, ids, fileSystem);
    EXPECT_EQ(store.players().size(), 2u);
    // The save behind this call cannot succeed, but the caller sees no exception and the match is
    // kept in memory.
    store.upsertMatch(match(10));
    EXPECT_EQ(store.matches().size(), 1u);
    // The path is the intended one, given even though nothing could be created there.
    EXPECT_EQ(store.storeFilePath(), folder.file("blocked/Oxbeam/store.json"));
}

} // namespace
} // namespace oxbeam
