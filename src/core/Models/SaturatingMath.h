#pragma once

#include <cstdint>
#include <limits>

namespace oxbeam {

// Sums and differences of stored values stop at the ends of the 64-bit range instead of
// overflowing: a record read from a file may hold any number.
constexpr std::int64_t plus(std::int64_t a, std::int64_t b)
{
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > high - b) return high;
    if (b < 0 && a < low - b) return low;
    return a + b;
}

constexpr std::int64_t minus(std::int64_t a, std::int64_t b)
{
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    if (b < 0 && a > high + b) return high;
    if (b > 0 && a < low + b) return low;
    return a - b;
}

constexpr void add(std::int64_t& value, std::int64_t amount)
{
    value = plus(value, amount);
}

} // namespace oxbeam
