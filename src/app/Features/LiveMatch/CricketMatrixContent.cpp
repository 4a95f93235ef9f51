/*
 * Turns a match snapshot and a list of sectors into plain table data that a view can compare and
 * display without touching the match again. Columns are settled first, and each row then takes its
 * marks in that same column order, so marks[i] belongs to columns[i].
 */
#include "Features/LiveMatch/CricketMatrixContent.h"

#include "Features/LiveMatch/NameCut.h"

#include <algorithm>

namespace oxbeam {

CricketCell cricketCell(std::int64_t marks)
{
    // Counts above three look the same as three: a cell with 5 marks is still the closed one.
    if (marks >= 3) return {QStringLiteral("⊗"), CricketMarkTone::accent, true};
    if (marks == 2) return {QStringLiteral("X"), CricketMarkTone::warningGold, false};
    if (marks == 1) return {QStringLiteral("/"), CricketMarkTone::warningGold, false};
    // A negative count from a damaged file reads as none.
    return {QStringLiteral("·"), CricketMarkTone::secondaryText, false};
}

CricketMatrixContent cricketMatrixContent(const MatchStateSnapshot& snapshot, const std::vector<int>& sectors)
{
    CricketMatrixContent content;
    std::vector<const MatchParticipantState*> shown;
    const std::size_t considered = std::min<std::size_t>(snapshot.orderedPlayerIds.size(), cricketMatrixMaxColumns);
    for (std::size_t i = 0; i < considered; ++i) {
        const Uuid& id = snapshot.orderedPlayerIds[i];
        const auto found = snapshot.participants.find(id);
        // A missing entry uses up its place: with ids A, B, C, D, E and no entry for B, the
        // columns are A, C and D, not E.
        if (found == snapshot.participants.end()) continue;
        // Points into the snapshot's own map, so it holds only while the snapshot does; the result
        // keeps copies instead.
        shown.push_back(&found->second);
        const QString name = QString::fromStdString(found->second.displayName);
        content.columns.push_back(CricketColumn{
            .heading = cutUpperName(name, cricketHeadingCharacters),
            .name = name,
            .isCurrent = snapshot.currentPlayerId == id,
        });
    }
    for (const int sector : sectors) {
        CricketRow row;
        row.sector = sector;
        row.label = sector == 25 ? QStringLiteral("Bull") : QString::number(sector);
        for (const MatchParticipantState* participant : shown) {
            const auto marks = participant->cricketMarks.find(sector);
            row.marks.push_back(marks == participant->cricketMarks.end() ? 0 : marks->second);
        }
        content.rows.push_back(std::move(row));
    }
    return content;
}

} // namespace oxbeam
