/*
 * Lists three outcomes and, in the EnumCases specialization, pairs each with the text that names
 * it.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Killer: what a killer's hit on the own number does.
enum class KillerSelfHitRule {
    ignore,
    loseLife,
    deactivateKiller,
};

template <>
struct EnumCases<KillerSelfHitRule> {
    static constexpr std::string_view typeName = "KillerSelfHitRule";
    // Declaring an enumerator does not add a pair here, so a new outcome has to be entered in both
    // lists.
    static constexpr std::array values{
        std::pair{KillerSelfHitRule::ignore, std::string_view{"ignore"}},
        std::pair{KillerSelfHitRule::loseLife, std::string_view{"loseLife"}},
        std::pair{KillerSelfHitRule::deactivateKiller, std::string_view{"deactivateKiller"}},
    };
};

} // namespace oxbeam
