/*
 * Checks that the data file survives damage, read errors, failed moves and power cuts, and that
 * its text is right after every kind of change tried here. A file whose bytes were read but do not
 * decode is moved aside under a dated name and a fresh one takes its place. A file that cannot be
 * read or cannot be moved aside stays where it is, and the store then works in memory and writes
 * nothing. The later tests compare the file with a full encoding of the store's contents, byte for
 * byte, because the store keeps the text of records between saves and must not write an outdated
 * one.
 */
#include "PlayedMatches.h"
#include "StoreTestSupport.h"

#include "Models/JsonText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace oxbeam {
namespace {

using namespace storetest;

class DataStoreFileSafetyTest : public StoreTest {
protected:
    // The stamp is the test clock's time in UTC, 10:00:00 on 1 March 2024, and has no separators.
    // `suffix` is for the "-2" and "-3" that tell files of the same second apart.
    std::string asideFile(const char* suffix = "") const
    {
        return dataFile() + ".unreadable-20240301T100000Z" + suffix;
    }
};

TEST_F(DataStoreFileSafetyTest, AnUnreadableFileIsKeptAsideAndTheHistoryOutlivesARestart)
{
    // The file is valid JSON with one event of a kind the reader does not know. That alone makes
    // the whole file unreadable, so it is moved aside like plain garbage instead of being loaded
    // without the event.
    auto brokenEvent = toJson(bundle({player(1, "Ann")}, {match(10)}));
    brokenEvent["matches"][0]["events"] = nlohmann::json::array(
        {{{"id", id(50).uuidString()}, {"kind", "dartThrown"}, {"roundNumber", 1}, {"summary", "x"},
          {"timestamp", "2024-01-01T20:00:00Z"}}});
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not JSON", "{\"players\": [ {\"id\""},
        {"cut short", encodeBackupBundle(bundle({player(1, "Ann")}, {match(10)})).substr(0, 300)},
        {"one unknown event kind", writeJsonText(brokenEvent)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the name for the file set aside is free each time and needs
        // no suffix.
        TemporaryFolder here;
        const std::string data = here.file("store.json");
        TemporaryFolder::write(data, c.bytes);
        {
            // The block ends this store's life before the folder is looked at and opened again, as
            // a restart would.
            DesktopDataStore store(DesktopDataStore::Location::folder(here.path()), clock, ids, fileSystem);
            EXPECT_EQ(store.players().size(), 2u) << "the store starts as with no file";
            EXPECT_TRUE(store.matches().empty());
            // This save would have replaced the damaged file if it had not been moved away first.
            store.upsertMatch(match(11));
        }
        const std::string aside = data + ".unreadable-20240301T100000Z";
        EXPECT_EQ(TemporaryFolder::read(aside), c.bytes) << "the unreadable file is kept byte for byte";

        DesktopDataStore restarted(DesktopDataStore::Location::folder(here.path()), clock, ids, fileSystem);
        ASSERT_EQ(restarted.matches().size(), 1u) << "the new history was saved and reads back";
        EXPECT_EQ(restarted.matches()[0].id, id(11));
        // Opening a second time must leave the earlier kept file as it is, since the data file now
        // decodes.
        EXPECT_EQ(TemporaryFolder::read(aside), c.bytes);
    }
}

TEST_F(DataStoreFileSafetyTest, AnEarlierUnreadableFileIsNeverReplaced)
{
    // Also where the file system has neither RENAME_NOREPLACE nor hard links (FAT, exFAT).
    for (const bool plainRenameOnly : {false, true}) {
        SCOPED_TRACE(plainRenameOnly ? "plain rename only" : "renameat2");
        // The first round leaves these files behind; with "-3" still there, the second round would
        // have no free name at the place it checks.
        for (const char* suffix : {"", "-2", "-3"}) std::filesystem::remove(asideFile(suffix));
        fileSystem.plainRenameOnly = plainRenameOnly;
        TemporaryFolder::write(asideFile(), "kept from this morning");
        TemporaryFolder::write(asideFile("-2"), "kept from an hour ago");
        TemporaryFolder::write(dataFile(), "garbage");

        const auto store = open();

        EXPECT_EQ(TemporaryFolder::read(asideFile()), "kept from this morning");
        EXPECT_EQ(TemporaryFolder::read(asideFile("-2")), "kept from an hour ago");
        // The plain name and "-2" are taken, so the file goes to the next free suffix.
        EXPECT_EQ(TemporaryFolder::read(asideFile("-3")), "garbage");
        EXPECT_FALSE(store->lastWrite().failed);
        EXPECT_EQ(readDataFile(), contents(*store, clock.now())) << "a fresh data file took its place";
    }
}

TEST_F(DataStoreFileSafetyTest, WithoutRenameNoReplaceOrHardLinksTheFileIsStillMovedAside)
{
    fileSystem.plainRenameOnly = true;
    // JSON cut off after a key, so it cannot decode.
    TemporaryFolder::write(dataFile(), "{\"players\": ");

    const auto store = open();
    store->upsertMatch(match(10));

    EXPECT_EQ(TemporaryFolder::read(asideFile()), "{\"players\": ");
    // The time in the name is written without the colons of the usual ISO form.
    EXPECT_EQ(asideFile().find(':'), std::string::npos) << "no ':' that FAT refuses";
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"store.json", "store.json.unreadable-20240301T100000Z"}));
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
}

