/*
 * Checks export and import of the whole data set as backup text, on stores opened over a real
 * folder and once in memory. An import decodes the full text first, then merges: records with
 * unknown ids are appended, known ids keep the stored record, and the settings are replaced. After
 * that it saves, and a failed save is thrown to the caller while the merged records stay in
 * memory. Text that does not decode throws before anything is changed, announced or written. The
 * clock is moved by hand, so the export time in a file shows which save wrote it.
 */
#include "StoreTestSupport.h"

#include "Models/JsonDecodingError.h"
#include "Models/JsonText.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

using namespace storetest;

class DataStoreBackupTest : public StoreTest {
protected:
    std::shared_ptr<DesktopDataStore> openWith(const LocalBackupBundle& contents)
    {
        writeDataFile(contents);
        return open();
    }
    // Encodes a bundle and lets `edit` change the JSON in between, which makes texts that a bundle
    // cannot express, such as one without its settings. An empty `edit` is skipped, as calling an
    // empty std::function would throw.
    static std::string backupText(const LocalBackupBundle& backup, const std::function<void(nlohmann::json&)>& edit = {})
    {
        auto json = toJson(backup);
        if (edit) edit(json);
        return writeJsonText(json);
    }
};

TEST_F(DataStoreBackupTest, ExportIsTheWholeDataSetNowAndChangesNothing)
{
    const auto stored = bundle({player(1, "Ann")}, {match(10)}, {tournament(20, "Cup")}, {group(30, "Mondays")});
    const auto store = openWith(stored);
    // Two hours pass so that the export has to carry the present time and not the time stored in
    // the file.
    clock.advance(std::chrono::hours(2));
    const std::string before = dataFileText();

    const auto exported = decodeBackupBundle(store->exportBackupData());

    // The export time is the one field that may differ from what was loaded.
    auto expected = stored;
    expected.exportedAt = clock.now();
    EXPECT_EQ(exported, expected);
    EXPECT_EQ(dataFileText(), before);
}

TEST_F(DataStoreBackupTest, ImportAppendsUnknownRecordsKeepsKnownOnesAndTakesTheSettings)
{
    const auto store = openWith(bundle({player(1, "Ann")}, {match(10), match(11)}, {tournament(20, "Cup")},
                                       {group(30, "Mondays")}));
    AppSettingsModel settings;
    settings.themePreference = AppThemePreference::light;
    // The lists mix known ids, new ids and repeats. For matches 12, 10, 12, 13 on top of the
    // stored 10 and 11, the result is 10, 11, 12, 13: the 10 is known, and by the time the second
    // 12 comes up the first one has been added.
    const auto backup = bundle({player(1, "Someone else"), player(2, "Ben"), player(2, "Ben again")},
                               {match(12), match(10, MatchStatus::finished), match(12, MatchStatus::paused), match(13)},
                               {tournament(21, "League"), tournament(20, "Other cup")},
                               {group(31, "Fridays"), group(30, "Renamed")}, settings);
    Counter settingsHeard(store->settingsChanged());
    clock.advance(std::chrono::minutes(5));

    store->importBackupData(backupText(backup));

    EXPECT_EQ(idsOf(store->players()), (std::vector<Uuid>{id(1), id(2)}));
    EXPECT_EQ(store->players()[0].displayName, "Ann") << "a known id keeps the stored record";
    EXPECT_EQ(store->players()[1].displayName, "Ben") << "only the first occurrence is added";
    EXPECT_EQ(idsOf(store->matches()), (std::vector<Uuid>{id(10), id(11), id(12), id(13)}))
        << "imported matches come after the existing ones";
    // The backup's copy of match 10 was finished and its second copy of match 12 paused, so
    // inProgress on both shows that the stored record and the first occurrence won.
    EXPECT_EQ(store->matches()[0].status, MatchStatus::inProgress);
    EXPECT_EQ(store->matches()[2].status, MatchStatus::inProgress);
    EXPECT_EQ(idsOf(store->tournaments()), (std::vector<Uuid>{id(20), id(21)}));
    EXPECT_EQ(store->tournaments()[0].name, "Cup");
    EXPECT_EQ(idsOf(store->playerGroups()), (std::vector<Uuid>{id(30), id(31)}));
    EXPECT_EQ(store->settings(), settings);
    EXPECT_EQ(settingsHeard.count, 1);
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
}

TEST_F(DataStoreBackupTest, ImportingTheStoresOwnExportChangesNothingButStillSaves)
{
    const auto store = openWith(bundle({player(1, "Ann")}, {match(10)}, {tournament(20, "Cup")}, {group(30, "M")}));
    // The second argument fills the export time. A fixed value leaves only the records and
    // settings to compare, whatever the clock says.
    const auto before = contents(*store, {});
    Counter heard[] = {Counter(store->playersChanged()), Counter(store->playerGroupsChanged()),
                       Counter(store->matchesChanged()), Counter(store->tournamentsChanged())};
    // Kept apart from the other counters because the settings are announced only when the import
    // changes them, and here they are equal.
    Counter settingsHeard(store->settingsChanged());
    const std::string backup = store->exportBackupData();
    clock.advance(std::chrono::minutes(5));

    store->importBackupData(backup);

    EXPECT_EQ(contents(*store, {}), before);
    for (const auto& counter : heard) EXPECT_EQ(counter.count, 1) << "every collection is announced";
    EXPECT_EQ(settingsHeard.count, 0);
    // The file carries the time after the clock was moved, so it was written by this import
    // although no record changed.
    EXPECT_EQ(readDataFile().exportedAt, clock.now());
}

