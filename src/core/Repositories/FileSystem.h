#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oxbeam {

// The few file operations the store needs. The real one is POSIX; tests derive from it
// and make single steps fail, to show what a crash or a full disk leaves behind.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file, or no value (absent, unreadable). `missing` tells "no file" apart.
    virtual std::optional<std::string> readFile(const std::string& path, bool* missing = nullptr);
    // Creates or truncates `path` (mode 0600), writes all bytes and flushes them to disk.
    // On failure the file is removed, so it is either complete or absent.
    virtual bool writeFileDurably(const std::string& path, std::string_view bytes);
    // rename(2): replaces `to` in one step; then flushes the folder so the rename itself lasts.
    virtual bool replaceFile(const std::string& from, const std::string& to);
    virtual bool removeFile(const std::string& path);
    virtual bool exists(const std::string& path);
    // Creates the folder and any missing parents with the given mode.
    virtual bool createDirectories(const std::string& path, unsigned mode = 0755);
    // Moves `from` to `to` only when nothing is at `to` (never replaces an earlier file).
    virtual bool moveWithoutReplacing(const std::string& from, const std::string& to);

    static FileSystem& posix();
};

} // namespace oxbeam
