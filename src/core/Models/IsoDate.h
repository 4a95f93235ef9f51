#pragma once

#include "Models/Date.h"

#include <cstdint>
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

// Seconds since 1970 of a text of that form, also when Date cannot hold the moment; no value
// for any other form. Tells a date beyond the range apart from a malformed text.
std::optional<std::int64_t> isoDateSeconds(std::string_view text);

// The first and last whole seconds a Date holds: the dates that read.
Date earliestIsoDate();
Date latestIsoDate();

} // namespace oxbeam
