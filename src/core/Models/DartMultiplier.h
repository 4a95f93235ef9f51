#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace oxbeam {

// The ring a dart landed in. Stored as its number (0 to 3), not as text, so it has no EnumCases;
// the helpers below mirror the EnumText ones for integers.
enum class DartMultiplier : std::int64_t {
    miss = 0,
    single = 1,
    double_ = 2,
    triple = 3,
};

constexpr std::int64_t rawValue(DartMultiplier multiplier)
{
    return static_cast<std::int64_t>(multiplier);
}

// No value for anything but 0 to 3.
template <class E>
    requires std::same_as<E, DartMultiplier>
constexpr std::optional<DartMultiplier> fromRawValue(std::int64_t value)
{
    if (value < 0 || value > 3) return std::nullopt;
    return static_cast<DartMultiplier>(value);
}

template <class E>
    requires std::same_as<E, DartMultiplier>
constexpr std::array<DartMultiplier, 4> allCases()
{
    return {DartMultiplier::miss, DartMultiplier::single, DartMultiplier::double_, DartMultiplier::triple};
}

template <class E>
    requires std::same_as<E, DartMultiplier>
constexpr std::string_view enumTypeName()
{
    return "DartMultiplier";
}

// "M", "S", "D" or "T".
constexpr std::string_view shortPrefix(DartMultiplier multiplier)
{
    switch (multiplier) {
    case DartMultiplier::miss: return "M";
    case DartMultiplier::single: return "S";
    case DartMultiplier::double_: return "D";
    case DartMultiplier::triple: return "T";
    }
    return {};
}

} // namespace oxbeam
