#pragma once

#include "Models/DartMultiplier.h"
#include "Models/JsonCodec.h"
#include "Models/JsonDecodingError.h"

#include <cstdint>
#include <string>

namespace oxbeam {

// The ring's number: 0 miss, 1 single, 2 double, 3 triple; any other number is unreadable.
template <>
struct JsonCodec<DartMultiplier> {
    static nlohmann::json encode(DartMultiplier multiplier) { return rawValue(multiplier); }
    static DartMultiplier decode(JsonValue& value)
    {
        const std::int64_t number = JsonCodec<std::int64_t>::decode(value);
        if (const auto multiplier = fromRawValue<DartMultiplier>(number)) return *multiplier;
        throw JsonDecodingError(std::to_string(number) + " is not a DartMultiplier (0 to 3)");
    }
};

} // namespace oxbeam
