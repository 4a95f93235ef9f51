/*
 * Picks the data folder by trying the environment's candidates in a fixed order and taking the
 * first usable one. Only the temporary fallback is created and checked on disk here; the other
 * paths are put together from the variables alone.
 */
#include "Repositories/DataFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace oxbeam {

namespace {

std::optional<std::string> absolute(const std::optional<std::string>& value)
{
    // Relative values are invalid by the XDG rules and would depend on the working folder.
    if (!value || value->empty() || value->front() != '/') return std::nullopt;
    return value;
}

std::optional<std::string> privateTemporaryFolder(const DataFolder::Environment& environment,
                                                  FileSystem& fileSystem)
{
    const std::string base = absolute(environment("TMPDIR")).value_or("/tmp");
    const std::string folder = base + "/oxbeam-" + std::to_string(::getuid());
    // The result is not looked at, because the lstat below decides for a new and an existing
    // folder alike.
    fileSystem.createDirectories(folder, 0700);
    struct stat info {};
    // Unlike stat, lstat describes a link itself, so a link to a directory fails the directory
    // test.
    if (::lstat(folder.c_str(), &info) != 0) return std::nullopt;
    // Someone else may have made it first to read or plant our data.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        return std::nullopt;
    }
    return folder;
}

} // namespace

std::optional<std::string> DataFolder::locate(const Environment& environment, FileSystem& fileSystem)
{
    if (auto xdg = absolute(environment("XDG_DATA_HOME"))) return *xdg + "/Oxbeam";
    if (auto home = absolute(environment("HOME"))) return *home + "/.local/share/Oxbeam";
    if (auto temporary = privateTemporaryFolder(environment, fileSystem)) return *temporary + "/Oxbeam";
    return std::nullopt;
}

std::optional<std::string> DataFolder::locate()
{
    return locate(processEnvironment(), FileSystem::posix());
}

DataFolder::Environment DataFolder::processEnvironment()
{
    return [](const std::string& name) -> std::optional<std::string> {
        // A variable set to nothing comes back as an empty string, which absolute() turns down
        // like an unset one.
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        return std::nullopt;
    };
}

} // namespace oxbeam