// An open or read error says nothing about the bytes: the file may be whole and only held
// for a moment (a lease on a network share) or out of reach this run.
TEST_F(DataStoreFileSafetyTest, ATransientReadErrorIsTriedAgainAndTheFileLoads)
{
    for (const int error : {EINTR, EAGAIN, EWOULDBLOCK}) {
        SCOPED_TRACE(error);
        // Written anew in each round, so that a round does not depend on what the one before left
        // in the folder.
        writeDataFile(bundle({player(1, "Ann")}, {match(10)}));
        fileSystem.readError = error;
        // Three reads fail with the error, so open() has to keep trying past the third for the
        // file to load.
        fileSystem.failingReads = 3;

        const auto store = open();

        EXPECT_EQ(idsOf(store->players()), std::vector<Uuid>{id(1)});
        EXPECT_EQ(idsOf(store->matches()), std::vector<Uuid>{id(10)});
        // Errors that pass leave no trace: the store reports no failure and goes on writing as
        // usual.
        EXPECT_FALSE(store->lastWrite().failed);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"}) << "nothing moved aside";
    }
}

TEST_F(DataStoreFileSafetyTest, AFileThatStaysUnreadableIsLeftAloneAndNothingIsWrittenThisRun)
{
    // EWOULDBLOCK is tried again like a passing error, but the attempts have an end. If it
    // persists, the outcome is the same as for the other errors.
    for (const int error : {EIO, EMFILE, EACCES, EWOULDBLOCK}) {
        SCOPED_TRACE(error);
        // The round before left the reads failing; they have to work while this round's file is
        // prepared.
        fileSystem.readsFail = false;
        writeDataFile(bundle({player(1, "Ann")}, {match(10)}));
        const std::string before = dataFileText();
        fileSystem.readError = error;
        fileSystem.readsFail = true;
        // The counter is not reset between rounds, so each round compares with its own start.
        const int writes = fileSystem.writes;
        {
            // The store is destroyed at the end of this block, before the counter is checked, so a
            // save made on the way out would be noticed.
            const auto store = open();
            EXPECT_EQ(store->players().size(), 2u) << "the store starts as with no file";
            EXPECT_EQ(store->lastWrite(),
                      (DataFileWriteState{.failed = true,
                                          .errorText = "store.json: " + std::error_code(error, std::system_category()).message()}));
            store->upsertMatch(match(11));
            store->saveAll();
            // Merging its own export changes no record, yet the import still throws, because the
            // caller must learn that nothing reached the disk.
            EXPECT_THROW(store->importBackupData(store->exportBackupData()), DataFileSaveError);
            EXPECT_TRUE(store->lastWrite().failed);
        }
        EXPECT_EQ(fileSystem.writes, writes) << "not even at the end";
        EXPECT_EQ(TemporaryFolder::read(dataFile()), before);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
    }
}

TEST_F(DataStoreFileSafetyTest, SomethingThatIsNoRegularFileIsLeftAlone)
{
    // Opening a FIFO for reading normally waits until some process opens it for writing, so a
    // plain blocking open would hang this test.
    ASSERT_EQ(::mkfifo(dataFile().c_str(), 0600), 0);
    const auto store = open();
    store->upsertMatch(match(10));
    EXPECT_TRUE(store->lastWrite().failed);
    EXPECT_EQ(fileSystem.writes, 0);
    // A save ends in a rename over the data file's name, which would have put a regular file in
    // place of the FIFO.
    EXPECT_TRUE(std::filesystem::is_fifo(dataFile()));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
}


