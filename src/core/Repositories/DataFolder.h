#pragma once

#include "Repositories/FileSystem.h"

#include <functional>
#include <optional>
#include <string>

namespace oxbeam {

// Where the data file lives: "Oxbeam" under $XDG_DATA_HOME, else under ~/.local/share.
// With neither (no usable HOME), a private per-user folder under the temporary folder
// (mode 0700, owned by the user, not a link), never a shared one; no value when even that
// cannot be had. `environment` reads a variable (tests pass their own).
struct DataFolder {
    using Environment = std::function<std::optional<std::string>(const std::string&)>;

    static std::optional<std::string> locate(const Environment& environment, FileSystem& fileSystem);
    static std::optional<std::string> locate();

    static Environment processEnvironment();
};

} // namespace oxbeam
