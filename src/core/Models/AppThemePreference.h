#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// The colour theme: dark, light, or whichever matches the system's appearance.
enum class AppThemePreference {
    dark,
    light,
    system,
};

template <>
struct EnumCases<AppThemePreference> {
    static constexpr std::string_view typeName = "AppThemePreference";
    static constexpr std::array values{
        std::pair{AppThemePreference::dark, std::string_view{"dark"}},
        std::pair{AppThemePreference::light, std::string_view{"light"}},
        std::pair{AppThemePreference::system, std::string_view{"system"}},
    };
};

} // namespace oxbeam
