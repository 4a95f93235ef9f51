#pragma once

#include "Models/DartHit.h"
#include "Models/JsonCodec.h"
#include "Models/JsonDartMultiplier.h"

namespace oxbeam {

// "multiplier" is the ring's number, 0 to 3.
template <>
struct JsonCodec<DartHit> {
    static nlohmann::json encode(const DartHit& dart);
    static DartHit decode(JsonValue& value);
};

} // namespace oxbeam
