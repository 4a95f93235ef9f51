#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// X01: which dart may finish a leg on exactly 0: any, a double, or a double or a triple.
enum class X01OutRule {
    straightOut,
    doubleOut,
    masterOut,
};

template <>
struct EnumCases<X01OutRule> {
    static constexpr std::string_view typeName = "X01OutRule";
    static constexpr std::array values{
        std::pair{X01OutRule::straightOut, std::string_view{"straightOut"}},
        std::pair{X01OutRule::doubleOut, std::string_view{"doubleOut"}},
        std::pair{X01OutRule::masterOut, std::string_view{"masterOut"}},
    };
};

} // namespace oxbeam
