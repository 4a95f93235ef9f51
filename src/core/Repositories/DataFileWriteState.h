#pragma once

#include <string>

namespace oxbeam {

// How the store's last attempt to write its data file ended.
struct DataFileWriteState {
    bool failed = false;
    // Why, in the system's words ("No space left on device"); empty when it worked.
    std::string errorText;

    friend bool operator==(const DataFileWriteState&, const DataFileWriteState&) = default;
};

} // namespace oxbeam
