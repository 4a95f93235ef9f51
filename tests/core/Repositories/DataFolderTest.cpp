/*
 * Checks how DataFolder::locate picks the folder for the data, with the environment passed in as a
 * function so that no test depends on the variables of the real process. XDG_DATA_HOME is tried
 * first, then HOME, and without either a folder under TMPDIR that carries the user's id. That last
 * place may be shared with other users, so it is accepted only as a real directory with owner-only
 * access; otherwise the answer is nullopt.
 */
#include "Repositories/DataFolder.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace oxbeam {
namespace {

using testing::TemporaryFolder;

// The map is captured by value, so the returned function stays valid after the argument is gone.
// An unset name gives nullopt, which differs from a variable set to an empty string.
DataFolder::Environment environmentOf(std::map<std::string, std::string> values)
{
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DataFolderTest, FollowsXdgThenHome)
{
    // An empty or relative XDG_DATA_HOME counts as unset and the choice falls to HOME.
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/Oxbeam"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/Oxbeam"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/Oxbeam"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/Oxbeam"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::locate(environmentOf(c.environment), FileSystem::posix()), c.expected);
    }
}

TEST(DataFolderTest, WithoutHomeUsesAPrivateTemporaryFolder)
{
    TemporaryFolder temporary;
    const auto folder = DataFolder::locate(environmentOf({{"TMPDIR", temporary.path()}}), FileSystem::posix());
    const std::string own = temporary.path() + "/oxbeam-" + std::to_string(::getuid());
    ASSERT_EQ(folder, own + "/Oxbeam");
    struct stat info {};
    ASSERT_EQ(::stat(own.c_str(), &info), 0);
    // The mask keeps the permission bits of st_mode, which also holds the file type.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DataFolderTest, RefusesATemporaryFolderOthersCanReach)
{
    TemporaryFolder temporary;
    const std::string own = temporary.path() + "/oxbeam-" + std::to_string(::getuid());
    // The umask takes bits away from mkdir's mode (022 turns 0777 into 0755), so the chmod that
    // follows is what really opens the folder to others.
    ASSERT_EQ(::mkdir(own.c_str(), 0777), 0);
    ::chmod(own.c_str(), 0777);
    EXPECT_EQ(DataFolder::locate(environmentOf({{"TMPDIR", temporary.path()}}), FileSystem::posix()),
              std::nullopt);

    ::rmdir(own.c_str());
    // A symbolic link under the expected name is refused too, though it leads to an existing
    // directory.
    ASSERT_EQ(::symlink(temporary.path().c_str(), own.c_str()), 0);
    EXPECT_EQ(DataFolder::locate(environmentOf({{"TMPDIR", temporary.path()}}), FileSystem::posix()),
              std::nullopt);
}

} // namespace
} // namespace oxbeam
