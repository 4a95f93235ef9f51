#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// How a tournament pairs its players: a knockout bracket, everybody against everybody, or a
// knockout bracket whose seeds are always shuffled.
enum class TournamentFormat {
    singleElimination,
    roundRobin,
    randomizedBracket,
};

template <>
struct EnumCases<TournamentFormat> {
    static constexpr std::string_view typeName = "TournamentFormat";
    static constexpr std::array values{
        std::pair{TournamentFormat::singleElimination, std::string_view{"singleElimination"}},
        std::pair{TournamentFormat::roundRobin, std::string_view{"roundRobin"}},
        std::pair{TournamentFormat::randomizedBracket, std::string_view{"randomizedBracket"}},
    };
};

} // namespace oxbeam
