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
#include "Repositories/EncodedRecordList.h"
#include "Repositories/FileSystem.h"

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

// The one owner of everything kept between runs: players, player groups, matches,
// tournaments and the settings. Every mutator rewrites the whole data file before it returns.
//
// Observation: one signal per field. Assigning an equal value is silent; every mutator
// announces its collection, also when nothing in it changed. Handlers run after the change
// and its save, so they see the new state and the file holds it.
//
// Single-threaded (the UI thread); neither copied nor moved, since readers subscribe to it.
class DesktopDataStore {
public:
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
    // two default players (and saves) when it then holds no player. A file that exists but
    // cannot be read or decoded is first moved aside as "store.json.unreadable-<UTC time>";
    // when even that fails the store does not write during this run, so nothing is lost.
    explicit DesktopDataStore(Location location, const Clock& clock = Clock::system(),
                              UuidGenerator& ids = UuidGenerator::system(),
                              FileSystem& fileSystem = FileSystem::posix());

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

    // Finished matches, newest first by finishedAt (lastUpdatedAt when that is absent);
    // equal times keep their order in matches().
    std::vector<MatchStateSnapshot> recentFinishedMatches() const;
    // The not finished match with the latest lastUpdatedAt, the first one on equal times.
    std::optional<MatchStateSnapshot> unfinishedMatch() const;

    // Replace the record with the same id in place, else a match or tournament goes to the
    // front and a player to the end. Then save.
    void upsertMatch(const MatchStateSnapshot& match);
    void upsertPlayer(const PlayerProfile& player);
    void upsertTournament(const TournamentRecord& tournament);

    // Remove every record with the id (nothing cascades), then save, also when none matched.
    // The id is taken by value: one read from the list itself would change as records move up.
    void deleteMatch(Uuid id);
    void deleteTournament(Uuid id);
    void deletePlayer(Uuid id);

    // Writes the whole data set to the data file. Failures are not reported: the data stays in
    // memory and the next save tries again.
    void saveAll();
    // Reloads the five fields from the data file; changes nothing when it cannot.
    void loadAll();

    // The whole data set as one backup document, with exportedAt now. Changes nothing.
    std::string exportBackupData() const;
    // Adds the backup's records whose ids are unknown (at the end of each list) and takes its
    // settings, then saves. Throws JsonDecodingError, with the store unchanged, when the bytes
    // are not one complete backup; throws DataFileSaveError, with the records merged, when the
    // data file could not be written.
    void importBackupData(std::string_view bytes);

    // The data file; none in memory (or when no folder could be found at all).
    const std::optional<std::string>& storeFilePath() const { return storeFile_; }

private:
    enum class FileRead { loaded, missing, failed };

    // Reads and decodes the data file and, on success, assigns the five fields.
    FileRead readStoreFile();
    // Moves an unreadable data file aside; stops all writing when it cannot.
    void keepUnreadableFileAside();
    // Whether the data file now holds the data set (true with no file to write).
    bool save();
    std::string documentText(Date exportedAt) const;
    void seedDefaultPlayers();

    const Clock& clock_;
    UuidGenerator& ids_;
    FileSystem& fileSystem_;
    std::optional<std::string> storeFile_;
    // Set when an unreadable data file could not be moved aside: writing would destroy it.
    bool writingSuspended_ = false;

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
};

} // namespace oxbeam
