#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace oxbeam {

// Bytes the reader may look at (never change) past the end of a text it is given in place.
inline constexpr std::size_t jsonTextPadding = 64;

// Reads the one JSON value of the text with read(JsonValue&). Text that is not one JSON value
// (with nothing after it but blanks), or that holds a number beyond the range of a double, is
// unreadable: JsonDecodingError "not valid JSON ...", worded as the writer's library words it,
// and that error comes before any fault read() finds in a record. An array or object is read in
// one pass (read() may have seen part of it when the error comes); a lone scalar is checked
// first. A text followed by at least jsonTextPadding readable bytes (`padded`) is read where it
// stands, else from a copy.
// Arrays and objects nested deeper than `depthLimit` make the text unreadable as well.
void readJsonText(std::string_view text, bool padded, void (*read)(void* context, JsonValue& value), void* context,
                  std::size_t depthLimit);

template <class Read>
void readJsonText(std::string_view text, bool padded, Read&& read, std::size_t depthLimit = SIZE_MAX)
{
    readJsonText(
        text, padded, [](void* context, JsonValue& value) { (*static_cast<std::remove_reference_t<Read>*>(context))(value); }, &read,
        depthLimit);
}

// The text's value read as a T.
template <class T>
T decodeJsonText(std::string_view text)
{
    std::optional<T> result;
    readJsonText(text, false, [&](JsonValue& value) { result = JsonCodec<T>::decode(value); });
    return std::move(*result);
}

// Pretty-printed with two-space indentation, members sorted by name at every level. Never fails:
// bytes that are not UTF-8 in a text are written as U+FFFD.
std::string writeJsonText(const nlohmann::json& value);

} // namespace oxbeam
