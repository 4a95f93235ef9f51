#pragma once

#include <QStringView>

#include <compare>
#include <cstdint>

namespace oxbeam {

// A release version as three numbers; compared numerically, major first.
struct SemVer {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;

    friend auto operator<=>(const SemVer&, const SemVer&) = default;
};

// Reads "1.4.2", "v2.0" or " V1.4.2-beta.1 " leniently: blanks and a leading v are dropped,
// anything from the first "-" on is ignored, empty pieces are skipped, a piece that is not a
// number counts as 0 and missing pieces are 0. Never fails.
SemVer parseSemVer(QStringView text);

} // namespace oxbeam
