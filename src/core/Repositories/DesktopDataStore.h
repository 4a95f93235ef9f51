#pragma once

#include "Models/AppSettingsModel.h"
#include "Models/Clock.h"
#include "Models/Date.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerGroupPreset.h"
#include "Models/PlayerProfile.h"
#include "Models/Signal.h"
#include "Models/TournamentRecord.h"
#include "Models/Uuid.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DataFileDocument.h"
#include "Repositories/DataFileWriteState.h"
#include "Repositories/EncodedRecordList.h"
#include "Repositories/FileSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oxbeam {

// importBackupData merged the backup but could not write the data file. The merged records
// stay in the store and the next save writes them.
class DataFileSaveError : public std::runtime_error {
public:
    DataFileSaveError();
};

class DataFileWriterThread;

// The one owner of everything kept between runs: players, player groups, matches,
// tournaments and the settings. Its state changes at once; every mutator then has the whole
// data file rewritten on the store's writer thread, which always writes the latest state
// (changes made while a write runs go into the next one). Destroying the store waits for
// the last write.
//
// Observation: one signal per field. Assigning an equal value is silent; every mutator
// announces its collection, also when nothing in it changed. Handlers run on the caller's
// thread after the change, before the file holds it. lastWrite() tells how the last write
// ended; a change of it found on the writer thread is handed to the owner's thread through
// the OwnerThreadPoster and announced there.
//
// Used from one thread (the UI thread); neither copied nor moved, since readers subscribe to it.
class DesktopDataStore {
public:
    // Runs a task later on the thread that owns the store. Called from the writer thread.
    using OwnerThreadPoster = std::function<void(std::function<void()> task)>;

    // Where the data file lives.
    class Location {
    public:
        // No data file: nothing is read or written.
        static Location inMemory() { return Location(Kind::inMemory, {}); }
        // "Oxbeam" under $XDG_DATA_HOME or ~/.local/share, else a private temporary folder.
        static Location userDataFolder() { return Location(Kind::userDataFolder, {}); }
        // The given folder (created when missing).
        static Location folder(std::string path) { return Location(Kind::folder, std::move(path)); }

    private:
        friend class DesktopDataStore;
        enum class Kind { inMemory, userDataFolder, folder };
        Location(Kind kind, std::string path) : kind_(kind), path_(std::move(path)) {}
        Kind kind_;
        std::string path_;
    };

    // Creates the store: locates and creates the folder, reads the data file, and seeds the
    // two default players (and saves) when it then holds no player. A file read whole that
    // does not decode is first moved aside as "store.json.unreadable-20261231T031923Z" (the
    // UTC time; "-2", "-3", ... after an earlier one). A file that cannot be read (after a
    // short retry of transient errors), or that cannot be moved aside, stays where it is and
    // the store writes nothing during this run, which lastWrite() reports as a failure.
    // Without `post`, a change of lastWrite() shows at the next save or waitForWrites().
    explicit DesktopDataStore(Location location, const Clock& clock = Clock::system(),
                              UuidGenerator& ids = UuidGenerator::system(),
                              FileSystem& fileSystem = FileSystem::posix(), OwnerThreadPoster post = {});
    // Waits for the last write; when that failed, tries once more and waits for that too.
    ~DesktopDataStore();

    DesktopDataStore(const DesktopDataStore&) = delete;
    DesktopDataStore& operator=(const DesktopDataStore&) = delete;

    // The observed fields. Assignment does not save.
    const std::vector<PlayerProfile>& players() const { return players_.items(); }
    const std::vector<PlayerGroupPreset>& playerGroups() const { return playerGroups_.items(); }
    // Newly stored matches come first.
    const std::vector<MatchStateSnapshot>& matches() const { return matches_.items(); }
    // Newly stored tournaments come first.
    const std::vector<TournamentRecord>& tournaments() const { return tournaments_.items(); }
    const AppSettingsModel& settings() const { return settings_; }

    void setPlayers(std::vector<PlayerProfile> players);
    void setPlayerGroups(std::vector<PlayerGroupPreset> playerGroups);
    void setMatches(std::vector<MatchStateSnapshot> matches);
    void setTournaments(std::vector<TournamentRecord> tournaments);
    void setSettings(AppSettingsModel settings);

