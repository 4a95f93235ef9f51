/*
 * Turns a snapshot into the texts and flags of the scoreboard, without widgets and without a
 * language, so that the column can compare two results and skip an update that would show nothing
 * new.
 */
#include "Features/LiveMatch/LiveScoreboardContent.h"

#include "Features/LiveMatch/ScoreboardTexts.h"

namespace oxbeam {

LiveScoreboardContent liveScoreboardContent(const MatchStateSnapshot& snapshot)
{
    LiveScoreboardContent content;
    if (const auto current = snapshot.currentPlayer()) {
        ScoreboardCard card;
        card.name = QString::fromStdString(current->displayName);
        card.dartsBadge = ScoreboardTexts::dartsLeftBadge(snapshot);
        card.botBadge = ScoreboardTexts::botBadge(*current);
        card.score = QString::number(current->score);
        card.targetLine = ScoreboardTexts::targetLine(snapshot, *current);
        card.checkoutLine = ScoreboardTexts::checkoutLine(snapshot, *current);
        // With no next player the name stays unset, which hides the line.
        if (const auto next = snapshot.nextActivePlayer()) card.nextPlayerName = QString::fromStdString(next->displayName);
        content.card = std::move(card);
    }
    // Set outside the branch above, so the table shows in cricket even when nobody is on turn.
    content.showsCricketMatrix = snapshot.rules.gameMode == GameMode::cricket;
    for (const Uuid& id : snapshot.orderedPlayerIds) {
        const auto found = snapshot.participants.find(id);
        // Skipping an id keeps the order of the others: with A, B and C in order and no entry for
        // B, the rows are A and C.
        if (found == snapshot.participants.end()) continue;
        const MatchParticipantState& participant = found->second;
        content.rows.push_back(ScoreboardRow{
            .id = id,
            .name = QString::fromStdString(participant.displayName),
            .detail = ScoreboardTexts::detailLine(snapshot, participant),
            .score = QString::number(participant.score),
            .isCurrent = snapshot.currentPlayerId == id,
            .colorHex = QString::fromStdString(participant.colorHex),
        });
    }
    return content;
}

} // namespace oxbeam
