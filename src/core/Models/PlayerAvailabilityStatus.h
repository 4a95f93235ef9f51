/*
 * Names the states a participant can be in, with the matching text for each in EnumCases.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Whether a participant takes turns; only active participants throw.
enum class PlayerAvailabilityStatus {
    // The one state MatchStateSnapshot::nextActivePlayer accepts: with A current, B withdrawn and
    // C active, it steps over B and returns C.
    active,
    pausedTemporarily,
    withdrawn,
    eliminated,
};

template <>
struct EnumCases<PlayerAvailabilityStatus> {
    static constexpr std::string_view typeName = "PlayerAvailabilityStatus";
    static constexpr std::array values{
        std::pair{PlayerAvailabilityStatus::active, std::string_view{"active"}},
        std::pair{PlayerAvailabilityStatus::pausedTemporarily, std::string_view{"pausedTemporarily"}},
        std::pair{PlayerAvailabilityStatus::withdrawn, std::string_view{"withdrawn"}},
        std::pair{PlayerAvailabilityStatus::eliminated, std::string_view{"eliminated"}},
    };
};

} // namespace oxbeam