    Signal<>& playersChanged() { return playersChanged_; }
    Signal<>& playerGroupsChanged() { return playerGroupsChanged_; }
    // Also what the two queries below depend on.
    Signal<>& matchesChanged() { return matchesChanged_; }
    Signal<>& tournamentsChanged() { return tournamentsChanged_; }
    Signal<>& settingsChanged() { return settingsChanged_; }
    Signal<>& lastWriteChanged() { return lastWriteChanged_; }

    // How the last write of the data file ended (failed, and why). A later successful write
    // clears it. Never failed in memory.
    const DataFileWriteState& lastWrite() const { return lastWrite_; }

    // Finished matches, newest first by finishedAt (lastUpdatedAt when that is absent);
    // equal times keep their order in matches().
    std::vector<MatchStateSnapshot> recentFinishedMatches() const;
    // The not finished match with the latest lastUpdatedAt, the first one on equal times.
    std::optional<MatchStateSnapshot> unfinishedMatch() const;

    // Replace the record with the same id in place, else a match or tournament goes to the
    // front and a player to the end. Then save (on the writer thread).
    void upsertMatch(const MatchStateSnapshot& match);
    void upsertPlayer(const PlayerProfile& player);
    void upsertTournament(const TournamentRecord& tournament);

    // Remove every record with the id (nothing cascades), then save, also when none matched.
    // The id is taken by value: one read from the list itself would change as records move up.
    void deleteMatch(Uuid id);
    void deleteTournament(Uuid id);
    void deletePlayer(Uuid id);

    // Has the whole data set written to the data file. A failure shows in lastWrite(), not
    // here: the data stays in memory and the next save tries again.
    void saveAll();
    // Blocks until the data file holds everything saved so far, or the write failed.
    void waitForWrites();
    // Reloads the five fields from the data file; changes nothing when it cannot.
    void loadAll();

    // The whole data set as one backup document, with exportedAt now. Changes nothing.
    std::string exportBackupData() const;
    // Adds the backup's records whose ids are unknown (at the end of each list) and takes its
    // settings, then saves and waits for that write. Throws JsonDecodingError, with the store
    // unchanged, when the bytes are not one complete backup; throws DataFileSaveError, with
    // the records merged, when the data file could not be written.
    void importBackupData(std::string_view bytes);

    // The data file; none in memory (or when no folder could be found at all).
    const std::optional<std::string>& storeFilePath() const { return storeFile_; }

private:
    enum class FileRead { loaded, missing, undecodable, unreadable };

    // Reads and decodes the data file and, on success, assigns the five fields.
    FileRead readStoreFile();
    // Moves an undecodable data file aside; stops all writing when it cannot.
    void keepUnreadableFileAside();
    void seedDefaultPlayers();

    // Writing: the document of the current data set, handed to the writer thread.
    DataFileDocument document(Date exportedAt) const;
    // The number of the document handed over; none when nothing is written (in memory, or
    // writing stopped).
    std::optional<std::uint64_t> requestWrite();
    // Takes the outcome of the writer's last finished write into lastWrite(); on this thread.
    void takeWriterOutcome();
    // Keeps the file at the path from being written over for the rest of the run.
    void suspendWriting(std::string reason);
    void setLastWrite(DataFileWriteState state);

    const Clock& clock_;
    UuidGenerator& ids_;
    FileSystem& fileSystem_;
    std::optional<std::string> storeFile_;
    // Set when the data file could not be read, or not moved aside: writing would destroy it.
    bool writingSuspended_ = false;
    const OwnerThreadPoster post_;
    DataFileWriteState lastWrite_;
    // The writer's last outcome already taken into lastWrite_.
    std::uint64_t takenOutcome_ = 0;

    EncodedRecordList<PlayerProfile> players_;
    EncodedRecordList<PlayerGroupPreset> playerGroups_;
    EncodedRecordList<MatchStateSnapshot> matches_;
    EncodedRecordList<TournamentRecord> tournaments_;
    AppSettingsModel settings_;

    Signal<> playersChanged_;
    Signal<> playerGroupsChanged_;
    Signal<> matchesChanged_;
    Signal<> tournamentsChanged_;
    Signal<> settingsChanged_;
    Signal<> lastWriteChanged_;

    // Tasks posted to the owner's thread hold this weakly: they do nothing once the store is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // Last, so it stops before anything it calls back into goes.
    std::unique_ptr<DataFileWriterThread> writer_;
};

} // namespace oxbeam
