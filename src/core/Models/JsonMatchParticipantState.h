#pragma once

#include "Models/JsonCodec.h"
#include "Models/MatchParticipantState.h"

namespace oxbeam {

// "cricketMarks" is an object named by sector in decimal digits.
template <>
struct JsonCodec<MatchParticipantState> {
    static nlohmann::json encode(const MatchParticipantState& participant);
    static MatchParticipantState decode(JsonValue& value);
};

} // namespace oxbeam
