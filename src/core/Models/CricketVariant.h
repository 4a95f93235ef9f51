#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Cricket: who gets the points of marks beyond the third on a number.
enum class CricketVariant {
    standard,
    noScore,
    cutThroat,
};

template <>
struct EnumCases<CricketVariant> {
    static constexpr std::string_view typeName = "CricketVariant";
    static constexpr std::array values{
        std::pair{CricketVariant::standard, std::string_view{"standard"}},
        std::pair{CricketVariant::noScore, std::string_view{"noScore"}},
        std::pair{CricketVariant::cutThroat, std::string_view{"cutThroat"}},
    };
};

} // namespace oxbeam
