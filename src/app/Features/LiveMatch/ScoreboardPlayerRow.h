#pragma once

#include "DesignSystem/AppPalette.h"
#include "Features/LiveMatch/LiveScoreboardContent.h"

#include <QWidget>

class QLabel;

namespace oxbeam {

class ColorDot;

// One player in the scoreboard's list: colour dot, name, detail line and score on a
// rounded background, tinted for the player on turn.
class ScoreboardPlayerRow : public QWidget {
    Q_OBJECT
public:
    explicit ScoreboardPlayerRow(QWidget* parent = nullptr);

    void setRow(const ScoreboardRow& row, const AppPalette& palette);
    const ScoreboardRow& row() const { return row_; }
    QColor background() const { return background_; }

    QLabel* nameLabel() const { return name_; }
    QLabel* detailLabel() const { return detail_; }
    QLabel* scoreLabel() const { return score_; }
    ColorDot* dot() const { return dot_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScoreboardRow row_;
    QColor background_;
    ColorDot* dot_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* detail_ = nullptr;
    QLabel* score_ = nullptr;
};

} // namespace oxbeam
