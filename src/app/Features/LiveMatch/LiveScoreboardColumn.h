#pragma once

// Qt first: moc cannot read <concepts> (from the dart records) before Qt has set up the
// standard library's macros.
#include <QWidget>

#include "Features/LiveMatch/LiveScoreboardContent.h"
#include "Models/MatchStateSnapshot.h"

#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace oxbeam {

class AppContext;
class CapsuleBadge;
class ColorDot;
class DartsCard;
class DesktopCricketMatrixView;
class ScoreboardPlayerRow;

// The right-hand column of a live match: the current player's card, the cricket marks
// table in cricket, and every player in throwing order. Shows a snapshot; changes nothing.
class LiveScoreboardColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 360;

    explicit LiveScoreboardColumn(AppContext& context, QWidget* parent = nullptr);

    void setSnapshot(const MatchStateSnapshot& snapshot);

    const LiveScoreboardContent& content() const { return content_; }
    DesktopCricketMatrixView* cricketMatrix() const { return cricket_; }
    const std::vector<ScoreboardPlayerRow*>& rows() const { return rows_; }

private:
    void apply();
    void relabel();
    void restyle();
    void applyRows();

    AppContext& context_;
    LiveScoreboardContent content_;

    DartsCard* card_ = nullptr;
    ColorDot* activeDot_ = nullptr;
    QLabel* activeLabel_ = nullptr;
    QLabel* name_ = nullptr;
    CapsuleBadge* dartsBadge_ = nullptr;
    CapsuleBadge* botBadge_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* target_ = nullptr;
    QLabel* checkout_ = nullptr;
    QLabel* next_ = nullptr;

    DartsCard* cricketCard_ = nullptr;
    DesktopCricketMatrixView* cricket_ = nullptr;

    DartsCard* listCard_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    std::vector<ScoreboardPlayerRow*> rows_;
};

} // namespace oxbeam
