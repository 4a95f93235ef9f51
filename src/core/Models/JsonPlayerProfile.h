/*
 * Declares the JSON form of a player profile, chosen by type through JsonCodec<PlayerProfile>.
 */
#pragma once

#include "Models/JsonCodec.h"
#include "Models/PlayerProfile.h"

namespace oxbeam {

template <>
struct JsonCodec<PlayerProfile> {
    static nlohmann::json encode(const PlayerProfile& player);
    static PlayerProfile decode(JsonValue& value);
};

} // namespace oxbeam
