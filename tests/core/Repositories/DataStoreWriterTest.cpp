// The store's writer thread: the caller never waits for the disk, the latest state is what
// lands, a failed write is recorded and shown on the owner's thread, and the end of the
// store waits for (and after a failure retries) the last write.

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace oxbeam {
namespace {

using namespace storetest;

class DataStoreWriterTest : public StoreTest {
protected:
    // Runs what the writer thread posted, waiting for at least one task.
    void drainPosted()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // drain() gives back how many tasks it ran, so the loop ends with the first batch that is
        // not empty. Tasks posted later stay queued. A timeout fails the test but only returns
        // from this helper, and the caller goes on.
        while (ownerThread.drain() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "nothing was posted";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static std::string systemText(int error) { return std::error_code(error, std::system_category()).message(); }
};

TEST_F(DataStoreWriterTest, AFailedWriteIsShownWithItsReasonUntilALaterWriteWorks)
{
    const auto store = open();
    const auto owner = std::this_thread::get_id();
    int heard = 0;
    // The subscription comes before the drain below, so the count of 1 further down also proves
    // that the news of the good first save raised no signal.
    const auto subscription = store->lastWriteChanged().subscribe([&] {
        EXPECT_EQ(std::this_thread::get_id(), owner) << "announced on the store's own thread";
        ++heard;
    });
    const std::string before = dataFileText();
    ownerThread.drain(); // the news of the first save

    fileSystem.writesFail = true; // the disk is full
    store->upsertMatch(match(10));
    drainPosted();
    EXPECT_EQ(store->lastWrite(), (DataFileWriteState{.failed = true, .errorText = systemText(ENOSPC)}));
    EXPECT_EQ(heard, 1);

    // Play goes on in memory; another failure is no news.
    store->upsertMatch(match(11));
    // Depending on timing, the two changes end in one failed write or in two.
    store->upsertPlayer(player(3, "Cleo"));
    drainPosted();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(idsOf(store->matches()), (std::vector<Uuid>{id(11), id(10)}));
    EXPECT_EQ(dataFileText(), before) << "the previous file stays whole";
    // Takes what a second failed write may have posted, so that the next drainPosted() is not
    // satisfied by old news.
    ownerThread.drain();

    fileSystem.writesFail = false;
    // Nothing has changed since the failures, so this call alone must bring matches 10 and 11 and
    // Cleo to the file.
    store->saveAll();
    drainPosted();
    // The whole state is compared with a default one, so an error text left over from the failure
    // would show too.
    EXPECT_EQ(store->lastWrite(), DataFileWriteState{});
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(readDataFile(), contents(*store, clock.now())) << "the file holds every change";

    store->upsertMatch(match(12));
    drainPosted();
    EXPECT_EQ(heard, 2) << "a success after a success is no news";
}

TEST_F(DataStoreWriterTest, ChangesDuringAWriteGoIntoOneNextWriteOfTheLatestState)
{
    const auto store = open();
    // Opening has already saved the seeded players, so writes are counted from here.
    const int writesBefore = fileSystem.writes;
    fileSystem.hold();
    store->upsertMatch(match(10));
    // Without this wait the writer might not have started yet, and the changes below could join
    // the first write, giving one write where two are expected.
    fileSystem.waitUntilHeld(); // the write of match 10 is under way and stuck

    // None of these waits for the disk.
    store->upsertMatch(match(11));
    store->upsertTournament(tournament(20, "Cup"));
    // The held write already contains match 10, so only a second write of the newer state can take
    // it out of the file again.
    store->deleteMatch(id(10));
    store->saveAll();
    EXPECT_EQ(fileSystem.writes, writesBefore + 1);

    fileSystem.release();
    store->waitForWrites();
    // One held write for match 10 plus one for everything after it gives two.
    EXPECT_EQ(fileSystem.writes, writesBefore + 2) << "the four changes made one write";
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
}

TEST_F(DataStoreWriterTest, TheEndOfTheStoreWaitsForTheLastWrite)
{
    auto store = open();
    fileSystem.hold();
    store->upsertMatch(match(10));
    fileSystem.waitUntilHeld();
    store->upsertMatch(match(11)); // waits behind the held write
    // Taken now because the store is gone when the file is compared. The test clock does not move
    // in between, so the export date matches as well.
    const auto expected = contents(*store, clock.now());

    std::atomic<bool> released = false;
    // The end of the store blocks this thread, so another one has to release the disk. The pause
    // gives a store that did not wait the time to finish while the flag is still false.
    std::thread disk([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Set before the release: the other way round, the store could end and the flag be checked
        // before it turned true.
        released = true;
        fileSystem.release();
    });
    store.reset();
    // This must not be an ASSERT: returning before the join would destroy a running std::thread,
    // which terminates the program.
    EXPECT_TRUE(released) << "the store went before its writes were done";
    disk.join();

    EXPECT_EQ(readDataFile(), expected);
    const auto restarted = open();
    EXPECT_EQ(idsOf(restarted->matches()), (std::vector<Uuid>{id(11), id(10)}));
}

TEST_F(DataStoreWriterTest, QuittingAfterAFailedWriteTriesOnceMore)
{
    {
        auto store = open();
        fileSystem.writesFail = true;
        store->upsertMatch(match(10));
        store->waitForWrites();
        // No drain is needed here: waitForWrites() is enough for lastWrite() to show the result on
        // this thread.
        ASSERT_TRUE(store->lastWrite().failed);
        fileSystem.writesFail = false; // room on the disk again, and no change since
        const int writes = fileSystem.writes;
        store.reset();
        EXPECT_EQ(fileSystem.writes, writes + 1);
        EXPECT_EQ(idsOf(readDataFile().matches), std::vector<Uuid>{id(10)});
    }
    {
        auto store = open();
        store->upsertMatch(match(11));
        // The write of match 11 must be finished before counting, or it would be taken for one
        // made by quitting.
        store->waitForWrites();
        const int writes = fileSystem.writes;
        store.reset();
        EXPECT_EQ(fileSystem.writes, writes) << "after a good write, quitting writes nothing";
    }
}

TEST_F(DataStoreWriterTest, AnImportWaitsForItsWriteAndReportsAFailureAtOnce)
{
    const auto store = open();
    fileSystem.writesFail = true;
    // A different error from the full disk in the first test, which shows that the text follows
    // the actual error code.
    fileSystem.writeError = EDQUOT;
    EXPECT_THROW(store->importBackupData(encodeBackupBundle(bundle({player(1, "Ann")}))), DataFileSaveError);
    EXPECT_EQ(store->lastWrite(), (DataFileWriteState{.failed = true, .errorText = systemText(EDQUOT)}));

    fileSystem.writesFail = false;
    EXPECT_NO_THROW(store->importBackupData(encodeBackupBundle(bundle({player(2, "Ben")}))));
    EXPECT_FALSE(store->lastWrite().failed);
    // Read with no wait or drain in between, and compared as text, not just as decoded records.
    EXPECT_EQ(dataFileText(), encodeBackupBundle(contents(*store, clock.now())))
        << "the import's write is done when it returns";
}

TEST_F(DataStoreWriterTest, TheNextGoodWriteRemovesALeftoverSecondTemporaryFile)
{
    TemporaryFolder::write(dataFile() + ".tmp-retry", std::string(4096, 'x'));
    const auto store = open();
    store->upsertMatch(match(10));
    // The list names the whole folder, so both the leftover and the writer's own temporary file
    // must be gone.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
}

TEST_F(DataStoreWriterTest, AWriteThatStopsHalfwayKeepsTheOldFileAndReportsAFailure)
{
    const auto store = open();
    const std::string before = dataFileText();
    fileSystem.powerCutBeforeRename = true; // throws inside the writer thread
    store->upsertMatch(match(10));
    store->waitForWrites();
    // An exception leaving the writer thread's function would end the process, so reaching this
    // line shows it was turned into a recorded failure.
    EXPECT_TRUE(store->lastWrite().failed);
    EXPECT_FALSE(store->lastWrite().errorText.empty());
    EXPECT_EQ(dataFileText(), before);

    fileSystem.powerCutBeforeRename = false;
    store->saveAll();
    store->waitForWrites();
    EXPECT_FALSE(store->lastWrite().failed);
    EXPECT_EQ(readDataFile(), contents(*store, clock.now()));
}

// A data file kept in a synced folder through a link: the link stays and its target gets
// every change.
TEST_F(DataStoreWriterTest, ASymbolicLinkAtTheDataFileIsWrittenThrough)
{
    TemporaryFolder synced;
    // A relative link is resolved from the folder that holds the link, so this target lies below
    // the data folder, while the absolute one lies outside it.
    std::filesystem::create_directory(folder.file("elsewhere"));
    const struct {
        const char* name;
        std::string target;   // where the bytes live
        std::string linkText; // what the link says
    } cases[] = {
        {"absolute", synced.file("oxbeam.json"), synced.file("oxbeam.json")},
        {"relative", folder.file("elsewhere/oxbeam.json"), "elsewhere/oxbeam.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself, not its target. In the first round there is nothing to remove,
        // which is no error.
        std::filesystem::remove(dataFile());
        TemporaryFolder::write(c.target, encodeBackupBundle(bundle({player(1, "Ann")})));
        std::filesystem::create_symlink(c.linkText, dataFile());
        {
            // The inner scope ends the store before the folder is listed, so no write can still be
            // running then.
            const auto store = open();
            EXPECT_EQ(idsOf(store->players()), std::vector<Uuid>{id(1)}) << "read through the link";
            store->upsertMatch(match(10));
            store->waitForWrites();
            EXPECT_FALSE(store->lastWrite().failed);
            EXPECT_TRUE(std::filesystem::is_symlink(dataFile())) << "the link stays";
            EXPECT_EQ(std::filesystem::read_symlink(dataFile()), c.linkText);
            // Reads the target by its own path, which would expose a write that had replaced the
            // link with a plain file.
            EXPECT_EQ(decodeBackupBundle(TemporaryFolder::read(c.target)), contents(*store, clock.now()));
        }
        const auto beside = std::filesystem::path(c.target).parent_path();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(beside), {}), 1) << "no temporary file left";
        std::filesystem::remove(c.target);
    }
}

} // namespace
} // namespace oxbeam
