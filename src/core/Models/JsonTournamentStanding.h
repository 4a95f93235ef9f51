#pragma once

#include "Models/JsonCodec.h"
#include "Models/TournamentStanding.h"

namespace oxbeam {

// Never written to a file; the form exists for completeness.
template <>
struct JsonCodec<TournamentStanding> {
    static nlohmann::json encode(const TournamentStanding& standing);
    static TournamentStanding decode(JsonValue& value);
};

} // namespace oxbeam
