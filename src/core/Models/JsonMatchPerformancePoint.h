#pragma once

#include "Models/JsonCodec.h"
#include "Models/MatchPerformancePoint.h"

namespace oxbeam {

// Never written to a file; the form exists for completeness.
template <>
struct JsonCodec<MatchPerformancePoint> {
    static nlohmann::json encode(const MatchPerformancePoint& point);
    static MatchPerformancePoint decode(JsonValue& value);
};

} // namespace oxbeam
