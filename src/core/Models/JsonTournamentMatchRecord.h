/*
 * Converts a TournamentMatchRecord to JSON and back; TournamentRecord's codec includes this for
 * its list of matches.
 */
#pragma once

#include "Models/JsonCodec.h"
#include "Models/TournamentMatchRecord.h"

namespace oxbeam {

template <>
struct JsonCodec<TournamentMatchRecord> {
    static nlohmann::json encode(const TournamentMatchRecord& pairing);
    static TournamentMatchRecord decode(JsonValue& value);
};

} // namespace oxbeam
