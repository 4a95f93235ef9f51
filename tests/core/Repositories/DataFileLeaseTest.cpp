// A data file held by a write lease, as network shares and sync tools take them: opening it
// without blocking fails with EWOULDBLOCK until the holder lets go. Real leases, held by a
// child process.

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oxbeam {
namespace {

using namespace storetest;

// Holds a write lease on a file in a child process, until released or for a while.
class WriteLease {
public:
    WriteLease(const std::string& path, int releaseAfterMs) : timed_(releaseAfterMs > 0)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            std::signal(SIGIO, SIG_IGN); // the lease-break notice
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char held = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
            [[maybe_unused]] auto written = ::write(ready[1], &held, 1);
            if (releaseAfterMs > 0) {
                ::usleep(static_cast<useconds_t>(releaseAfterMs) * 1000);
            } else {
                char go = 0;
                [[maybe_unused]] auto got = ::read(release[0], &go, 1);
            }
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd_ = release[1];
        char held = 'n';
        held_ = child_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~WriteLease()
    {
        letGo();
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    bool held() const { return held_; }
    void letGo()
    {
        if (releaseFd_ < 0) return;
        // A timed child reads nothing; writing to it could end this process with SIGPIPE.
        if (!timed_) [[maybe_unused]] auto written = ::write(releaseFd_, "g", 1);
        ::close(releaseFd_);
        releaseFd_ = -1;
    }

private:
    bool timed_;
    pid_t child_ = -1;
    int releaseFd_ = -1;
    bool held_ = false;
};

class DataFileLeaseTest : public StoreTest {};

TEST_F(DataFileLeaseTest, AFileLeasedForAMomentLoadsOnceTheLeaseEnds)
{
    writeDataFile(bundle({player(1, "Ann")}, {match(10)}));
    WriteLease lease(dataFile(), 100);
    if (!lease.held()) GTEST_SKIP() << "no file leases here";

    const auto store = open();

    EXPECT_EQ(idsOf(store->players()), std::vector<Uuid>{id(1)});
    EXPECT_EQ(idsOf(store->matches()), std::vector<Uuid>{id(10)});
    EXPECT_FALSE(store->lastWrite().failed);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
}

TEST_F(DataFileLeaseTest, AFileThatStaysLeasedIsLeftAsItIsAndNotWrittenOver)
{
    writeDataFile(bundle({player(1, "Ann")}, {match(10)}));
    const std::string before = dataFileText();
    WriteLease lease(dataFile(), 0);
    if (!lease.held()) GTEST_SKIP() << "no file leases here";
    {
        const auto store = open();
        EXPECT_EQ(store->players().size(), 2u);
        EXPECT_TRUE(store->lastWrite().failed);
        EXPECT_EQ(store->lastWrite().errorText,
                  "store.json: " + std::error_code(EWOULDBLOCK, std::system_category()).message());
        store->upsertMatch(match(11));
        lease.letGo();
        store->saveAll();
    }
    EXPECT_EQ(fileSystem.writes, 0);
    EXPECT_EQ(TemporaryFolder::read(dataFile()), before);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.json"});
}

} // namespace
} // namespace oxbeam
