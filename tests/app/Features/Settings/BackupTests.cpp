/*
 * Exercises backup export and import through the settings screen, with scripted answers in place
 * of the file dialogs. An export writes the store's records to a chosen path, and an import merges
 * such a file back by id. The tests compare the store's contents, the bytes on disk, the number of
 * saves and the message on the screen. Failures are provoked with damaged files, refused store
 * writes and a limit on file size, to see what is kept in each case.
 */
#include "SettingsFixture.h"

#include "Domain/TournamentEngine.h"
#include "core/Models/TestRecords.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace oxbeam::testing {
namespace {

PlayerProfile namedPlayer(std::uint8_t id, std::string name)
{
    return PlayerProfile{test::testId(id), std::move(name), "#35C681", std::nullopt, false, BotDifficulty::club, Date{}};
}

// Adds the two file actions to the settings window, along with a copy of the store's records that
// can be compared as one value.
class Backup : public SettingsFixture {
protected:
    // What the store holds, to see that a refused import changed nothing.
    struct Contents {
        std::vector<PlayerProfile> players;
        std::vector<PlayerGroupPreset> groups;
        std::vector<MatchStateSnapshot> matches;
        std::vector<TournamentRecord> tournaments;
        AppSettingsModel settings;
        bool operator==(const Contents&) const = default;
    };
    Contents contents() const
    {
        return {store->players(), store->playerGroups(), store->matches(), store->tournaments(), store->settings()};
    }

