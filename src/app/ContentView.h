#pragma once

#include "DesktopSection.h"
#include "Models/GameMode.h"
#include "Models/MatchStateSnapshot.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <concepts>
#include <map>
#include <optional>
#include <utility>

class QListWidget;
class QSplitter;
class QStackedWidget;

namespace oxbeam {

class AppContext;
struct AppTheme;
class SaveFailureBanner;
class SystemColorScheme;
class UpdateBanner;
class WindowState;

// The root of the window. It alone decides what fills the window (a live match, a
// finished match's results, or the sidebar with the selected section), shows the update
// banner on top while a newer version is announced and, under it, the save-failure banner
// while the data file could not be written, opens the new-game sheet, picks the
// theme and starts the launch-time update check. Screens only raise the callbacks below.
class ContentView : public QWidget {
    Q_OBJECT
public:
    enum class MainArea { sections, liveMatch, results };

    ContentView(AppContext& context, WindowState& state, QWidget* parent = nullptr);
    ~ContentView() override;

    // Callbacks of the screens.
    void onNewGame(std::optional<GameMode> mode);
    void onContinueMatch(const MatchStateSnapshot& match);
    void onOpenTournaments();
    void onOpenSettings();
    void onStartMatch(const MatchStateSnapshot& match);
    void onOpenMatch(const MatchStateSnapshot& match);
    void onFinishMatch(const MatchStateSnapshot& match);
    void onExit();
    void onPlayAgain(const MatchStateSnapshot& match);
    void onReturnHome();

    MainArea mainArea() const;
    const std::optional<GameMode>& setupInitialMode() const { return setupInitialMode_; }
    const std::optional<MatchStateSnapshot>& activeGameplayMatch() const { return activeGameplayMatch_; }
    const std::optional<MatchStateSnapshot>& completedResultMatch() const { return completedResultMatch_; }

    UpdateBanner* banner() const { return banner_; }
    SaveFailureBanner* saveFailureBanner() const { return saveFailureBanner_; }
    QListWidget* sidebar() const { return sidebar_; }
    QWidget* sectionScreen(DesktopSection section) const;
    QWidget* currentSectionScreen() const;
    QWidget* liveScreen() const { return liveScreen_; }
    QWidget* resultsScreen() const { return resultsScreen_; }
    QDialog* newGameSheet() const { return sheet_; }
    SystemColorScheme& systemColorScheme() const { return *systemScheme_; }
    bool hasRunLaunchTask() const { return launchTaskRan_; }

    // True while `screen` (or the screen it is part of) is one the window shows: the live
    // match or results screen on show, the open new-game sheet, or the selected section's
    // screen while the sections fill the window. False for a replaced, hidden or deleted one.
    bool isShown(const QObject* screen) const;

    // Wraps a screen's callback so it runs only while that screen is shown. A replaced screen
    // lingers until its deferred delete, and a late call from it (a bot timer, a queued
    // click) must not finish or leave the screen that took its place. Use it for every
    // callback a screen raises, e.g.
    //   connect(screen, &LiveMatchScreen::exitRequested, this, whileShown(screen, [this] { onExit(); }));
    //   screen->setOnFinishMatch(whileShown(screen, [this](const MatchStateSnapshot& m) { onFinishMatch(m); }));
    // The wrapper names the screen, so a screen takes its callbacks after it is built (a
    // signal or a setter), not as constructor arguments.
    template <typename Callback>
    auto whileShown(QObject* screen, Callback callback)
    {
        return [self = QPointer<ContentView>(this), screen = QPointer<QObject>(screen),
                callback = std::move(callback)](auto&&... args)
            requires std::invocable<const Callback&, decltype(args)...>
        {
            if (!self || !screen || !self->isShown(screen)) return;
            callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSectionScreen(DesktopSection section);
    QWidget* makeLiveScreen(const MatchStateSnapshot& match);
    QWidget* makeResultsScreen(const MatchStateSnapshot& match);
    QDialog* makeNewGameSheet();

    void setActiveGameplayMatch(std::optional<MatchStateSnapshot> match);
    void setCompletedResultMatch(std::optional<MatchStateSnapshot> match);
    void updateMainArea();
    void showSelectedSection();
    void relabelSidebar();
    void restyleSidebar();
    AppTheme chosenTheme() const;
    void refreshTheme();
    void showTheme(const AppTheme& theme);
    void openSheet();
    void closeSheet();
    void runLaunchTask();
    // Library screens that raise callbacks get them once they are built.
    QWidget* makeHomeScreen();
    QWidget* makeHistoryScreen();
    QWidget* makeTournamentsScreen();

    AppContext& context_;
    WindowState& state_;
    SystemColorScheme* systemScheme_ = nullptr;

    std::optional<GameMode> setupInitialMode_;
    std::optional<MatchStateSnapshot> activeGameplayMatch_;
    std::optional<MatchStateSnapshot> completedResultMatch_;

    UpdateBanner* banner_ = nullptr;
    SaveFailureBanner* saveFailureBanner_ = nullptr;
    QStackedWidget* mainArea_ = nullptr;
    QSplitter* sectionsPage_ = nullptr;
    QWidget* livePage_ = nullptr;
    QWidget* resultsPage_ = nullptr;
    QListWidget* sidebar_ = nullptr;
    QStackedWidget* detail_ = nullptr;
    std::map<DesktopSection, QWidget*> sectionScreens_;
    QPointer<QWidget> liveScreen_;
    QPointer<QWidget> resultsScreen_;
    QPointer<QDialog> sheet_;
    bool launched_ = false;
    bool launchTaskRan_ = false;
};

} // namespace oxbeam
