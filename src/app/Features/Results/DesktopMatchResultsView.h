#pragma once

// Qt before the records: moc cannot read the standard library's <concepts> without the
// compiler configuration that Qt's headers bring in first.
#include <QWidget>

#include "Models/Clock.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"

class QLabel;
class QPushButton;

namespace oxbeam {

class AppContext;

// Fills the window for a finished match: the trophy, who won, the mode and the number of
// turns, and two ways on. Play again creates and stores a new match with the same players,
// order and rules before reporting it; return home only reports.
class DesktopMatchResultsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int trophySize = 54;

    DesktopMatchResultsView(AppContext& context, MatchStateSnapshot match, QWidget* parent = nullptr,
                            const Clock& clock = Clock::system(), UuidGenerator& ids = UuidGenerator::system(),
                            RandomSource& random = RandomSource::system());

    const MatchStateSnapshot& match() const { return match_; }

signals:
    // The new match, already stored.
    void playAgain(const oxbeam::MatchStateSnapshot& match);
    void returnHome();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startPlayAgain();
    void refresh();
    void restyle();

    AppContext& context_;
    const MatchStateSnapshot match_;
    const Clock& clock_;
    UuidGenerator& ids_;
    RandomSource& random_;

    QLabel* trophy_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* returnHome_ = nullptr;
    QPushButton* playAgain_ = nullptr;
};

} // namespace oxbeam