    // The answer must be in place before the click, because the screen asks the dialog while
    // handling it. It stays set for later clicks.
    void exportTo(const QString& path)
    {
        dialogs->exportAnswer = path;
        click(view().exportButton());
    }
    void importFrom(const QString& path)
    {
        dialogs->importAnswer = path;
        click(view().importButton());
    }
};

TEST_F(Backup, ExportedFileImportsIntoAFreshStoreMergedByIdWithItsSettings)
{
    store->upsertPlayer(namedPlayer(40, "Exported"));
    store->upsertTournament(TournamentEngine::createTournament("Cup", TournamentFormat::roundRobin,
                                                               TournamentSeedingMode::manual, test::testRules(),
                                                               store->players()));
    AppSettingsModel chosen = store->settings();
    chosen.themePreference = AppThemePreference::light;
    chosen.languageCode = AppLanguageCode::tr;
    context->setSettings(chosen);
    settle();

    const QString path = folder.filePath("OxbeamBackup.json");
    exportTo(path);
    EXPECT_EQ(dialogs->exportAsks, 1);
    // The message is in Russian although Turkish has just been chosen.
    EXPECT_EQ(view().statusAlert(), "Экспортировано в OxbeamBackup.json");
    EXPECT_TRUE(view().statusAlertLabel()->isVisible());
    EXPECT_EQ(view().statusAlertLabel()->text(), view().statusAlert());
    // The patterns also match names with a leading dot or an ending after .json, and the Hidden
    // flag is needed for the dotted ones to be listed.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.json*", ".*json*"}, QDir::Files | QDir::Hidden), QStringList{"OxbeamBackup.json"})
        << "no temporary file left beside it";

    // A fresh store knowing one of the players already: that one is not taken twice.
    DesktopDataStore fresh(DesktopDataStore::Location::inMemory());
    std::vector<PlayerProfile> known{namedPlayer(40, "Known here"), namedPlayer(41, "Only here")};
    fresh.setPlayers(known);
    fresh.importBackupData(bytesOf(path).toStdString());
    EXPECT_EQ(fresh.settings(), chosen);
    ASSERT_EQ(fresh.tournaments().size(), 1u);
    EXPECT_EQ(fresh.tournaments().front().id, store->tournaments().front().id);
    EXPECT_EQ(fresh.tournaments().front().matches, store->tournaments().front().matches);
    // Id 40 is on both sides and counts once: if the file holds four players, the result is 2 + 4
    // - 1 = 5.
    EXPECT_EQ(fresh.players().size(), 2u + store->players().size() - 1);
    // Players already in the store come first and keep their own name, even where the backup has
    // another one for the same id.
    EXPECT_EQ(fresh.players()[0].displayName, "Known here");
    EXPECT_EQ(fresh.players()[1].displayName, "Only here");
}

TEST_F(Backup, ImportThroughTheScreenMergesAndMovesThePickers)
{
    // A backup made elsewhere: one of our players again, one new, and other settings.
    DesktopDataStore other(DesktopDataStore::Location::inMemory());
    // The first player has the id of one of ours but a different name, so the import has to choose
    // between the two records.
    std::vector<PlayerProfile> theirs{store->players().front(), namedPlayer(50, "Visitor")};
    theirs[0].displayName = "Renamed there";
    other.setPlayers(theirs);
    AppSettingsModel otherSettings;
    otherSettings.themePreference = AppThemePreference::light;
    otherSettings.languageCode = AppLanguageCode::en;
    other.setSettings(otherSettings);
    const QString path = folder.filePath("other.json");
    ASSERT_TRUE(writeBytes(path, QByteArray::fromStdString(other.exportBackupData())));
    const std::vector<PlayerProfile> before = store->players();

    importFrom(path);
    EXPECT_EQ(view().statusAlert(), "Данные успешно импортированы");
    ASSERT_EQ(store->players().size(), before.size() + 1);
    EXPECT_EQ(store->players().front(), before.front()) << "a known id keeps our record";
    EXPECT_EQ(store->players().back().displayName, "Visitor");
    // Unlike the players, the settings are taken over from the backup.
    EXPECT_EQ(store->settings(), otherSettings);
    // Position 1 is Light in the theme picker and English in the language picker.
    EXPECT_EQ(view().themePicker()->currentIndex(), 1);
    EXPECT_EQ(view().languagePicker()->currentIndex(), 1);
    EXPECT_EQ(context->palette(), AppPalette::light());
    EXPECT_EQ(content->sidebar()->item(0)->text(), "Home");
    // The pickers are moved by the import here, not by a user. If those moves counted as edits,
    // each would add a save of its own.
    EXPECT_EQ(savesWritten(), 1) << "the import's own save, nothing more";
}

TEST_F(Backup, DamagedOrForeignFilesImportNothing)
{
    const QString valid = folder.filePath("valid.json");
    exportTo(valid);
    const QByteArray backup = bytesOf(valid);
    ASSERT_FALSE(backup.isEmpty());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The first two cases are spoiled copies of a real export. The picture contains zero bytes, so
    // its length of 16 is given explicitly; otherwise the array would end at the first of them.
    const Case cases[] = {
        {"cut short", backup.left(backup.size() / 2)},
        {"a damaged byte", QByteArray(backup).replace("\"players\"", "\"players\"\x01")},
        {"another program's JSON", R"({"name": "notes", "version": 3, "items": [1, 2, 3]})"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"empty", QByteArray()},
    };
    // Both the records in memory and the bytes of the data file are kept, since a refused import
    // must leave either one unchanged.
    const Contents before = contents();
    const QByteArray dataBefore = bytesOf(dataFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("broken.json"));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        importFrom(path);
        EXPECT_FALSE(view().statusAlert().isEmpty());
        EXPECT_NE(view().statusAlert(), "Данные успешно импортированы");
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(bytesOf(path), c.bytes) << "the chosen file is only read";
        // The counter is not reset in this test, so zero also shows that the export above caused
        // no save of the store.
        EXPECT_EQ(savesWritten(), 0);
        EXPECT_EQ(bytesOf(dataFile()), dataBefore);
    }

    // A file that cannot be read at all says why.
    importFrom(folder.filePath("missing.json"));
    EXPECT_FALSE(view().statusAlert().isEmpty());
    EXPECT_EQ(contents(), before);
}

