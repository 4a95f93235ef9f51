#pragma once

#include "Models/JsonCodec.h"
#include "Repositories/LocalBackupBundle.h"

#include <string>
#include <string_view>
#include <vector>

namespace oxbeam {

// All seven members are required; members with other names are ignored. One unreadable
// record anywhere makes the whole document unreadable.
template <>
struct JsonCodec<LocalBackupBundle> {
    static nlohmann::json encode(const LocalBackupBundle& bundle);
    static LocalBackupBundle decode(JsonValue& value);
};

// The document's text: pretty-printed, members sorted at every level, dates in whole UTC
// seconds. Never fails.
std::string encodeBackupBundle(const LocalBackupBundle& bundle);

// Throws JsonDecodingError (with the path of the first fault) for anything that is not one
// complete bundle.
LocalBackupBundle decodeBackupBundle(std::string_view bytes);

// A bundle read where its text stands, with the text of each record of its four lists as it
// stands there: exactly what the store writes for that record two levels deep, or empty where
// the text is not the writer's (other spelling, order or layout).
struct ReadBackupBundle {
    LocalBackupBundle bundle;
    std::vector<std::string_view> playerTexts;
    std::vector<std::string_view> playerGroupTexts;
    std::vector<std::string_view> matchTexts;
    std::vector<std::string_view> tournamentTexts;
};

// As decodeBackupBundle; `bytes` must be followed by jsonTextPadding readable bytes, and the
// texts point into them.
ReadBackupBundle readBackupBundleInPlace(std::string_view bytes);

} // namespace oxbeam
