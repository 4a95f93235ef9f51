/*
 * Defines the choice of counting ring and pairs each case with a text spelled like its enumerator.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Around the clock: which ring of the target counts.
enum class AroundTheClockHitRule {
    any,
    singleOnly,
    doubleOnly,
    tripleOnly,
};

template <>
struct EnumCases<AroundTheClockHitRule> {
    static constexpr std::string_view typeName = "AroundTheClockHitRule";
    // The array's size is deduced from the pairs, so a case added to the enum without one here
    // still compiles.
    static constexpr std::array values{
        std::pair{AroundTheClockHitRule::any, std::string_view{"any"}},
        std::pair{AroundTheClockHitRule::singleOnly, std::string_view{"singleOnly"}},
        std::pair{AroundTheClockHitRule::doubleOnly, std::string_view{"doubleOnly"}},
        std::pair{AroundTheClockHitRule::tripleOnly, std::string_view{"tripleOnly"}},
    };
};

} // namespace oxbeam
