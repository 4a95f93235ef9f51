#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// X01: whether darts score from the start or only once a double has been hit.
enum class X01InRule {
    straightIn,
    doubleIn,
};

template <>
struct EnumCases<X01InRule> {
    static constexpr std::string_view typeName = "X01InRule";
    static constexpr std::array values{
        std::pair{X01InRule::straightIn, std::string_view{"straightIn"}},
        std::pair{X01InRule::doubleIn, std::string_view{"doubleIn"}},
    };
};

} // namespace oxbeam
