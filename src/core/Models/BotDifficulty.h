#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// The strength of a computer-controlled player.
enum class BotDifficulty {
    beginner,
    club,
    pro,
    master,
};

template <>
struct EnumCases<BotDifficulty> {
    static constexpr std::string_view typeName = "BotDifficulty";
    static constexpr std::array values{
        std::pair{BotDifficulty::beginner, std::string_view{"beginner"}},
        std::pair{BotDifficulty::club, std::string_view{"club"}},
        std::pair{BotDifficulty::pro, std::string_view{"pro"}},
        std::pair{BotDifficulty::master, std::string_view{"master"}},
    };
};

// The approximate three-dart average of each strength; new bots are named with it.
constexpr std::string_view approxAverageLabel(BotDifficulty difficulty)
{
    switch (difficulty) {
    case BotDifficulty::beginner: return "~35";
    case BotDifficulty::club: return "~55";
    case BotDifficulty::pro: return "~75";
    case BotDifficulty::master: return "~95";
    }
    return {};
}

} // namespace oxbeam
