#pragma once

#include "Models/MatchStateSnapshot.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace oxbeam {

// Which palette colour a mark is drawn in.
enum class CricketMarkTone { secondaryText, warningGold, accent };

// One cell: "·" for no mark, "/" for one, "X" for two, "⊗" on a tinted cell once closed.
struct CricketCell {
    QString text;
    CricketMarkTone tone = CricketMarkTone::secondaryText;
    bool tinted = false;

    friend bool operator==(const CricketCell&, const CricketCell&) = default;
};

CricketCell cricketCell(std::int64_t marks);

struct CricketColumn {
    // The first four characters, upper-cased.
    QString heading;
    QString name;
    bool isCurrent = false;

    friend bool operator==(const CricketColumn&, const CricketColumn&) = default;
};

struct CricketRow {
    std::int64_t sector = 0;
    // "Bull" for 25, else the number.
    QString label;
    // One per column; 0 where the player has no entry for the sector.
    std::vector<std::int64_t> marks;

    friend bool operator==(const CricketRow&, const CricketRow&) = default;
};

struct CricketMatrixContent {
    std::vector<CricketColumn> columns;
    std::vector<CricketRow> rows;

    friend bool operator==(const CricketMatrixContent&, const CricketMatrixContent&) = default;
};

inline constexpr int cricketMatrixMaxColumns = 4;
inline constexpr int cricketHeadingCharacters = 4;

// The columns are the players among the first four ids of the throwing order that have an
// entry; later ids are never shown, so there may be fewer than four columns.
CricketMatrixContent cricketMatrixContent(const MatchStateSnapshot& snapshot, const std::vector<int>& sectors);

} // namespace oxbeam
