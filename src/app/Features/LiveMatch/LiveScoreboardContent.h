#pragma once

#include "Models/MatchStateSnapshot.h"
#include "Models/Uuid.h"

#include <QString>

#include <optional>
#include <vector>

namespace oxbeam {

// The current player's card, as texts. The next player is kept by name; the line around it
// is in the chosen language (ScoreboardTexts::nextPlayerLine).
struct ScoreboardCard {
    QString name;
    QString dartsBadge;
    std::optional<QString> botBadge;
    QString score;
    std::optional<QString> targetLine;
    std::optional<QString> checkoutLine;
    std::optional<QString> nextPlayerName;

    friend bool operator==(const ScoreboardCard&, const ScoreboardCard&) = default;
};

// One row of the players list.
struct ScoreboardRow {
    Uuid id;
    QString name;
    // Empty hides the line.
    QString detail;
    QString score;
    bool isCurrent = false;
    // The participant's own colour, "#RRGGBB"; the current one is drawn in the accent.
    QString colorHex;

    friend bool operator==(const ScoreboardRow&, const ScoreboardRow&) = default;
};

// Everything the scoreboard column shows of a snapshot, in drawing order.
struct LiveScoreboardContent {
    // None when nobody is on turn (or the id on turn has no entry).
    std::optional<ScoreboardCard> card;
    bool showsCricketMatrix = false;
    // In throwing order; ids without an entry are left out.
    std::vector<ScoreboardRow> rows;

    friend bool operator==(const LiveScoreboardContent&, const LiveScoreboardContent&) = default;
};

LiveScoreboardContent liveScoreboardContent(const MatchStateSnapshot& snapshot);

} // namespace oxbeam
