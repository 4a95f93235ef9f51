#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonMatchPerformancePoint.h"
#include "Models/PlayerComputedStatistics.h"

namespace oxbeam {

// Never written to a file; the form exists for completeness. "sectorHitCounts" is an object
// named by sector in decimal digits.
template <>
struct JsonCodec<PlayerComputedStatistics> {
    static nlohmann::json encode(const PlayerComputedStatistics& statistics);
    static PlayerComputedStatistics decode(JsonValue& value);
};

} // namespace oxbeam
