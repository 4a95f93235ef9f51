#pragma once

#include "Models/GameRules.h"
#include "Models/JsonCodec.h"

namespace oxbeam {

// All eighteen members are required. Read values are kept as written, unclamped.
template <>
struct JsonCodec<GameRules> {
    static nlohmann::json encode(const GameRules& rules);
    static GameRules decode(const nlohmann::json& value);
};

} // namespace oxbeam
