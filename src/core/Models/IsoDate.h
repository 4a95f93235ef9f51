#pragma once

#include "Models/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace oxbeam {

// The one text form of dates in stored files: UTC, whole seconds, "YYYY-MM-DDTHH:MM:SSZ".

// A fraction of a second is dropped (rounded towards the earlier second).
std::string isoDateString(Date date);

// No value for any other form (offsets, fractions, lower-case letters, impossible calendar
// days or times) nor for a moment that Date cannot hold.
std::optional<Date> isoDateFromString(std::string_view text);

} // namespace oxbeam