TEST_F(DataStoreFileSafetyTest, WhenTheFileCannotBeMovedAsideNothingIsWrittenThisRun)
{
    // Well-formed JSON of the wrong shape: "matches" is a string instead of a list, so it fails in
    // decoding and not in parsing.
    TemporaryFolder::write(dataFile(), "{\"matches\": \"a year of history, damaged\"}");
    const std::string before = dataFileText();
    // With the move refused, this file is the only copy of the damaged data, and any save would
    // destroy it. The store therefore has to stop writing for the whole run.
    fileSystem.movesFail = true;

    const auto store = open();
    EXPECT_EQ(store->players().size(), 2u);
    store->upsertMatch(match(10));
    store->saveAll();
    EXPECT_THROW(store->importBackupData(store->exportBackupData()), DataFileSaveError);

    EXPECT_EQ(fileSystem.writes, 0);
    EXPECT_EQ(dataFileText(), before);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
    EXPECT_TRUE(store->lastWrite().failed) << "and says so";
    // Searches for the system's message inside the text, so the words around it may change.
    EXPECT_NE(store->lastWrite().errorText.find(std::error_code(EACCES, std::system_category()).message()),
              std::string::npos);
}

TEST_F(DataStoreFileSafetyTest, LoadAllKeepsAFileThatTurnedUnreadableAside)
{
    const auto store = open();
    store->upsertMatch(match(10));
    settle();
    // The damage must come after settle(), since a save still under way could write over it.
    TemporaryFolder::write(dataFile(), "damaged");

    store->loadAll();
    // The new contents replace those in memory only after the file has decoded, so the stored
    // match is still there.
    EXPECT_EQ(store->matches().size(), 1u) << "a failed load changes nothing";
    EXPECT_EQ(TemporaryFolder::read(asideFile()), "damaged");

    // Once the damaged file is out of the way saving is allowed again, and the file is rebuilt
    // from memory.
    store->saveAll();
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
}

TEST_F(DataStoreFileSafetyTest, APowerCutBeforeTheRenameLeavesTheOldFileWhole)
{
    const auto store = open();
    store->upsertMatch(match(10));
    const std::string saved = dataFileText();

    fileSystem.powerCutBeforeRename = true;
    store->upsertMatch(match(11));
    // The save runs on another thread. Without this wait the checks below could look before the
    // writer has reached the rename.
    store->waitForWrites(); // the writer thread stopped at the rename
    EXPECT_TRUE(store->lastWrite().failed);
    EXPECT_EQ(dataFileText(), saved);

    fileSystem.powerCutBeforeRename = false;
    // Opens the same folder while the first store still exists. What it loads can only come from
    // the file, so match 11, which never got past the temporary file, is missing.
    const auto restarted = open();
    ASSERT_EQ(restarted->matches().size(), 1u);
    EXPECT_EQ(restarted->matches()[0].id, id(10));
    // This save writes over the temporary file left by the power cut and then renames it, which is
    // why the folder ends with one entry.
    restarted->upsertMatch(match(11));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"}) << "the stale temporary file is gone";
}

