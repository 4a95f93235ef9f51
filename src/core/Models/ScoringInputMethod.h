/*
 * Distinguishes two ways of entering a visit and gives the text for each.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// How a visit was entered.
enum class ScoringInputMethod {
    quickScore,
    dartByDart,
};

template <>
struct EnumCases<ScoringInputMethod> {
    static constexpr std::string_view typeName = "ScoringInputMethod";
    // The texts are separate literals, so renaming an enumerator leaves its text as it was.
    static constexpr std::array values{
        std::pair{ScoringInputMethod::quickScore, std::string_view{"quickScore"}},
        std::pair{ScoringInputMethod::dartByDart, std::string_view{"dartByDart"}},
    };
};

} // namespace oxbeam
