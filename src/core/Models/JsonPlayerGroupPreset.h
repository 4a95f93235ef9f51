/*
 * Declares the JSON form of a player group, chosen by type through JsonCodec<PlayerGroupPreset>.
 */
#pragma once

#include "Models/JsonCodec.h"
#include "Models/PlayerGroupPreset.h"

namespace oxbeam {

template <>
struct JsonCodec<PlayerGroupPreset> {
    static nlohmann::json encode(const PlayerGroupPreset& group);
    static PlayerGroupPreset decode(JsonValue& value);
};

} // namespace oxbeam
