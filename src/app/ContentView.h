#pragma once

#include "DesktopSection.h"
#include "Models/GameMode.h"
#include "Models/MatchStateSnapshot.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSectionScreen(DesktopSection section);
    QWidget* makePlaceholderSection(DesktopSection section);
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
