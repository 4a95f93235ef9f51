/*
 * Defines the states of a match and ties each to its text through EnumCases.
 */
#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// A match accepts darts only while in progress.
enum class MatchStatus {
    inProgress,
    paused,
    finished,
};

template <>
struct EnumCases<MatchStatus> {
    static constexpr std::string_view typeName = "MatchStatus";
    // The array's length is deduced from these pairs, so one more state needs one more line and no
    // count.
    static constexpr std::array values{
        std::pair{MatchStatus::inProgress, std::string_view{"inProgress"}},
        std::pair{MatchStatus::paused, std::string_view{"paused"}},
        std::pair{MatchStatus::finished, std::string_view{"finished"}},
    };
};

} // namespace oxbeam
