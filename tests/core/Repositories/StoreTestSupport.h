#pragma once

// Records, clock, ids and a file system with failing steps for the data store's tests.

#include "Models/IsoDate.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/PlayerGroupPreset.h"
#include "Models/PlayerProfile.h"
#include "Models/TournamentRecord.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/FileSystem.h"
#include "Repositories/JsonLocalBackupBundle.h"
#include "TemporaryFolder.h"
#include "core/Models/TestRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace oxbeam::storetest {

using oxbeam::testing::TemporaryFolder;

inline Date at(const char* text)
{
    return *isoDateFromString(text);
}

inline Uuid id(std::uint8_t n)
{
    return test::testId(n);
}

inline PlayerProfile player(std::uint8_t n, std::string name)
{
    return PlayerProfile{.id = id(n),
                         .displayName = std::move(name),
                         .colorHex = "#3366FF",
                         .avatarInitials = std::nullopt,
                         .isBot = false,
                         .botDifficulty = BotDifficulty::pro,
                         .createdAt = at("2023-05-01T18:00:00Z")};
}

inline PlayerGroupPreset group(std::uint8_t n, std::string name)
{
    return PlayerGroupPreset{.id = id(n), .name = std::move(name), .playerIds = {id(1), id(2)},
                             .createdAt = at("2023-05-02T18:00:00Z")};
}

inline MatchStateSnapshot match(std::uint8_t n, MatchStatus status = MatchStatus::inProgress,
                                const char* lastUpdatedAt = "2024-01-01T20:00:00Z",
                                const char* finishedAt = nullptr)
{
    auto snapshot = test::testSnapshot({id(1), id(2)});
    snapshot.id = id(n);
    snapshot.status = status;
    snapshot.lastUpdatedAt = at(lastUpdatedAt);
    if (finishedAt) snapshot.finishedAt = at(finishedAt);
    return snapshot;
}

inline TournamentRecord tournament(std::uint8_t n, std::string name)
{
    return TournamentRecord{.id = id(n),
                            .name = std::move(name),
                            .format = TournamentFormat::roundRobin,
                            .seedingMode = TournamentSeedingMode::manual,
                            .rules = test::testRules(),
                            .participantIds = {id(1), id(2)},
                            .matches = {},
                            .winnerId = std::nullopt,
                            .createdAt = at("2024-02-01T19:00:00Z")};
}

// The ids of the records, in their order.
std::vector<Uuid> idsOf(const auto& records)
{
    std::vector<Uuid> list;
    for (const auto& record : records) list.push_back(record.id);
    return list;
}

inline LocalBackupBundle bundle(std::vector<PlayerProfile> players, std::vector<MatchStateSnapshot> matches = {},
                                std::vector<TournamentRecord> tournaments = {},
                                std::vector<PlayerGroupPreset> groups = {}, AppSettingsModel settings = {})
{
    return LocalBackupBundle{.version = 1,
                             .exportedAt = at("2024-02-02T12:00:00Z"),
                             .players = std::move(players),
                             .playerGroups = std::move(groups),
                             .matches = std::move(matches),
                             .tournaments = std::move(tournaments),
                             .settings = settings};
}

// What the store holds, as a bundle, for comparing whole data sets.
inline LocalBackupBundle contents(const DesktopDataStore& store, Date exportedAt)
{
    return LocalBackupBundle{.version = 1,
                             .exportedAt = exportedAt,
                             .players = store.players(),
                             .playerGroups = store.playerGroups(),
                             .matches = store.matches(),
                             .tournaments = store.tournaments(),
                             .settings = store.settings()};
}

struct PowerCut : std::runtime_error {
    PowerCut() : std::runtime_error("power cut") {}
};

// The real file system with steps that can be made to fail, and a count of every call.
class FaultyFileSystem : public FileSystem {
public:
    bool readsFail = false;
    bool writesFail = false;
    bool movesFail = false;
    bool powerCutBeforeRename = false;
    int calls = 0;
    int writes = 0;

    std::optional<std::string> readFile(const std::string& path, bool* missing) override
    {
        ++calls;
        if (readsFail) {
            if (missing) *missing = false;
            return std::nullopt;
        }
        return FileSystem::readFile(path, missing);
    }
    bool writeFileDurably(const std::string& path, std::string_view bytes) override
    {
        ++calls;
        ++writes;
        return !writesFail && FileSystem::writeFileDurably(path, bytes);
    }
    bool replaceFile(const std::string& from, const std::string& to) override
    {
        ++calls;
        if (powerCutBeforeRename) throw PowerCut();
        return FileSystem::replaceFile(from, to);
    }
    bool removeFile(const std::string& path) override
    {
        ++calls;
        return FileSystem::removeFile(path);
    }
    bool exists(const std::string& path) override
    {
        ++calls;
        return FileSystem::exists(path);
    }
    bool createDirectories(const std::string& path, unsigned mode) override
    {
        ++calls;
        return FileSystem::createDirectories(path, mode);
    }
    bool moveWithoutReplacing(const std::string& from, const std::string& to) override
    {
        ++calls;
        return !movesFail && FileSystem::moveWithoutReplacing(from, to);
    }
};

// A temporary data folder, a clock that only moves when told and counting ids.
class StoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    FixedClock clock{at("2024-03-01T10:00:00Z")};
    SequentialUuidGenerator ids{1000};
    FaultyFileSystem fileSystem;

    std::string dataFile() const { return folder.file("store.json"); }
    std::unique_ptr<DesktopDataStore> open()
    {
        return std::make_unique<DesktopDataStore>(DesktopDataStore::Location::folder(folder.path()), clock, ids,
                                                  fileSystem);
    }
    void writeDataFile(const LocalBackupBundle& contents) const
    {
        TemporaryFolder::write(dataFile(), encodeBackupBundle(contents));
    }
    LocalBackupBundle readDataFile() const { return decodeBackupBundle(TemporaryFolder::read(dataFile())); }
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Counts the notifications of one signal.
class Counter {
public:
    explicit Counter(Signal<>& signal) : subscription_(signal.subscribe([this] { ++count; })) {}
    int count = 0;

private:
    Subscription subscription_;
};

} // namespace oxbeam::storetest
