/*
 * Converts a TurnRecord to JSON and back, bringing in the codecs for its darts and quick score
 * entry.
 */
#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonDartHit.h"
#include "Models/JsonQuickScoreEntryRecord.h"
#include "Models/TurnRecord.h"

namespace oxbeam {

template <>
struct JsonCodec<TurnRecord> {
    static nlohmann::json encode(const TurnRecord& turn);
    static TurnRecord decode(JsonValue& value);
};

} // namespace oxbeam
