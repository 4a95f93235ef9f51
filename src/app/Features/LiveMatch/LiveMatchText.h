#pragma once

#include "Models/AppLanguageCode.h"
#include "Models/DartHit.h"
#include "Models/MatchStateSnapshot.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace oxbeam::LiveMatchText {

// The totals offered as one-click quick scores, in both input modes.
inline constexpr std::array<std::int64_t, 6> quickScorePresets{26, 45, 60, 100, 140, 180};

// "X01 • Round 3 • Leg 1/Set 2": the same shape in every mode; only the mode title and
// "Round" follow the language.
QString titleLine(const MatchStateSnapshot& match, AppLanguageCode lang);

// One of the three places of the open visit.
struct DartSlot {
    bool filled = false;
    // The dart's label ("S20", "Miss") or "•" for an empty place.
    QString label;
    // "+20" under a filled place; empty for an empty one.
    QString points;

    friend bool operator==(const DartSlot&, const DartSlot&) = default;
};

DartSlot dartSlot(const std::vector<DartHit>& visit, std::size_t position);

// "= 45" for a visit worth at least one point; none for an empty visit or one of misses.
std::optional<QString> visitTotal(const std::vector<DartHit>& visit);

} // namespace oxbeam::LiveMatchText
