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

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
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

// The real file system with steps that can be made to fail, and a count of every call. The
// store's writer thread calls it too: the switches and counts are atomic, and writes can be
// held at their start until the test lets them go.
class FaultyFileSystem : public FileSystem {
public:
    std::atomic<bool> readsFail = false;
    // Reads that fail before they work again (with readError), for transient errors.
    std::atomic<int> failingReads = 0;
    std::atomic<int> readError = EIO;
    std::atomic<bool> writesFail = false;
    std::atomic<int> writeError = ENOSPC;
    std::atomic<bool> movesFail = false;
    // A file system without renameat2(RENAME_NOREPLACE) and hard links (FAT, exFAT).
    std::atomic<bool> plainRenameOnly = false;
    std::atomic<bool> powerCutBeforeRename = false;
    std::atomic<int> calls = 0;
    std::atomic<int> reads = 0;
    std::atomic<int> writes = 0;

    std::optional<std::string> readFile(const std::string& path, std::error_code* error) override
    {
        ++calls;
        ++reads;
        if (readsFail || failingReads > 0) {
            if (failingReads > 0) --failingReads;
            if (error) *error = std::error_code(readError, std::system_category());
            return std::nullopt;
        }
        return FileSystem::readFile(path, error);
    }
    FileResult writeFileDurably(const std::string& path, std::string_view bytes) override
    {
        ++calls;
        ++writes;
        waitWhileHeld();
        if (writesFail) return FileResult::failure(writeError);
        return FileSystem::writeFileDurably(path, bytes);
    }
    FileResult replaceFile(const std::string& from, const std::string& to) override
    {
        ++calls;
        if (powerCutBeforeRename) throw PowerCut();
        return FileSystem::replaceFile(from, to);
    }
    FileResult removeFile(const std::string& path) override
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
    FileResult renameWithoutReplacing(const std::string& from, const std::string& to) override
    {
        ++calls;
        if (plainRenameOnly) return FileResult::failure(EINVAL);
        return FileSystem::renameWithoutReplacing(from, to);
    }
    FileResult link(const std::string& from, const std::string& to) override
    {
        ++calls;
        if (plainRenameOnly) return FileResult::failure(EPERM);
        return FileSystem::link(from, to);
    }
    FileResult moveWithoutReplacing(const std::string& from, const std::string& to) override
    {
        ++calls;
        if (movesFail) return FileResult::failure(EACCES);
        return FileSystem::moveWithoutReplacing(from, to);
    }

    // Writes stop at their start until release(); waitUntilHeld() returns once one waits there.
    void hold()
    {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex_);
            holding_ = false;
        }
        changed_.notify_all();
    }
    void waitUntilHeld()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_ > 0; });
    }

private:
    void waitWhileHeld()
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !holding_; });
        --waiting_;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    int waiting_ = 0;
};

// Runs what the store posts to its owner's thread when the test drains it, as the event
// loop of the application would.
class OwnerThreadQueue {
public:
    DesktopDataStore::OwnerThreadPoster poster()
    {
        return [this](std::function<void()> task) {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        };
    }
    // Runs every task posted so far; how many.
    int drain()
    {
        std::vector<std::function<void()>> tasks;
        {
            const std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (auto& task : tasks) task();
        return static_cast<int>(tasks.size());
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

// A temporary data folder, a clock that only moves when told and counting ids. The stores it
// opens post to `ownerThread`; what reads or writes the folder first waits for their writes.
class StoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    FixedClock clock{at("2024-03-01T10:00:00Z")};
    SequentialUuidGenerator ids{1000};
    FaultyFileSystem fileSystem;
    OwnerThreadQueue ownerThread;

    std::string dataFile() const { return folder.file("store.json"); }
    std::shared_ptr<DesktopDataStore> open()
    {
        auto store = std::make_shared<DesktopDataStore>(DesktopDataStore::Location::folder(folder.path()), clock, ids,
                                                        fileSystem, ownerThread.poster());
        opened_.push_back(store);
        store->waitForWrites(); // the seeding save, when there was one
        return store;
    }
    // Until the folder holds what every open store has saved.
    void settle()
    {
        for (const auto& weak : opened_) {
            if (const auto store = weak.lock()) store->waitForWrites();
        }
    }
    void writeDataFile(const LocalBackupBundle& contents)
    {
        settle();
        TemporaryFolder::write(dataFile(), encodeBackupBundle(contents));
    }
    std::string dataFileText()
    {
        settle();
        return TemporaryFolder::read(dataFile());
    }
    LocalBackupBundle readDataFile() { return decodeBackupBundle(dataFileText()); }
    std::vector<std::string> folderEntries()
    {
        settle();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::vector<std::weak_ptr<DesktopDataStore>> opened_;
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
