#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace oxbeam {

// A whole decimal number as version and build texts write it: an optional leading "+" or
// "-", then ASCII digits only, within the 64-bit signed range. Anything else is no number.
std::optional<std::int64_t> parseDecimalInt64(QStringView text);

} // namespace oxbeam
