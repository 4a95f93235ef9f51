/*
 * Takes a non-blocking exclusive flock() on a file in the data folder and keeps the descriptor
 * open for as long as the object lives.
 */
#include "AppInstanceLock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace oxbeam {

AppInstanceLock::AppInstanceLock(std::string folder)
    : path_(std::move(folder) + "/" + lockFileName().toStdString())
{
}

AppInstanceLock::~AppInstanceLock()
{
    if (descriptor_ >= 0) ::close(descriptor_); // closing releases the lock
}

AppInstanceLock::Outcome AppInstanceLock::acquire()
{
    // A second open would make a separate lock request, which the first would refuse even within
    // this process.
    if (descriptor_ >= 0) return Outcome::acquired;
    int fd = -1;
    do {
        fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Outcome::unavailable;

    int result = -1;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is read before close(), which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Outcome::heldByAnotherCopy : Outcome::unavailable;
    }

    // For a person looking at the folder: which process holds it. Nothing reads it back.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, so a shorter pid leaves no digits of a longer one behind.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    descriptor_ = fd;
    return Outcome::acquired;
}

} // namespace oxbeam
