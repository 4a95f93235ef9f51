#pragma once

#include "Features/LiveMatch/LiveGameplayOptions.h"
#include "Models/DartHit.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/Signal.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QShortcut;

namespace oxbeam {

class AppContext;
class BotTurnScheduler;
class LiveInputColumn;
class LiveScoreboardColumn;
class TurnManager;

// The screen on which one live match is played. It owns the match's turn manager for as long
// as it is shown (so undo and redo last as long as the screen), turns every entry of the
// organiser and every bot dart into one operation of it, shows the outcome in the header's
// banner with a sound, stores every accepted state through the manager's persist hook, and
// reports a finished match (after recording a linked tournament pairing) or the exit.
//
// The two callbacks may remove the screen: they are raised last, and nothing of the screen
// is touched after them.
class DesktopLiveGameplayView : public QWidget {
    Q_OBJECT
public:
    DesktopLiveGameplayView(AppContext& context, const MatchStateSnapshot& match, LiveGameplayOptions options = {},
                            QWidget* parent = nullptr);
    ~DesktopLiveGameplayView() override;

    void setOnFinishMatch(std::function<void(const MatchStateSnapshot&)> onFinish) { onFinish_ = std::move(onFinish); }
    void setOnExit(std::function<void()> onExit) { onExit_ = std::move(onExit); }

    // The organiser's operations, as the buttons, the board and the keys call them.
    void handleDart(const DartHit& dart);
    void handleQuickScore(std::int64_t total);
    void finishVisitManually();
    void skipTurn();
    void undo();
    void redo();
    void toggleInput();
    void exitMatch();

    const TurnManager& manager() const { return *manager_; }
    const MatchStateSnapshot& state() const;
    QString titleLine() const;
    // Empty while nothing was said yet.
    QString statusBanner() const { return statusBanner_; }
    bool useDartboard() const { return useDartboard_; }
    bool isBotTurnPending() const;

    LiveInputColumn* inputColumn() const { return inputColumn_; }
    LiveScoreboardColumn* scoreboardColumn() const { return scoreboard_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }
    QPushButton* endVisitButton() const { return endVisit_; }
    QPushButton* skipTurnButton() const { return skipTurn_; }
    QPushButton* inputToggleButton() const { return toggleInput_; }
    QPushButton* exitButton() const { return exit_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void triggerBotIfNeeded();
    void throwBotDart();
    void completeTournamentIfLinked(const MatchStateSnapshot& snapshot);
    void finish(const MatchStateSnapshot& snapshot);
    void setStatusBanner(const QString& text);
    void setUseDartboard(bool useDartboard);
    void showState();
    void showHistoryButtons();
    void relabel();
    void restyle();

    AppContext& context_;
    LiveGameplayOptions options_;
    std::unique_ptr<TurnManager> manager_;
    std::vector<Subscription> managerSubscriptions_;
    BotTurnScheduler* bot_ = nullptr;
    bool useDartboard_ = true;
    QString statusBanner_;
    bool finishReported_ = false;

    QLabel* title_ = nullptr;
    QLabel* banner_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* endVisit_ = nullptr;
    QPushButton* skipTurn_ = nullptr;
    QPushButton* toggleInput_ = nullptr;
    QPushButton* exit_ = nullptr;
    QShortcut* undoKey_ = nullptr;
    QShortcut* redoKey_ = nullptr;
    LiveInputColumn* inputColumn_ = nullptr;
    LiveScoreboardColumn* scoreboard_ = nullptr;

    std::function<void(const MatchStateSnapshot&)> onFinish_;
    std::function<void()> onExit_;
};

} // namespace oxbeam
