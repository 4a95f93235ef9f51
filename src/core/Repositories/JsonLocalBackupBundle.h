#pragma once

#include "Models/JsonCodec.h"
#include "Repositories/LocalBackupBundle.h"

#include <string>
#include <string_view>

namespace oxbeam {

// All seven members are required; members with other names are ignored. One unreadable
// record anywhere makes the whole document unreadable.
template <>
struct JsonCodec<LocalBackupBundle> {
    static nlohmann::json encode(const LocalBackupBundle& bundle);
    static LocalBackupBundle decode(const nlohmann::json& value);
};

// The document's text: pretty-printed, members sorted at every level, dates in whole UTC
// seconds. Never fails.
std::string encodeBackupBundle(const LocalBackupBundle& bundle);

// Throws JsonDecodingError (with the path of the first fault) for anything that is not one
// complete bundle.
LocalBackupBundle decodeBackupBundle(std::string_view bytes);

} // namespace oxbeam
