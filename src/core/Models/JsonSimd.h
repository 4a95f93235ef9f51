#pragma once

// The parser under the JSON reader; only the reader's own sources include this.

#include "Models/JsonDecodingError.h"

#include <simdjson.h>

#include <cstddef>
#include <utility>

namespace oxbeam {

namespace ondemand = simdjson::ondemand;

// Thrown where reading meets text that is not JSON. Not a JsonDecodingError, so that no reader
// on the way out takes it for a record's fault and reads on: the parser is of no more use, and
// readJsonText reports the text as not valid JSON.
struct JsonTextBroken {};

// The value of a parser result.
template <class T>
T jsonCheck(simdjson::simdjson_result<T>&& result)
{
    T value{};
    if (std::move(result).get(value) != simdjson::SUCCESS) throw JsonTextBroken();
    return value;
}

// Whether the value, and everything in it, is valid JSON nested at most `depthLimit` levels
// (counting the value itself when it is an array or object). Reads the value.
bool isValidJsonValue(ondemand::value& value, std::size_t depthLimit);

inline bool isJsonBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace oxbeam
