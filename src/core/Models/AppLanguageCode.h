#pragma once

#include "Models/EnumText.h"

#include <array>
#include <string_view>
#include <utility>

namespace oxbeam {

// The language of screen texts; the stored texts are the two-letter codes.
enum class AppLanguageCode {
    en,
    ru,
    tr,
};

template <>
struct EnumCases<AppLanguageCode> {
    static constexpr std::string_view typeName = "AppLanguageCode";
    static constexpr std::array values{
        std::pair{AppLanguageCode::en, std::string_view{"en"}},
        std::pair{AppLanguageCode::ru, std::string_view{"ru"}},
        std::pair{AppLanguageCode::tr, std::string_view{"tr"}},
    };
};

} // namespace oxbeam
