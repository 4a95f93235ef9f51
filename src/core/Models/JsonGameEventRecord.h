/*
 * Declares the JSON form of a game event, chosen by type through JsonCodec<GameEventRecord>.
 */
#pragma once

#include "Models/GameEventRecord.h"
#include "Models/JsonCodec.h"

namespace oxbeam {

template <>
struct JsonCodec<GameEventRecord> {
    static nlohmann::json encode(const GameEventRecord& event);
    static GameEventRecord decode(JsonValue& value);
};

} // namespace oxbeam
