#pragma once

#include "DesignSystem/AppPalette.h"
#include "Features/Common/RefreshWhenShown.h"
#include "Models/GameMode.h"
#include "Models/MatchStateSnapshot.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace oxbeam {

class AdaptiveGridLayout;
class AppContext;
class CapsuleBadge;
class DartsCard;
class HomeModeCard;
class LibraryFrame;
struct HomeSummary;

// The home section: the header with the brand, the title and three counters, the card to
// continue the unfinished match, the six game modes and the newest finished matches. It
// only reads the store and hands every action to the root view.
//
// A change of what it shows only marks it stale while it is hidden (a live match changes the
// store with every dart); it catches up when it is shown.
class DesktopHomeView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(std::optional<GameMode>)> onNewGame;
        std::function<void(const MatchStateSnapshot&)> onContinueMatch;
        std::function<void()> onOpenTournaments;
        std::function<void()> onOpenSettings;
    };

    explicit DesktopHomeView(AppContext& context, QWidget* parent = nullptr);
    ~DesktopHomeView() override;

    // Given after construction, so the root view can name the screen in them.
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    // For tests: how often the screen was brought up to date, and whether it is behind.
    int refreshCount() const { return refresher_.refreshCount(); }
    bool isStale() const { return refresher_.isStale(); }
    const std::optional<MatchStateSnapshot>& continueMatch() const { return continueMatch_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct RecentRow {
        DartsCard* card = nullptr;
        QLabel* mode = nullptr;
        QLabel* winner = nullptr;
        QLabel* date = nullptr;
    };
    struct Counter {
        QLabel* value = nullptr;
        QLabel* label = nullptr;
    };

    void buildHeader();
    void buildContinueCard();
    void buildModeGrid();
    void buildRecentMatches();
    RecentRow makeRecentRow(QWidget* parent);

    void refresh();
    void showSummary(const HomeSummary& summary);
    void restyle();

    void continueClicked();

    AppContext& context_;
    Callbacks callbacks_;
    LibraryFrame* frame_ = nullptr;

    CapsuleBadge* badge_ = nullptr;
    QLabel* offlineLine_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* tagline_ = nullptr;
    std::array<Counter, 3> counters_{};
    QPushButton* newGame_ = nullptr;

    DartsCard* continueCard_ = nullptr;
    QLabel* continueTitle_ = nullptr;
    QLabel* continueSummary_ = nullptr;
    QPushButton* continueButton_ = nullptr;

    QLabel* modesHeading_ = nullptr;
    AdaptiveGridLayout* modeGrid_ = nullptr;
    std::vector<HomeModeCard*> modeCards_;

    QLabel* recentHeading_ = nullptr;
    QPushButton* tournamentsButton_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QWidget* recentList_ = nullptr;
    std::vector<RecentRow> recentRows_;
    DartsCard* noRecentCard_ = nullptr;
    QLabel* noRecentText_ = nullptr;

    std::optional<MatchStateSnapshot> continueMatch_;
    std::optional<AppPalette> styledPalette_;
    RefreshWhenShown refresher_{*this, [this] { refresh(); }};
};

} // namespace oxbeam
