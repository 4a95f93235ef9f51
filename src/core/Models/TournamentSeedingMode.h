#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// Whether the participants are shuffled before seeding or seeded in the order given.
enum class TournamentSeedingMode {
    random,
    manual,
};

template <>
struct EnumCases<TournamentSeedingMode> {
    static constexpr std::string_view typeName = "TournamentSeedingMode";
    static constexpr std::array values{
        std::pair{TournamentSeedingMode::random, std::string_view{"random"}},
        std::pair{TournamentSeedingMode::manual, std::string_view{"manual"}},
    };
};

} // namespace oxbeam
