/*
 * Converts a QuickScoreEntryRecord to JSON and back by specializing JsonCodec for it, which
 * TurnRecord's codec relies on.
 */
#pragma once

#include "Models/JsonCodec.h"
#include "Models/QuickScoreEntryRecord.h"

namespace oxbeam {

template <>
struct JsonCodec<QuickScoreEntryRecord> {
    static nlohmann::json encode(const QuickScoreEntryRecord& entry);
    static QuickScoreEntryRecord decode(JsonValue& value);
};

} // namespace oxbeam
