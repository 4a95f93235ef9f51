#include "Repositories/DataFileWriter.h"

namespace oxbeam {

namespace {

FileResult writeThrough(FileSystem& fileSystem, const std::string& temporary, const std::string& target,
                        std::string_view bytes)
{
    if (FileResult written = fileSystem.writeFileDurably(temporary, bytes); !written) return written;
    FileResult replaced = fileSystem.replaceFile(temporary, target);
    // A temporary file that could not be renamed is overwritten by the next save anyway;
    // removing it now keeps the folder tidy.
    if (!replaced) fileSystem.removeFile(temporary);
    return replaced;
}

} // namespace

FileResult writeDataFile(FileSystem& fileSystem, const std::string& dataFile, std::string_view bytes)
{
    const std::string target = fileSystem.linkTarget(dataFile);
    const std::string retry = target + ".tmp-retry";
    FileResult first = writeThrough(fileSystem, target + ".tmp", target, bytes);
    if (first) {
        // Left by a save cut short in its second attempt; it would hold the disk space for good.
        if (fileSystem.exists(retry)) fileSystem.removeFile(retry);
        return first;
    }
    if (writeThrough(fileSystem, retry, target, bytes)) return {};
    return first;
}

} // namespace oxbeam
