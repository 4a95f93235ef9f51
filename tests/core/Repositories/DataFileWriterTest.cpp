/*
 * Drives writeDataFile against real temporary folders, with either the POSIX file system or one
 * that fails on request. The function writes the bytes to a temporary file beside the data file
 * and then renames it over the old one, trying a second time if a step fails. The tests hold it to
 * one promise: afterwards the data file has either the old contents or the new ones in full. They
 * also check that a reported failure leaves no temporary file behind and names the reason of the
 * first attempt.
 */
#include "Repositories/DataFileWriter.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace oxbeam {
namespace {

using testing::TemporaryFolder;

// An exception stands in for the power cut because it leaves writeDataFile at once, so no later
// step of it, such as a second attempt, gets to run.
struct Crash : std::runtime_error {
    Crash() : std::runtime_error("power cut") {}
};

// Fails chosen steps, or "loses power" (throws) at one, to show what stays on disk.
class FaultyFileSystem : public FileSystem {
public:
    // Both counters run down by one per failed call, so a value of 1 fails the first attempt only
    // and 2 fails the second attempt as well.
    int failWrites = 0;      // how many durable writes fail before they work again
    int failReplaces = 0;
    bool crashBeforeReplace = false;
    int writes = 0;

    FileResult writeFileDurably(const std::string& path, std::string_view bytes) override
    {
        // Counted before the failure check, so failed attempts are included.
        ++writes;
        if (failWrites > 0) {
            --failWrites;
            return FileResult::failure(ENOSPC);
        }
        return FileSystem::writeFileDurably(path, bytes);
    }
    FileResult replaceFile(const std::string& from, const std::string& to) override
    {
        // Thrown before the real rename, when the temporary file is already written and the data
        // file is still untouched.
        if (crashBeforeReplace) throw Crash();
        if (failReplaces > 0) {
            --failReplaces;
            return FileResult::failure(EBUSY);
        }
        return FileSystem::replaceFile(from, to);
    }
};

TEST(DataFileWriterTest, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    const auto data = folder.file("store.json");
    TemporaryFolder::write(data, "old");
    ASSERT_TRUE(writeDataFile(FileSystem::posix(), data, "new contents"));
    EXPECT_EQ(TemporaryFolder::read(data), "new contents");
    // A count of one entry proves that the temporary file is gone without the test knowing its
    // name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // The mask drops everything but the permission bits, which must be exactly 0600: the owner
    // alone may read and write.
    EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(DataFileWriterTest, CreatesTheFileWhenAbsent)
{
    TemporaryFolder folder;
    const auto data = folder.file("store.json");
    ASSERT_TRUE(writeDataFile(FileSystem::posix(), data, "{}"));
    EXPECT_EQ(TemporaryFolder::read(data), "{}");
}

TEST(DataFileWriterTest, CrashBeforeTheRenameLeavesTheOldFileWhole)
{
    TemporaryFolder folder;
    const auto data = folder.file("store.json");
    TemporaryFolder::write(data, "old history");
    FaultyFileSystem fileSystem;
    fileSystem.crashBeforeReplace = true;
    // The crash is not caught and turned into a FileResult; it passes through to the caller.
    EXPECT_THROW(writeDataFile(fileSystem, data, "new"), Crash);
    EXPECT_EQ(TemporaryFolder::read(data), "old history");

    // The next run's save overwrites the stale temporary file and lands.
    ASSERT_TRUE(writeDataFile(FileSystem::posix(), data, "after restart"));
    EXPECT_EQ(TemporaryFolder::read(data), "after restart");
    EXPECT_FALSE(std::filesystem::exists(data + ".tmp"));
}

TEST(DataFileWriterTest, FallsBackOnceAndReportsWhetherTheBytesLanded)
{
    // Two attempts are made in all. With {1, 0} the first write fails and the second write and
    // rename succeed, so the bytes land; with {0, 2} both writes succeed but both renames fail, so
    // the old file stays.
    struct Case {
        int failWrites;
        int failReplaces;
        bool landed;
    } cases[] = {
        {1, 0, true},  // the first temporary file could not be written
        {0, 1, true},  // the first rename failed
        {2, 0, false}, // the disk is full
        {0, 2, false},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        const auto data = folder.file("store.json");
        TemporaryFolder::write(data, "old");
        FaultyFileSystem fileSystem;
        fileSystem.failWrites = c.failWrites;
        fileSystem.failReplaces = c.failReplaces;
        EXPECT_EQ(static_cast<bool>(writeDataFile(fileSystem, data, "new")), c.landed);
        EXPECT_EQ(TemporaryFolder::read(data), c.landed ? "new" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
            << "no partial file is left beside the data file";
    }
}

TEST(DataFileWriterTest, FailsCleanlyInAFolderThatIsGone)
{
    TemporaryFolder folder;
    EXPECT_FALSE(writeDataFile(FileSystem::posix(), folder.file("missing/store.json"), "x"));
}


TEST(DataFileWriterTest, AFailureCarriesTheSystemsReasonOfTheFirstAttempt)
{
    TemporaryFolder folder;
    const auto data = folder.file("store.json");
    FaultyFileSystem fileSystem;
    // The two attempts fail for different reasons, ENOSPC at the first write and EBUSY at the
    // second attempt's rename, so the code in the result shows which one is reported.
    fileSystem.failWrites = 1;
    fileSystem.failReplaces = 1;
    const FileResult result = writeDataFile(fileSystem, data, "new");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), std::errc::no_space_on_device);
    EXPECT_EQ(result.errorText(), std::error_code(ENOSPC, std::system_category()).message());
}

} // namespace
} // namespace oxbeam
