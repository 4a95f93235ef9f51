#include "Repositories/FileSystem.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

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

    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("pipe"), &error), std::nullopt);
    EXPECT_EQ(error, std::errc::invalid_argument);

    EXPECT_EQ(FileSystem::posix().readFile(folder.path(), &error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);

    TemporaryFolder::write(folder.file("data"), "bytes");
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("data"), &error), "bytes");
    EXPECT_FALSE(error);
}

TEST(FileSystemTest, MoveWithoutReplacingKeepsAnEarlierFile)
{
    TemporaryFolder folder;
    TemporaryFolder::write(folder.file("a"), "first");
    TemporaryFolder::write(folder.file("b"), "second");
    EXPECT_FALSE(FileSystem::posix().moveWithoutReplacing(folder.file("a"), folder.file("b")));
    EXPECT_EQ(TemporaryFolder::read(folder.file("a")), "first");
    EXPECT_EQ(TemporaryFolder::read(folder.file("b")), "second");

    ASSERT_TRUE(FileSystem::posix().moveWithoutReplacing(folder.file("a"), folder.file("c")));
    EXPECT_FALSE(FileSystem::posix().exists(folder.file("a")));
    EXPECT_EQ(TemporaryFolder::read(folder.file("c")), "first");
}

} // namespace
} // namespace oxbeam
