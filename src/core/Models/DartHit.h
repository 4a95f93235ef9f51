#pragma once

#include "Models/DartMultiplier.h"
#include "Models/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace oxbeam {

// One thrown dart. Built with all three fields and never changed; nothing is validated on
// construction, the engine rejects darts that are not isValid().
struct DartHit {
    Uuid id;
    // 1 to 20, 25 for the bull, 0 for a miss.
    std::int64_t sector;
    // The double of 25 is the inner bull.
    DartMultiplier multiplier;

    // A miss is sector 0; singles and doubles exist on 1-20 and 25; trebles only on 1-20.
    constexpr bool isValid() const
    {
        const bool onBoard = sector >= 1 && sector <= 20;
        switch (multiplier) {
        case DartMultiplier::miss: return sector == 0;
        case DartMultiplier::single:
        case DartMultiplier::double_: return onBoard || sector == 25;
        case DartMultiplier::triple: return onBoard;
        }
        return false;
    }
    // Multiplier times sector for a valid dart, else 0.
    constexpr std::int64_t points() const { return isValid() ? rawValue(multiplier) * sector : 0; }
    constexpr bool isDouble() const { return isValid() && multiplier == DartMultiplier::double_; }
    constexpr bool isTriple() const { return isValid() && multiplier == DartMultiplier::triple; }
    // "Miss", "Bull (50)", "25", or prefix and sector such as "T20"; also for invalid darts.
    std::string displayLabel() const;

    friend bool operator==(const DartHit&, const DartHit&) = default;
};

// The display labels of the darts in order, with `separator` between them.
std::string joinedDisplayLabels(const std::vector<DartHit>& darts, std::string_view separator);

} // namespace oxbeam

template <>
struct std::hash<oxbeam::DartHit> {
    std::size_t operator()(const oxbeam::DartHit& dart) const noexcept
    {
        std::size_t h = std::hash<oxbeam::Uuid>{}(dart.id);
        h = h * 1099511628211ull ^ std::hash<std::int64_t>{}(dart.sector);
        h = h * 1099511628211ull ^ std::hash<std::int64_t>{}(oxbeam::rawValue(dart.multiplier));
        return h;
    }
};
