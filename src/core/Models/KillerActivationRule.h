#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Killer: which hit on a player's own number makes that player a killer.
enum class KillerActivationRule {
    double_,
    single,
    triple,
    any,
};

template <>
struct EnumCases<KillerActivationRule> {
    static constexpr std::string_view typeName = "KillerActivationRule";
    static constexpr std::array values{
        std::pair{KillerActivationRule::double_, std::string_view{"double"}},
        std::pair{KillerActivationRule::single, std::string_view{"single"}},
        std::pair{KillerActivationRule::triple, std::string_view{"triple"}},
        std::pair{KillerActivationRule::any, std::string_view{"any"}},
    };
};

} // namespace oxbeam
