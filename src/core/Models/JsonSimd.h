#pragma once

// The parser under the JSON reader; only the reader's own sources include this.

#include "Models/JsonDecodingError.h"

#include <simdjson.h>

#include <cstddef>
#include <utility>

namespace oxbeam {

namespace ondemand = simdjson::ondemand;

// The value of a parser result. Reading only starts on text already checked to be valid JSON,
// so a failure here is a fault of the check, reported as unreadable text all the same.
template <class T>
T jsonCheck(simdjson::simdjson_result<T>&& result)
{
    T value{};
    if (std::move(result).get(value) != simdjson::SUCCESS) throw JsonDecodingError("not valid JSON");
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
