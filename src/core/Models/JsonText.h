#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace oxbeam {

// Text that is not one JSON value (with nothing after it), or that holds a number beyond the
// range of a double, is unreadable: JsonDecodingError "not valid JSON ...".
nlohmann::json parseJsonText(std::string_view text);

// Pretty-printed with two-space indentation, members sorted by name at every level. Never fails:
// bytes that are not UTF-8 in a text are written as U+FFFD.
std::string writeJsonText(const nlohmann::json& value);

} // namespace oxbeam
