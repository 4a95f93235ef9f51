#pragma once

#include "Repositories/FileSystem.h"

#include <string>
#include <string_view>

namespace oxbeam {

// Replaces the data file in one step: the bytes go to "<file>.tmp", are flushed to disk and
// renamed over the file, so a crash at any moment leaves the old or the new complete file.
// When that fails, the same is tried once through a second temporary name. Returns whether
// the file now holds the bytes; nothing is left half written either way.
bool writeDataFile(FileSystem& fileSystem, const std::string& dataFile, std::string_view bytes);

} // namespace oxbeam
