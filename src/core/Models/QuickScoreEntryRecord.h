#pragma once

#include <cstdint>
#include <optional>

namespace oxbeam {

// A visit entered as a total instead of dart by dart.
struct QuickScoreEntryRecord {
    std::int64_t totalScore;
    // Absent when the organiser did not say how many darts the visit took.
    std::optional<std::int64_t> dartsUsed;

    friend bool operator==(const QuickScoreEntryRecord&, const QuickScoreEntryRecord&) = default;
};

} // namespace oxbeam
