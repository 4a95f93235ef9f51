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
    bool missing = false;
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("absent"), &missing), std::nullopt);
    EXPECT_TRUE(missing);

    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("pipe"), &missing), std::nullopt);
    EXPECT_FALSE(missing);

    EXPECT_EQ(FileSystem::posix().readFile(folder.path(), &missing), std::nullopt);
    EXPECT_FALSE(missing);

    TemporaryFolder::write(folder.file("data"), "bytes");
    EXPECT_EQ(FileSystem::posix().readFile(folder.file("data"), &missing), "bytes");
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
