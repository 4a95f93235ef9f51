#pragma once

#include "Repositories/FileResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace oxbeam {

// The few file operations the store needs. The real one is POSIX; tests derive from it
// and make single steps fail, to show what a crash or a full disk leaves behind. The store
// calls it from its writer thread as well as from the thread that owns the store.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file, or no value. `error` then says why: ENOENT for no file, EISDIR or
    // EINVAL for something that is not a regular file, else the system's error.
    virtual std::optional<std::string> readFile(const std::string& path, std::error_code* error = nullptr);
    // Creates or truncates `path` (mode 0600), writes all bytes and flushes them to disk.
    // On failure the file is removed, so it is either complete or absent.
    virtual FileResult writeFileDurably(const std::string& path, std::string_view bytes);
    // rename(2): replaces `to` in one step; then flushes the folder so the rename itself lasts.
    virtual FileResult replaceFile(const std::string& from, const std::string& to);
    virtual FileResult removeFile(const std::string& path);
    virtual bool exists(const std::string& path);
    // Creates the folder and any missing parents with the given mode.
    virtual bool createDirectories(const std::string& path, unsigned mode = 0755);
    // renameat2(RENAME_NOREPLACE); EINVAL or ENOSYS where the file system cannot do it.
    virtual FileResult renameWithoutReplacing(const std::string& from, const std::string& to);
    // link(2); EPERM, EOPNOTSUPP or ENOSYS where the file system has no hard links (FAT, exFAT).
    virtual FileResult link(const std::string& from, const std::string& to);
    // The file that `path` names once symbolic links at the path itself are followed (the
    // folders above are taken as they are); `path` when it is no link.
    virtual std::string linkTarget(const std::string& path);

    // Moves `from` to `to` only when nothing is at `to` (never replaces an earlier file):
    // renameWithoutReplacing, else link + remove, else, where the file system has neither,
    // a check that `to` is free and a rename. That last way is only sound in a folder where
    // no one else makes names, such as the store's private data folder.
    virtual FileResult moveWithoutReplacing(const std::string& from, const std::string& to);

    static FileSystem& posix();
};

} // namespace oxbeam
