#pragma once

#include "Models/PlayerProfile.h"
#include "Models/TournamentMatchRecord.h"
#include "Models/TournamentRecord.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace oxbeam {

class AppContext;
class CapsuleBadge;
class DartsCard;

// One stored tournament: its header with the winner badge and the delete button, the table
// for a round robin, and the pairings round by round with a Play button where one is ready.
// Built from a copy of the record and the players; the tournaments screen makes a new card
// when either changes. Delete acts on the store at once, without asking.
class DesktopTournamentCardView : public QWidget {
    Q_OBJECT
public:
    using PlayMatch = std::function<void(const TournamentMatchRecord& pairing)>;

    DesktopTournamentCardView(AppContext& context, TournamentRecord tournament, PlayMatch onPlayMatch,
                              QWidget* parent = nullptr);

    const TournamentRecord& tournament() const { return tournament_; }
    // The players the names were taken from.
    const std::vector<PlayerProfile>& players() const { return players_; }

    QString nameFor(const std::optional<Uuid>& id) const;

    QLabel* nameLabel() const { return name_; }
    QLabel* summaryLabel() const { return summary_; }
    CapsuleBadge* winnerBadge() const { return winnerBadge_; }
    QToolButton* deleteButton() const { return delete_; }
    // Empty for other formats.
    const std::vector<QLabel*>& standingNames() const { return standingNames_; }
    const std::vector<QLabel*>& standingFigures() const { return standingFigures_; }
    QLabel* roundHeading(std::int64_t roundIndex) const;
    // The pairing's row and its parts; null where the row has none.
    QWidget* pairingRow(const Uuid& pairingId) const;
    QLabel* pairingLabel(const Uuid& pairingId) const;
    CapsuleBadge* byeBadge(const Uuid& pairingId) const;
    QLabel* pairingWinner(const Uuid& pairingId) const;
    QPushButton* playButton(const Uuid& pairingId) const;

private:
    struct PairingRow {
        Uuid id;
        QWidget* row = nullptr;
        QLabel* players = nullptr;
        CapsuleBadge* bye = nullptr;
        QLabel* winner = nullptr;
        QPushButton* play = nullptr;
    };

    QWidget* makeHeader(QWidget* parent);
    QWidget* makeTable(QWidget* parent);
    QWidget* makeRound(std::int64_t roundIndex, const std::vector<TournamentMatchRecord>& pairings, QWidget* parent);
    const PairingRow* findRow(const Uuid& pairingId) const;

    AppContext& context_;
    TournamentRecord tournament_;
    std::vector<PlayerProfile> players_;
    PlayMatch onPlayMatch_;

    DartsCard* card_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* summary_ = nullptr;
    CapsuleBadge* winnerBadge_ = nullptr;
    QToolButton* delete_ = nullptr;
    std::vector<QLabel*> standingNames_;
    std::vector<QLabel*> standingFigures_;
    std::vector<std::pair<std::int64_t, QLabel*>> roundHeadings_;
    std::vector<PairingRow> rows_;
};

} // namespace oxbeam
