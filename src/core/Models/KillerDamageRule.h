#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Killer: lives a killer's hit takes, one per hit or the hit's multiplier.
enum class KillerDamageRule {
    onePerHit,
    multiplierDamage,
};

template <>
struct EnumCases<KillerDamageRule> {
    static constexpr std::string_view typeName = "KillerDamageRule";
    static constexpr std::array values{
        std::pair{KillerDamageRule::onePerHit, std::string_view{"onePerHit"}},
        std::pair{KillerDamageRule::multiplierDamage, std::string_view{"multiplierDamage"}},
    };
};

} // namespace oxbeam
