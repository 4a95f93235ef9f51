/*
 * Exercises the POSIX file system on real files in a temporary folder: the error code a read
 * reports, moves that must not overwrite, and the resolving of symbolic links. A subclass makes
 * two overridable steps fail, so that the same moveWithoutReplacing call has to manage without
 * them. Every test creates its own folder, so none depends on what another left behind.
 */
#include "Repositories/FileSystem.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace oxbeam {
namespace {

using testing::TemporaryFolder;

TEST(FileSystemTest, ReadTellsMissingFromUnreadableAndNeverBlocksOnAPipe)
{
    TemporaryFolder folder;
    std::error_code error;
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("absent"), &error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    // Opening a FIFO for reading normally blocks until a writer comes. None ever does here, so a
    // read that waits would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("pipe"), &error), std::nullopt);
    EXPECT_EQ(error, std::errc::invalid_argument);

    EXPECT_EQ(FileSystem::posix().readFile(folder.path(), &error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);

    TemporaryFolder::write(folder.file("data"), "bytes");
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("data"), &error), "bytes");
    // The code still holds is_a_directory from the read before, so this passes only when a
    // successful read clears it.
    EXPECT_FALSE(error);
}

TEST(FileSystemTest, MoveWithoutReplacingKeepsAnEarlierFile)
{
    TemporaryFolder folder;
    TemporaryFolder::write(folder.file("a"), "first");
    TemporaryFolder::write(folder.file("b"), "second");
    EXPECT_FALSE(FileSystem::posix().moveWithoutReplacing(folder.file("a"), folder.file("b")));
    // A refused move must leave the source as well as the target, or the only copy of "first"
    // would be lost.
    EXPECT_EQ(TemporaryFolder::read(folder.file("a")), "first");
    EXPECT_EQ(TemporaryFolder::read(folder.file("b")), "second");

    ASSERT_TRUE(FileSystem::posix().moveWithoutReplacing(folder.file("a"), folder.file("c")));
    EXPECT_FALSE(FileSystem::posix().exists(folder.file("a")));
    EXPECT_EQ(TemporaryFolder::read(folder.file("c")), "first");
}


// A file system with neither renameat2(RENAME_NOREPLACE) nor hard links (FAT, exFAT).
class PlainRenameOnly : public FileSystem {
public:
    // EINVAL is what renameat2 reports when the file system does not support the flag.
    FileResult renameWithoutReplacing(const std::string&, const std::string&) override
    {
        return FileResult::failure(EINVAL);
    }
    FileResult link(const std::string&, const std::string&) override { return FileResult::failure(EPERM); }
};

TEST(FileSystemTest, WithoutRenameNoReplaceOrLinksAMoveStillNeverReplaces)
{
    TemporaryFolder folder;
    PlainRenameOnly fileSystem;
    TemporaryFolder::write(folder.file("a"), "first");
    TemporaryFolder::write(folder.file("b"), "second");
    const FileResult refused = fileSystem.moveWithoutReplacing(folder.file("a"), folder.file("b"));
    // The caller must learn that the target is taken, not see the EINVAL or EPERM of the steps
    // that failed on the way.
    EXPECT_EQ(refused.error(), std::errc::file_exists);
    EXPECT_EQ(TemporaryFolder::read(folder.file("b")), "second");

    ASSERT_TRUE(fileSystem.moveWithoutReplacing(folder.file("a"), folder.file("c")));
    EXPECT_FALSE(fileSystem.exists(folder.file("a")));
    EXPECT_EQ(TemporaryFolder::read(folder.file("c")), "first");
}

TEST(FileSystemTest, LinkTargetFollowsLinksAtThePathOnly)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.file("real"));
    TemporaryFolder::write(folder.file("real/data.json"), "x");
    // A relative target counts from the folder of the link, not from the working directory of the
    // test. "chain" then needs two hops: to "relative", then to real/data.json.
    std::filesystem::create_symlink("real/data.json", folder.file("relative"));
    std::filesystem::create_symlink(folder.file("relative"), folder.file("chain"));
    std::filesystem::create_symlink("missing.json", folder.file("dangling"));
    std::filesystem::create_symlink("loop", folder.file("loop"));

    FileSystem& fileSystem = FileSystem::posix();
    EXPECT_EQ(fileSystem.linkTarget(folder.file("real/data.json")), folder.file("real/data.json"));
    EXPECT_EQ(fileSystem.linkTarget(folder.file("relative")), folder.file("real/data.json"));
    EXPECT_EQ(fileSystem.linkTarget(folder.file("chain")), folder.file("real/data.json"));
    EXPECT_EQ(fileSystem.linkTarget(folder.file("dangling")), folder.file("missing.json")) << "a new file goes there";
    EXPECT_EQ(fileSystem.linkTarget(folder.file("absent")), folder.file("absent"));
    EXPECT_EQ(fileSystem.linkTarget(folder.file("loop")), folder.file("loop")) << "gives up like the kernel";
}

} // namespace
} // namespace oxbeam
