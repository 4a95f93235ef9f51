#pragma once

#include "Models/EnumText.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace oxbeam {

// The game played in a match.
enum class GameMode {
    x01,
    cricket,
    killer,
    aroundTheClock,
    countUp,
    shanghai,
};

template <>
struct EnumCases<GameMode> {
    static constexpr std::string_view typeName = "GameMode";
    static constexpr std::array values{
        std::pair{GameMode::x01, std::string_view{"x01"}},
        std::pair{GameMode::cricket, std::string_view{"cricket"}},
        std::pair{GameMode::killer, std::string_view{"killer"}},
        std::pair{GameMode::aroundTheClock, std::string_view{"aroundTheClock"}},
        std::pair{GameMode::countUp, std::string_view{"countUp"}},
        std::pair{GameMode::shanghai, std::string_view{"shanghai"}},
    };
};

// A mode is identified by its stored text.
constexpr std::string_view id(GameMode mode)
{
    return rawValue(mode);
}

// Fewest players the setup sheet lets a match start with; match creation itself checks nothing.
constexpr std::int64_t minPlayers(GameMode mode)
{
    return mode == GameMode::killer ? 2 : 1;
}

// Shown on the home screen only; nothing refuses a larger match.
constexpr std::int64_t maxPlayers(GameMode mode)
{
    return (mode == GameMode::cricket || mode == GameMode::killer) ? 20 : 100;
}

} // namespace oxbeam
