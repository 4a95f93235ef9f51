/*
 * Converts a TournamentRecord to JSON and back; the codec headers for rules and matches must be
 * visible before those members are converted.
 */
#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonGameRules.h"
#include "Models/JsonTournamentMatchRecord.h"
#include "Models/TournamentRecord.h"

namespace oxbeam {

template <>
struct JsonCodec<TournamentRecord> {
    static nlohmann::json encode(const TournamentRecord& tournament);
    static TournamentRecord decode(JsonValue& value);
};

} // namespace oxbeam
