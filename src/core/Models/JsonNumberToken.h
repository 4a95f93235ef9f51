#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace oxbeam {

// A JSON number as its text reads: an integer spelled without fraction or exponent that fits
// 64 bits (signed, or unsigned when positive) stays an integer; everything else is a double,
// as the writer's library reads numbers.
struct JsonNumberToken {
    enum class Kind { integer, unsignedInteger, floating };
    Kind kind = Kind::integer;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double floating = 0;
};

// No value for a text that is not one JSON number, or whose value is beyond a double.
std::optional<JsonNumberToken> readJsonNumberToken(std::string_view text);

} // namespace oxbeam
