#pragma once

#include "Repositories/FileResult.h"
#include "Repositories/FileSystem.h"

#include <string>
#include <string_view>

namespace oxbeam {

// Replaces the data file in one step: the bytes go to "<file>.tmp", are flushed to disk and
// renamed over the file, so a crash at any moment leaves the old or the new complete file.
// When that fails, the same is tried once through a second temporary name, "<file>.tmp-retry";
// a successful write removes one left by an earlier, interrupted attempt. A data file that is
// a symbolic link is written through: the temporary files go beside the link's target and
// are renamed over it, so the link stays. Returns how it ended (the first failure's reason);
// nothing is left half written either way.
FileResult writeDataFile(FileSystem& fileSystem, const std::string& dataFile, std::string_view bytes);

} // namespace oxbeam
