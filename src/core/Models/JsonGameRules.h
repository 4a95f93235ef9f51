#pragma once

#include "Models/GameRules.h"
#include "Models/JsonCodec.h"

namespace oxbeam {

// All eighteen members are required. Read values are kept as written, unclamped.
template <>
struct JsonCodec<GameRules> {
    static nlohmann::json encode(const GameRules& rules);
    static GameRules decode(JsonValue& value);
    // A value for a record whose rules are read next, since rules have no default.
    static GameRules unread();
};

// A record with rules whose members are all read next: value-initialised, the rules unread().
template <class Record>
Record recordWithUnreadRules()
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    return Record{.rules = JsonCodec<GameRules>::unread()};
#pragma GCC diagnostic pop
}

} // namespace oxbeam
