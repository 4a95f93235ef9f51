#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonDartHit.h"
#include "Models/JsonGameEventRecord.h"
#include "Models/JsonGameRules.h"
#include "Models/JsonMatchParticipantState.h"
#include "Models/JsonTurnRecord.h"
#include "Models/MatchStateSnapshot.h"

namespace oxbeam {

// "participants" alternates each key's UUID text and that participant's object:
// [key, participant, key, participant, ...], in key order.
template <>
struct JsonCodec<MatchStateSnapshot> {
    static nlohmann::json encode(const MatchStateSnapshot& match);
    static MatchStateSnapshot decode(JsonValue& value);
};

} // namespace oxbeam
