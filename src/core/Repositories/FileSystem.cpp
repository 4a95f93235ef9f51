/*
 * Performs the store's file steps as direct POSIX and Linux calls and turns errno into a
 * FileResult right after the call that failed. Durability is split: writeFileDurably flushes a
 * file's contents, while replaceFile and moveWithoutReplacing flush the folder that holds the new
 * name. moveWithoutReplacing is built from the other virtual methods, so overriding a single step
 * also changes how the whole move ends. The object keeps no state between calls.
 */
#include "Repositories/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oxbeam {

namespace {

// How many links in a row are followed before giving up, as the kernel does (ELOOP).
constexpr int maxLinksFollowed = 40;
constexpr std::size_t readSpareBytes = 64;

// Works on the text alone: "/a/b" gives "/a", "/a" gives "/" and a bare name gives ".".
std::string parentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A new name is stored in the folder, not in the file, so flushing the file alone would not make a
// rename last.
bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool noSuchOperation(const FileResult& result, std::initializer_list<int> errors)
{
    for (const int error : errors) {
        if (result.error().value() == error) return true;
    }
    return false;
}

} // namespace

std::optional<std::string> FileSystem::readFile(const std::string& path, std::error_code* error)
{
    const auto fail = [error](int number) -> std::optional<std::string> {
        if (error) *error = std::error_code(number, std::system_category());
        return std::nullopt;
    };
    if (error) error->clear();
    // O_NONBLOCK: a named pipe planted at the path must not hang the start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, since close may overwrite errno.
        const int number = errno;
        ::close(fd);
        return fail(number);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    std::string bytes;
    // Room for the whole file and for readers that look a little past its end (the JSON reader
    // reads in place when it can), so that reading copies nothing.
    bytes.reserve(static_cast<std::size_t>(info.st_size) + readSpareBytes);
    char buffer[1 << 16];
    // Reads until the end of the file rather than for st_size bytes; the size only guides the
    // reservation, so a file whose length changed after fstat is still read to its end.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int number = errno;
            ::close(fd);
            return fail(number);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

FileResult FileSystem::writeFileDurably(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return FileResult::lastSystemError();
    int failure = 0;
    std::size_t written = 0;
    while (failure == 0 && written < bytes.size()) {
        // One call may take only part of the bytes: if 4 of 10 are written, the next call starts
        // at offset 4 with 6 left. An interrupted call (EINTR) moves nothing and is repeated.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno != EINTR) failure = errno;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    // Some file systems report a failed write only on close, so its error counts too, but an
    // earlier one is kept as the real reason.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) return {};
    ::unlink(path.c_str());
    return FileResult::failure(failure);
}

FileResult FileSystem::replaceFile(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) return FileResult::lastSystemError();
    // The new name is in place; a failed folder flush only weakens durability.
    syncFolder(parentFolder(to));
    return {};
}

FileResult FileSystem::removeFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0) return FileResult::lastSystemError();
    return {};
}

bool FileSystem::exists(const std::string& path)
{
    // lstat looks at the name itself, so a link whose target is gone still counts as taking the
    // name.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileSystem::createDirectories(const std::string& path, unsigned mode)
{
    if (path.empty()) return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::string parent = parentFolder(path);
    // "/" and "." are their own parents, which ends the recursion. Missing parents get 0755; only
    // the last folder gets `mode`, both reduced by the umask.
    if (parent != path && !createDirectories(parent, 0755)) return false;
    // EEXIST is accepted because someone else may have created the name since the first stat; the
    // stat below decides whether it is a folder.
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileResult FileSystem::renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        return FileResult::lastSystemError();
    }
    return {};
}

FileResult FileSystem::link(const std::string& from, const std::string& to)
{
    if (::link(from.c_str(), to.c_str()) != 0) return FileResult::lastSystemError();
    return {};
}

std::string FileSystem::linkTarget(const std::string& path)
{
    std::string current = path;
    for (int followed = 0; followed < maxLinksFollowed; ++followed) {
        struct stat info {};
        // Also ends at a name that does not exist, so a dangling link yields the path of its
        // missing target.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        // readlink cuts a long target without saying so; a completely filled buffer is therefore
        // treated as unusable.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return current;
        std::string next(target, static_cast<std::size_t>(length));
        // A relative target is relative to the folder that holds the link.
        current = next.front() == '/' ? next : parentFolder(current) + "/" + next;
    }
    return current;
}

FileResult FileSystem::moveWithoutReplacing(const std::string& from, const std::string& to)
{
    FileResult moved = renameWithoutReplacing(from, to);
    // Only errors meaning that the operation is unsupported lead to the next way; EEXIST, for one,
    // goes straight back to the caller.
    if (!moved && noSuchOperation(moved, {EINVAL, ENOSYS})) {
        moved = link(from, to);
        if (moved) {
            if (FileResult removed = removeFile(from); !removed) {
                // Both names now stand for the same file, so dropping the new one restores the
                // starting state.
                removeFile(to);
                return removed;
            }
        } else if (noSuchOperation(moved, {EPERM, EOPNOTSUPP, ENOSYS})) {
            // Neither way exists here (FAT, exFAT, some FUSE mounts).
            if (exists(to)) return FileResult::failure(EEXIST);
            // Returns directly, as replaceFile flushes the folder itself.
            return replaceFile(from, to);
        }
    }
    if (!moved) return moved;
    syncFolder(parentFolder(to));
    return {};
}

FileSystem& FileSystem::posix()
{
    static FileSystem fileSystem;
    return fileSystem;
}

} // namespace oxbeam