TEST_F(Backup, ImportWhoseSaveFailsSaysSoAndKeepsTheMergedRecords)
{
    DesktopDataStore other(DesktopDataStore::Location::inMemory());
    std::vector<PlayerProfile> theirs{namedPlayer(60, "Newcomer")};
    other.setPlayers(theirs);
    const QString path = folder.filePath("other.json");
    ASSERT_TRUE(writeBytes(path, QByteArray::fromStdString(other.exportBackupData())));

    // From here the store's writes fail with ENOSPC. The backup itself was written through QFile,
    // so it is complete and readable.
    files.failWrites = true;
    importFrom(path);
    EXPECT_EQ(view().statusAlert(), QString::fromUtf8(DataFileSaveError().what()));
    // The merge happens in memory and is not rolled back when the save fails, so the new player is
    // still there.
    EXPECT_EQ(store->players().back().displayName, "Newcomer");
}

TEST_F(Backup, FailedExportShowsTheErrorAndLeavesAnEarlierFileWhole)
{
    // Into a folder that does not exist.
    exportTo(folder.filePath("no/such/folder/OxbeamBackup.json"));
    EXPECT_FALSE(view().statusAlert().isEmpty());
    EXPECT_FALSE(view().statusAlert().startsWith("Экспортировано"));
    // The export does not create missing parent folders on the way.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("no")));

    // A write that fails half way (the file size limit, as a full disk would) over an earlier file.
    for (int i = 0; i < 40; ++i) store->upsertPlayer(namedPlayer(static_cast<std::uint8_t>(100 + i), std::string(200, 'x')));
    const QString path = folder.filePath("OxbeamBackup.json");
    const QByteArray earlier = "earlier backup";
    ASSERT_TRUE(writeBytes(path, earlier));
    // The forty names of 200 characters alone take 8000 bytes. The check makes sure that the
    // export is over twice the 4096 bytes allowed below, so the write must run into the limit.
    ASSERT_GT(store->exportBackupData().size(), 8192u);

    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead, which is the case wanted here.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    exportTo(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler apply to the whole process, so both are restored before the checks. The
    // limit goes first, while the signal is still ignored.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(view().statusAlert().isEmpty());
    EXPECT_FALSE(view().statusAlert().startsWith("Экспортировано")) << view().statusAlert().toStdString();
    // An export writing straight over the old file would have destroyed these bytes before it
    // failed.
    EXPECT_EQ(bytesOf(path), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList({"OxbeamBackup*"}, QDir::Files | QDir::Hidden), QStringList{"OxbeamBackup.json"});

    // The same export with room succeeds.
    exportTo(path);
    EXPECT_EQ(view().statusAlert(), "Экспортировано в OxbeamBackup.json");
    EXPECT_EQ(bytesOf(path).size(), static_cast<qsizetype>(store->exportBackupData().size()));
}

TEST_F(Backup, CancelLeavesTheMessageAndLeavingTheSectionClearsIt)
{
    const QString path = folder.filePath("OxbeamBackup.json");
    exportTo(path);
    importFrom(path);
    EXPECT_EQ(view().statusAlert(), "Данные успешно импортированы");

    dialogs->exportAnswer.reset();
    click(view().exportButton());
    // An optional that holds a null path counts as a cancel too, just like the empty optional used
    // for the export.
    dialogs->importAnswer = QString();
    click(view().importButton());
    // One ask comes from the successful run and one from the cancelled one, so the dialogs really
    // were shown again.
    EXPECT_EQ(dialogs->exportAsks, 2);
    EXPECT_EQ(dialogs->importAsks, 2);
    EXPECT_EQ(view().statusAlert(), "Данные успешно импортированы");

    // Events are processed after each switch, so that the screen really leaves the section and
    // comes back instead of seeing only the final state.
    state->setSelectedSection(DesktopSection::home);
    settle();
    state->setSelectedSection(DesktopSection::settings);
    settle();
    EXPECT_TRUE(view().statusAlert().isEmpty());
    EXPECT_FALSE(view().statusAlertLabel()->isVisible());
}

} // namespace
} // namespace oxbeam::testing
