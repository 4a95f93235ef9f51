#include "Repositories/DataFileWriter.h"

namespace oxbeam {

namespace {

bool writeThrough(FileSystem& fileSystem, const std::string& temporary, const std::string& dataFile,
                  std::string_view bytes)
{
    if (!fileSystem.writeFileDurably(temporary, bytes)) return false;
    if (fileSystem.replaceFile(temporary, dataFile)) return true;
    // A temporary file that could not be renamed is overwritten by the next save anyway;
    // removing it now keeps the folder tidy.
    fileSystem.removeFile(temporary);
    return false;
}

} // namespace

bool writeDataFile(FileSystem& fileSystem, const std::string& dataFile, std::string_view bytes)
{
    return writeThrough(fileSystem, dataFile + ".tmp", dataFile, bytes)
        || writeThrough(fileSystem, dataFile + ".tmp-retry", dataFile, bytes);
}

} // namespace oxbeam
