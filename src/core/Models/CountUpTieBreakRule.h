#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Count up and shanghai: how a tie on points after the last round is settled.
enum class CountUpTieBreakRule {
    sharedWin,
    highestVisit,
    suddenDeathExtraRound,
};

template <>
struct EnumCases<CountUpTieBreakRule> {
    static constexpr std::string_view typeName = "CountUpTieBreakRule";
    static constexpr std::array values{
        std::pair{CountUpTieBreakRule::sharedWin, std::string_view{"sharedWin"}},
        std::pair{CountUpTieBreakRule::highestVisit, std::string_view{"highestVisit"}},
        std::pair{CountUpTieBreakRule::suddenDeathExtraRound, std::string_view{"suddenDeathExtraRound"}},
    };
};

} // namespace oxbeam