TEST_F(DataStoreFileSafetyTest, ARecordTheFileHoldsInAnotherFormIsWrittenAfreshByTheNextSave)
{
    // A fixed seed gives the same matches in each run, so the texts searched for below are there
    // every time.
    SeededRandomSource random(5);
    SequentialUuidGenerator matchIds(2'000'000);
    const auto players = played::clubPlayers(matchIds, at("2023-01-01T12:00:00Z"));
    const auto written = bundle(players,
                                {played::finishedMatch(players, 1, at("2024-01-01T19:00:00Z"), random, matchIds),
                                 played::finishedMatch(players, 1, at("2024-01-02T19:00:00Z"), random, matchIds)});
    const std::string text = encodeBackupBundle(written);
    // Each case changes the first match's text only, in a way that reads as the same match.
    const std::size_t first = text.find("\"matches\": [");
    // Replaces the first place after the start of the match list where `from` occurs, on a copy,
    // so cases do not add up. Starting at `first` keeps equal text in front of the matches, such
    // as a player's id line, untouched. The expectation reports a `from` that no longer occurs in
    // the encoding.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string copy = text;
        const std::size_t at = copy.find(from, first);
        EXPECT_NE(at, std::string::npos) << from;
        return copy.replace(at, from.size(), to);
    };
    const std::string id = written.matches[0].id.uuidString();
    std::string lowerId = id;
    for (char& c : lowerId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Each text is one the reader accepts as the same match although the store would not write it
    // so. For the repeated member, "currentRound": 99 stands before the real value, and the last
    // one counts, so the match reads unchanged.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a UUID in small letters", changed("\"id\": \"" + id, "\"id\": \"" + lowerId)},
        {"a member the reader does not know", changed("{\n      \"coWinnerIds\"", "{\n      \"comment\": 1,\n      \"coWinnerIds\"")},
        {"a repeated member", changed("\"currentRound\"", "\"currentRound\": 99,\n      \"currentRound\"")},
        {"an escape", changed("\"status\": \"finished\"", "\"status\": \"fini\\u0073hed\"")},
        {"null for an absent value", changed("\"turns\"", "\"tournamentId\": null,\n      \"turns\"")},
        {"another layout", changed("\"currentRound\": ", "\"currentRound\":  ")},
        {"members out of order", changed("{\n      \"coWinnerIds\"", "{\n      \"id\": \"" + id + "\",\n      \"coWinnerIds\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder here;
        TemporaryFolder::write(here.file("store.json"), c.bytes);
        DesktopDataStore store(DesktopDataStore::Location::folder(here.path()), clock, ids, fileSystem);
        // Without this the comparison at the end would mean little, since a text that reads as
        // another match should give another file.
        ASSERT_EQ(store.matches(), written.matches) << "the file reads as the matches written";
        // A change that does not touch the matches, so the store has no reason of its own to
        // encode them again. It must still not carry the odd spelling over from the file it
        // loaded.
        store.upsertPlayer(player(9, "Dana"));
        // The file is read directly below, so the save has to be finished first.
        store.waitForWrites();
        EXPECT_EQ(TemporaryFolder::read(here.file("store.json")), encodeBackupBundle(contents(store, clock.now())));
    }
}

TEST_F(DataStoreFileSafetyTest, TheFileEqualsAFreshFullEncodingAfterASeriesOfChanges)
{
    SeededRandomSource random(7);
    SequentialUuidGenerator matchIds(1'000'000);
    const auto players = played::clubPlayers(matchIds, at("2023-01-01T12:00:00Z"));
    // The cup's name holds quotes, a non-ASCII letter and a line break, so escaping is part of the
    // comparison.
    writeDataFile(bundle(players,
                         {played::finishedMatch(players, 2, at("2024-01-01T19:00:00Z"), random, matchIds),
                          played::finishedMatch(players, 1, at("2024-01-02T19:00:00Z"), random, matchIds)},
                         {tournament(20, "Cup \"Ü\" \n2024")}, {group(30, "Mondays")}));
    const auto store = open();
    auto live = played::openMatch(players, 0, clock.now(), random, matchIds);
    // The export time is part of the text, so the last save must have been made at the clock's
    // present time. Any step that moves the clock has to save again before calling this.
    auto expectFileIsFreshEncoding = [&](const char* step) {
        EXPECT_EQ(dataFileText(), encodeBackupBundle(contents(*store, clock.now()))) << step;
    };

    store->upsertMatch(live);
    expectFileIsFreshEncoding("a new match");
    for (int dart = 0; dart < 12; ++dart) {
        clock.advance(std::chrono::seconds(3));
        live = played::openMatch(players, dart + 1, at("2024-03-01T10:00:00Z"), random, matchIds);
        // openMatch builds a new match each time. Giving it the id of the first stored match makes
        // the upsert replace that record instead of adding one, as a dart thrown in a running
        // match would.
        live.id = store->matches()[0].id;
        store->upsertMatch(live);
    }
    // Checked once after the twelve quick updates, so the file must hold the last of them,
    // whichever saves came between.
    expectFileIsFreshEncoding("darts on the open match");
    store->deleteMatch(store->matches()[1].id);
    expectFileIsFreshEncoding("a delete");
    store->upsertTournament(tournament(21, "League"));
    store->upsertPlayer(played::clubPlayers(matchIds, clock.now())[0]);
    expectFileIsFreshEncoding("a tournament and a player");
    // The same records in reverse order: no match has changed, but their texts must change places
    // in the file.
    store->setMatches({store->matches().rbegin(), store->matches().rend()});
    AppSettingsModel settings;
    settings.languageCode = AppLanguageCode::en;
    store->setSettings(settings);
    // The assigned matches and settings are saved together by this one call before the file is
    // compared.
    store->saveAll();
    expectFileIsFreshEncoding("assigned fields");
    auto edited = store->matches();
    // Just one match loses its last event while its id stays the same, so a kept text must not be
    // reused merely because the id is known.
    edited[1].events.pop_back();
    store->setMatches(edited);
    store->saveAll();
    expectFileIsFreshEncoding("an assigned list with one record changed");
    store->importBackupData(encodeBackupBundle(
        bundle({}, {played::finishedMatch(players, 1, at("2024-02-01T19:00:00Z"), random, matchIds)})));
    expectFileIsFreshEncoding("an import");
    // Imported matches are appended, so the last one is the match just imported. It is stored
    // again unchanged.
    store->upsertMatch(store->matches().back());
    store->deletePlayer(players[0].id);
    expectFileIsFreshEncoding("the imported match stored again");
    // With the clock standing still since the last save, an export and the file are the same text,
    // export time included.
    EXPECT_EQ(store->exportBackupData(), dataFileText());
}

// Each way a stored record can change, after every record's text has been kept by a save:
// the next file must still be the fresh encoding of what the store then holds.
TEST_F(DataStoreFileSafetyTest, EveryPathThatChangesARecordReachesTheNextFile)
{
    // Works on a copy, so the stored record changes only when the result is handed back to the
    // store. The `requires` test picks displayName for records that have one, such as players, and
    // name for groups and tournaments.
    const auto renamed = [](auto record, const char* name) {
        if constexpr (requires { record.displayName; }) record.displayName = name;
        else record.name = name;
        return record;
    };
    const auto finished = [](MatchStateSnapshot m) {
        m.status = MatchStatus::finished;
        return m;
    };
    // The cases run in this order on one store, and later ones build on earlier ones. Two matches
    // become three when the first is assigned twice, and the reload case needs that third entry at
    // matches[2]. Moving or removing a case can break those after it.
    const struct {
        const char* name;
        std::function<void(DesktopDataStore&)> change;
    } cases[] = {
        {"a player assigned with a new name",
         [&](auto& s) { s.setPlayers({renamed(s.players()[0], "Zoe"), s.players()[1]}); }},
        {"a group assigned with a new name",
         [&](auto& s) { s.setPlayerGroups({renamed(s.playerGroups()[0], "Tuesdays")}); }},
        {"a tournament assigned with a new name",
         [&](auto& s) { s.setTournaments({renamed(s.tournaments()[0], "Autumn")}); }},
        {"a match assigned twice, the copies differing",
         [&](auto& s) { s.setMatches({s.matches()[0], finished(s.matches()[0]), s.matches()[1]}); }},
        {"the two copies swapped",
         [&](auto& s) { s.setMatches({s.matches()[1], s.matches()[0], s.matches()[2]}); }},
        {"the first copy stored again changed", [&](auto& s) {
             // Two records share this id by now, so the id alone does not tell which kept text
             // belongs to which copy.
             auto m = s.matches()[0];
             m.currentRound += 1;
             s.upsertMatch(m);
         }},
        {"a player stored again with the same id", [&](auto& s) { s.upsertPlayer(renamed(s.players()[1], "Yves")); }},
        {"a tournament stored again with the same id",
         [&](auto& s) { s.upsertTournament(renamed(s.tournaments()[0], "Winter")); }},
        {"reloaded from a file with the same ids and other contents", [&](auto& s) {
             // The changed copy is written to the file behind the store's back and then loaded.
             // All ids match those in memory, so texts kept from before the load would look valid
             // while their contents are outdated.
             auto other = contents(s, at("2024-01-01T00:00:00Z"));
             other.players[0].displayName = "From the file";
             other.matches[2].currentRound = 9;
             other.tournaments[0].name = "From the file";
             other.playerGroups[0].name = "From the file";
             writeDataFile(other);
             s.loadAll();
         }},
        {"new settings", [&](auto& s) {
             auto settings = s.settings();
             settings.defaultX01StartingScore = 301;
             s.setSettings(settings);
         }},
        {"an import of known ids beside new ones", [&](auto& s) {
             // The known match arrives with another status and must not displace the stored one,
             // while player 40 and match 41 are new and have to appear in the file.
             s.importBackupData(
                 encodeBackupBundle(bundle({player(40, "New")}, {finished(s.matches()[0]), match(41)})));
         }},
    };
    writeDataFile(bundle({player(1, "Ann"), player(2, "Ben")}, {match(10), match(11)}, {tournament(20, "Cup")},
                         {group(30, "Mondays")}));
    const auto store = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->saveAll(); // every record's text is kept
        // Gives the second save an export time of its own, so a file left over from the first save
        // cannot pass.
        clock.advance(std::chrono::minutes(1));
        c.change(*store);
        // Covers the cases that only assign a list or the settings; for those that already save by
        // themselves it is one more save at the same clock time.
        store->saveAll();
        EXPECT_EQ(dataFileText(), encodeBackupBundle(contents(*store, clock.now())));
    }
}

TEST_F(DataStoreFileSafetyTest, NoTemporaryFileIsLeftAfterASave)
{
    const auto store = open();
    store->upsertMatch(match(10));
    store->saveAll();
    // Lists the whole folder, so a leftover under any name would show.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
}

} // namespace
} // namespace oxbeam