TEST_F(DataStoreBackupTest, VersionAndExtraMembersDoNotMatter)
{
    const struct {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
    } cases[] = {
        {"version 0", [](auto& json) { json["version"] = 0; }},
        {"version 2", [](auto& json) { json["version"] = 2; }},
        {"extra member", [](auto& json) { json["comment"] = {{"from", "another tool"}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since a second import into one store would find the ids already
        // known and prove nothing.
        TemporaryFolder here;
        DesktopDataStore store(DesktopDataStore::Location::folder(here.path()), clock, ids, fileSystem);
        store.importBackupData(backupText(bundle({player(1, "Ann")}, {match(10)}), c.edit));
        // The store begins with two players of its own and the import appends, so Ann is the last
        // one.
        EXPECT_EQ(store.players().back().displayName, "Ann");
        EXPECT_EQ(idsOf(store.matches()), std::vector<Uuid>{id(10)});
    }
}

TEST_F(DataStoreBackupTest, ABackupThatDoesNotDecodeChangesNothingAndWritesNothing)
{
    const auto valid = bundle({player(1, "Ann")}, {match(10)});
    // The cases go from text that is no JSON, through a wrong outermost type, to a single bad
    // value deep inside. A path such as matches[0].status names the member and the list position;
    // an empty path means the text as a whole. Status names are matched with their case, so
    // "Finished" is unknown.
    const struct {
        const char* name;
        std::string bytes;
        const char* path; // where the error points
    } cases[] = {
        {"not JSON", "this is not a backup", ""},
        {"empty", "", ""},
        {"an array", "[]", ""},
        {"no playerGroups", backupText(valid, [](auto& json) { json.erase("playerGroups"); }), "playerGroups"},
        {"settings missing", backupText(valid, [](auto& json) { json.erase("settings"); }), "settings"},
        {"unknown status", backupText(valid, [](auto& json) { json["matches"][0]["status"] = "Finished"; }),
         "matches[0].status"},
        {"fractional date",
         backupText(valid, [](auto& json) { json["players"][0]["createdAt"] = "2023-05-01T18:00:00.5Z"; }),
         "players[0].createdAt"},
        {"version as text", backupText(valid, [](auto& json) { json["version"] = "1"; }), "version"},
    };
    const auto store = open();
    const auto before = contents(*store, {});
    const std::string fileBefore = dataFileText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Counter heard(store->playersChanged());
        // The write counter runs on through all cases, so each one compares with the value at its
        // own start.
        const int writes = fileSystem.writes;
        try {
            store->importBackupData(c.bytes);
            // Reached only if the import did not throw. Without it, a wrongly accepted backup
            // could pass the checks on the error unseen.
            ADD_FAILURE() << "imported";
        } catch (const JsonDecodingError& error) {
            EXPECT_EQ(error.path(), c.path) << error.what();
            EXPECT_STRNE(error.what(), "");
        }
        EXPECT_EQ(contents(*store, {}), before);
        EXPECT_EQ(heard.count, 0);
        EXPECT_EQ(fileSystem.writes, writes);
    }
    EXPECT_EQ(dataFileText(), fileBefore);
}

TEST_F(DataStoreBackupTest, AnImportWhoseSaveFailsIsReportedAndKeptForTheNextSave)
{
    const auto store = open();
    fileSystem.writesFail = true;

    // The merge comes before the save, so the exception does not mean that the import was undone.
    EXPECT_THROW(store->importBackupData(backupText(bundle({player(1, "Ann")}, {match(10)}))), DataFileSaveError);
    EXPECT_EQ(idsOf(store->matches()), std::vector<Uuid>{id(10)}) << "the merged records stay in memory";
    EXPECT_EQ(readDataFile().matches.size(), 0u) << "the old file is intact";

    fileSystem.writesFail = false;
    // Any later change saves the whole data set, so storing a tournament also brings the imported
    // match into the file.
    store->upsertTournament(tournament(20, "Cup"));
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
    EXPECT_EQ(readDataFile().matches.size(), 1u);
}

TEST_F(DataStoreBackupTest, AnInMemoryStoreImportsWithoutASaveError)
{
    DesktopDataStore store(DesktopDataStore::Location::inMemory(), clock, ids, fileSystem);
    EXPECT_NO_THROW(store.importBackupData(backupText(bundle({player(1, "Ann")}))));
    // Two players the store begins with, plus Ann.
    EXPECT_EQ(store.players().size(), 3u);
    // An in-memory store never touches the file system, neither on opening nor for the save that
    // ends an import.
    EXPECT_EQ(fileSystem.calls, 0);
}

} // namespace
} // namespace oxbeam
