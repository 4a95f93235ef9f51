/*
 * Lays out the main window's content and decides which of three pages fills it: the sidebar with
 * its section screens, a live match, or a match's results. Screens report through callbacks that
 * change the held matches or the WindowState; updateMainArea() then picks the page, with a live
 * match going before a result and a result before the sections. Section screens are built once and
 * kept, while live and results screens are made afresh for each match. The class also resolves the
 * theme, applies it to the windows, and runs the new-game sheet and the launch task.
 */
#include "ContentView.h"

#include "AppContext.h"
#include "DesignSystem/AppIcons.h"
#include "DesignSystem/AppTheme.h"
#include "DesignSystem/SystemColorScheme.h"
#include "DesignSystem/TextStyle.h"
#include "Features/History/DesktopHistoryView.h"
#include "Features/Home/DesktopHomeView.h"
#include "Features/LiveMatch/DesktopLiveGameplayView.h"
#include "Features/Results/DesktopMatchResultsView.h"
#include "Features/Settings/DesktopSettingsView.h"
#include "Features/Setup/DesktopNewGameSetupView.h"
#include "Features/Statistics/DesktopStatisticsView.h"
#include "Features/Tournaments/DesktopTournamentsView.h"
#include "Resources/L10n.h"
#include "SaveFailureBanner.h"
#include "Services/MacAppUpdater.h"
#include "UpdateBanner.h"
#include "WindowState.h"

#include <QDialog>
#include <QListWidget>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// The minimum is a hard limit on the sidebar; the ideal width is only its share of the splitter at
// the start.
constexpr int sidebarMinimumWidth = 190;
constexpr int sidebarIdealWidth = 220;

QString sectionKey(DesktopSection section)
{
    // The length is passed along because a string_view need not end in a zero byte.
    const std::string_view raw = rawValue(section);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

// Puts `next` in the slot and on the page in place of the old screen. A null `next` leaves the
// page empty, and an empty slot has nothing to remove.
void replaceChild(QWidget* page, QPointer<QWidget>& slot, QWidget* next)
{
    if (slot) {
        // The old screen may still be handling the click that led here.
        slot->hide();
        // Deletion waits for the event loop, since deleting a widget inside its own event handler
        // would return into a destroyed object. Hiding it first takes it off the page at once.
        slot->deleteLater();
    }
    slot = next;
    if (next) page->layout()->addWidget(next);
}

} // namespace

ContentView::ContentView(AppContext& context, WindowState& state, QWidget* parent)
    : QWidget(parent), context_(context), state_(state), systemScheme_(new SystemColorScheme(this))
{
    setObjectName(QStringLiteral("contentView"));
    setMinimumSize(960, 660);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    banner_ = new UpdateBanner(context_, this);
    column->addWidget(banner_);
    saveFailureBanner_ = new SaveFailureBanner(context_, this);
    column->addWidget(saveFailureBanner_);

    mainArea_ = new QStackedWidget(this);
    column->addWidget(mainArea_, 1);

    sectionsPage_ = new QSplitter(Qt::Horizontal, mainArea_);
    sectionsPage_->setChildrenCollapsible(false);
    sectionsPage_->setHandleWidth(0);
    sidebar_ = new QListWidget(sectionsPage_);
    sidebar_->setObjectName(QStringLiteral("sidebar"));
    sidebar_->setMinimumWidth(sidebarMinimumWidth);
    sidebar_->setIconSize(QSize(18, 18));
    sidebar_->setFrameShape(QFrame::NoFrame);
    sidebar_->setFocusPolicy(Qt::StrongFocus);
    // Items are added in the order of desktopSectionRows and are not sorted, so a list row is also
    // an index into that array. The selection, relabelling and restyling code below all rely on
    // this.
    for (const DesktopSectionRow& row : desktopSectionRows) {
        auto* item = new QListWidgetItem(sidebar_);
        item->setData(Qt::UserRole, static_cast<int>(row.section));
    }
    detail_ = new QStackedWidget(sectionsPage_);
    // All section screens exist from the start, so switching sections only changes the stack's
    // current widget and a screen keeps its state.
    for (const DesktopSectionRow& row : desktopSectionRows) {
        QWidget* screen = makeSectionScreen(row.section);
        screen->setObjectName(sectionKey(row.section) + QStringLiteral("Screen"));
        sectionScreens_[row.section] = screen;
        detail_->addWidget(screen);
    }
    sectionsPage_->addWidget(sidebar_);
    sectionsPage_->addWidget(detail_);
    // With factors 0 and 1, widening the window gives the extra width to the detail side and
    // leaves the sidebar as it is.
    sectionsPage_->setStretchFactor(0, 0);
    sectionsPage_->setStretchFactor(1, 1);
    sectionsPage_->setSizes({sidebarIdealWidth, 1240 - sidebarIdealWidth});

    livePage_ = new QWidget(mainArea_);
    livePage_->setLayout(new QVBoxLayout);
    livePage_->layout()->setContentsMargins(0, 0, 0, 0);
    resultsPage_ = new QWidget(mainArea_);
    resultsPage_->setLayout(new QVBoxLayout);
    resultsPage_->layout()->setContentsMargins(0, 0, 0, 0);
    mainArea_->addWidget(sectionsPage_);
    mainArea_->addWidget(livePage_);
    mainArea_->addWidget(resultsPage_);

    connect(sidebar_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The list reports row -1 when it has no current item; that must not be used as an index.
        if (row < 0 || row >= static_cast<int>(desktopSectionRows.size())) return;
        state_.setSelectedSection(desktopSectionRows[static_cast<std::size_t>(row)].section);
    });
    // A section is always selected: a ctrl-click or a click below the rows that empties the
    // list's selection puts the selected section's row back.
    connect(sidebar_, &QListWidget::itemSelectionChanged, this, [this] {
        if (sidebar_->selectedItems().isEmpty()) showSelectedSection();
    });
    connect(&state_, &WindowState::selectedSectionChanged, this, &ContentView::showSelectedSection);
    connect(&state_, &WindowState::showNewGameSetupChanged, this, [this](bool show) {
        if (show) {
            openSheet();
        } else {
            closeSheet();
        }
    });
    // The language may have changed, so the labels are always written again; the theme is applied
    // only if it differs.
    connect(&context_, &AppContext::settingsChanged, this, [this] {
        relabelSidebar();
        refreshTheme();
    });
    connect(&context_, &AppContext::themeChanged, this, &ContentView::restyleSidebar);
    connect(systemScheme_, &SystemColorScheme::changed, this, &ContentView::refreshTheme);
    // Qt puts back some platform colours (the tooltips') on a desktop theme change.
    connect(systemScheme_, &SystemColorScheme::desktopThemeChanged, this,
            [this] { applyTheme(window(), context_.theme()); });

    // These calls bring the widgets in line with the state as it is now, since the connections
    // above only report later changes. restyleSidebar() is called directly because setTheme()
    // emits nothing when the chosen theme equals the context's default, and the sidebar would then
    // have no icons or colours.
    relabelSidebar();
    showTheme(chosenTheme());
    restyleSidebar();
    showSelectedSection();
    updateMainArea();
    // The sheet may have been requested before this view was connected to the signal.
    if (state_.showNewGameSetup()) openSheet();
}

ContentView::~ContentView() = default;

// --- Screens.

QWidget* ContentView::makeSectionScreen(DesktopSection section)
{
    switch (section) {
    case DesktopSection::home: return makeHomeScreen();
    case DesktopSection::tournaments: return makeTournamentsScreen();
    case DesktopSection::statistics: return new DesktopStatisticsView(context_, detail_);
    case DesktopSection::history: return makeHistoryScreen();
    case DesktopSection::settings: return new DesktopSettingsView(context_, detail_);
    }
    return nullptr; // every section has its case above
}

QWidget* ContentView::makeHomeScreen()
{
    auto* home = new DesktopHomeView(context_, detail_);
    home->setCallbacks({whileShown(home, [this](std::optional<GameMode> mode) { onNewGame(mode); }),
                        whileShown(home, [this](const MatchStateSnapshot& match) { onContinueMatch(match); }),
                        whileShown(home, [this] { onOpenTournaments(); }),
                        whileShown(home, [this] { onOpenSettings(); })});
    return home;
}

QWidget* ContentView::makeTournamentsScreen()
{
    auto* tournaments = new DesktopTournamentsView(context_, {}, detail_);
    tournaments->setOnStartMatch(
        whileShown(tournaments, [this](const MatchStateSnapshot& match) { onStartMatch(match); }));
    return tournaments;
}

QWidget* ContentView::makeHistoryScreen()
{
    auto* history = new DesktopHistoryView(context_, detail_);
    history->setOnOpenMatch(whileShown(history, [this](const MatchStateSnapshot& match) { onOpenMatch(match); }));
    return history;
}

QWidget* ContentView::makeLiveScreen(const MatchStateSnapshot& match)
{
    auto* screen = new DesktopLiveGameplayView(context_, match, {}, livePage_);
    screen->setOnFinishMatch(whileShown(screen, [this](const MatchStateSnapshot& finished) { onFinishMatch(finished); }));
    screen->setOnExit(whileShown(screen, [this] { onExit(); }));
    return screen;
}

QWidget* ContentView::makeResultsScreen(const MatchStateSnapshot& match)
{
    auto* screen = new DesktopMatchResultsView(context_, match, resultsPage_);
    // A results screen already replaced may still deliver the click that was under way.
    connect(screen, &DesktopMatchResultsView::playAgain, this,
            whileShown(screen, [this](const MatchStateSnapshot& next) { onPlayAgain(next); }));
    connect(screen, &DesktopMatchResultsView::returnHome, this, whileShown(screen, [this] { onReturnHome(); }));
    return screen;
}

QDialog* ContentView::makeNewGameSheet()
{
    // The dialog's parent is the top-level window, so as a window-modal sheet it blocks that
    // window.
    auto* sheet = new DesktopNewGameSetupView(context_, setupInitialMode_, window());
    connect(sheet, &DesktopNewGameSetupView::matchStarted, this, &ContentView::onStartMatch);
    return sheet;
}

// --- Callbacks.

void ContentView::onNewGame(std::optional<GameMode> mode)
{
    // The mode goes first: raising the flag leads to openSheet(), which builds the sheet from it.
    // While a sheet is already open, the new mode has no effect on it.
    setupInitialMode_ = mode;
    state_.setShowNewGameSetup(true);
}

void ContentView::onContinueMatch(const MatchStateSnapshot& match)
{
    setActiveGameplayMatch(match);
    updateMainArea();
}

void ContentView::onOpenTournaments()
{
    state_.setSelectedSection(DesktopSection::tournaments);
}

void ContentView::onOpenSettings()
{
    state_.setSelectedSection(DesktopSection::settings);
}

void ContentView::onStartMatch(const MatchStateSnapshot& match)
{
    setActiveGameplayMatch(match);
    updateMainArea();
}

void ContentView::onOpenMatch(const MatchStateSnapshot& match)
{
    // Any status other than finished opens the live screen, so an unfinished match can be taken up
    // again from the history.
    if (match.status == MatchStatus::finished) {
        setCompletedResultMatch(match);
    } else {
        setActiveGameplayMatch(match);
    }
    updateMainArea();
}

void ContentView::onFinishMatch(const MatchStateSnapshot& match)
{
    // The live match has to be cleared, because mainArea() prefers it and would keep the results
    // page hidden. The page is switched once, after both changes.
    setActiveGameplayMatch(std::nullopt);
    setCompletedResultMatch(match);
    updateMainArea();
}

void ContentView::onExit()
{
    setActiveGameplayMatch(std::nullopt);
    updateMainArea();
}

void ContentView::onPlayAgain(const MatchStateSnapshot& match)
{
    // The old result is dropped too; otherwise leaving the new match through onExit() would bring
    // back its results page instead of the sections.
    setCompletedResultMatch(std::nullopt);
    setActiveGameplayMatch(match);
    updateMainArea();
}

void ContentView::onReturnHome()
{
    setCompletedResultMatch(std::nullopt);
    // Selected before the page switch, so the sections page appears with the home screen already
    // on it.
    state_.setSelectedSection(DesktopSection::home);
    updateMainArea();
}

// --- State.

void ContentView::setActiveGameplayMatch(std::optional<MatchStateSnapshot> match)
{
    // Every match made live gets a fresh screen; the one on show before goes as on exit.
    activeGameplayMatch_ = std::move(match);
    // The new screen is built before replaceChild() runs, while the old one is still in its slot.
    // Callers must follow up with updateMainArea(), as nothing here changes the visible page.
    replaceChild(livePage_, liveScreen_, activeGameplayMatch_ ? makeLiveScreen(*activeGameplayMatch_) : nullptr);
}

void ContentView::setCompletedResultMatch(std::optional<MatchStateSnapshot> match)
{
    completedResultMatch_ = std::move(match);
    // Works like the live screen's slot: passing nullopt removes the results screen, and the
    // caller switches the page.
    replaceChild(resultsPage_, resultsScreen_,
                 completedResultMatch_ ? makeResultsScreen(*completedResultMatch_) : nullptr);
}

// The one place that ranks the pages. Both matches may be set at once, as when a match is opened
// while a result is held; the live one wins, and the result shows again once it is cleared.
ContentView::MainArea ContentView::mainArea() const
{
    if (activeGameplayMatch_) return MainArea::liveMatch;
    if (completedResultMatch_) return MainArea::results;
    return MainArea::sections;
}

void ContentView::updateMainArea()
{
    switch (mainArea()) {
    case MainArea::liveMatch: mainArea_->setCurrentWidget(livePage_); break;
    case MainArea::results: mainArea_->setCurrentWidget(resultsPage_); break;
    case MainArea::sections: mainArea_->setCurrentWidget(sectionsPage_); break;
    }
}

QWidget* ContentView::sectionScreen(DesktopSection section) const
{
    // A lookup with find() adds no empty entry for an unknown section, as operator[] would; the
    // caller gets null.
    const auto found = sectionScreens_.find(section);
    return found != sectionScreens_.end() ? found->second : nullptr;
}

QWidget* ContentView::currentSectionScreen() const
{
    return detail_->currentWidget();
}

// Tells whether the screen holding this object is the one the user sees. A replaced screen is no
// longer in its slot, so the walk passes it by, reaches this view and gives false; the same
// happens for a section that is not the current one.
bool ContentView::isShown(const QObject* screen) const
{
    // Walk up to the screen itself, so a callback may name any widget inside its screen.
    for (const QObject* object = screen; object; object = object->parent()) {
        if (object == this) return false;
        // Empty slots yield null, which cannot match, as the loop runs only on non-null objects.
        // The sheet counts as shown whatever page lies behind it.
        if (object == sheet_.data()) return true;
        if (object == liveScreen_.data()) return mainArea() == MainArea::liveMatch;
        if (object == resultsScreen_.data()) return mainArea() == MainArea::results;
        if (object == currentSectionScreen()) return mainArea() == MainArea::sections;
    }
    return false;
}

void ContentView::showSelectedSection()
{
    const DesktopSection section = state_.selectedSection();
    for (std::size_t i = 0; i < desktopSectionRows.size(); ++i) {
        if (desktopSectionRows[i].section != section) continue;
        // Without the blocker, setCurrentRow() would emit currentRowChanged and write the section
        // back to the state this call is just reading from.
        const QSignalBlocker blocker(sidebar_);
        sidebar_->setCurrentRow(static_cast<int>(i));
    }
    // Runs even when no row matched, so the detail side follows the state and not the list.
    detail_->setCurrentWidget(sectionScreen(section));
}

void ContentView::relabelSidebar()
{
    // Written here in English and Russian, chosen by the language; Turkish shows English.
    sidebar_->setAccessibleName(context_.language() == AppLanguageCode::ru ? QStringLiteral("Разделы")
                                                                            : QStringLiteral("Sections"));
    for (int i = 0; i < sidebar_->count(); ++i) {
        const DesktopSectionRow& row = desktopSectionRows[static_cast<std::size_t>(i)];
        sidebar_->item(i)->setText(L10n::text(row.textKey, context_.language()));
    }
}

// Style sheets stay on the sidebar alone: one on a container would pin the palette of
// everything inside it and the screens would stop following the theme.
void ContentView::restyleSidebar()
{
    const AppPalette& palette = context_.palette();
    for (int i = 0; i < sidebar_->count(); ++i) {
        const DesktopSectionRow& row = desktopSectionRows[static_cast<std::size_t>(i)];
        sidebar_->item(i)->setIcon(AppIcons::icon(row.iconName, palette.accent));
    }
    // The selected row gets the accent at 22 % opacity. HexArgb is needed to keep that in the
    // style sheet: the text becomes #38 followed by the colour's six digits, while the plain
    // name() drops the alpha.
    QColor selected = palette.accent;
    selected.setAlphaF(0.22f);
    sidebar_->setStyleSheet(
        // Qt's dotted focus rectangle is off (outline: 0); the focused row gets an accent ring
        // instead, drawn in the transparent border every row keeps, so nothing shifts.
        QStringLiteral("QListWidget#sidebar { background-color: %1; border: none; padding: 10px 8px;"
                       " border-right: 1px solid %4; outline: 0; color: %2; font-size: 13px; }"
                       "QListWidget#sidebar::item { padding: 5px 6px; border: 2px solid transparent;"
                       " border-radius: 6px; color: %2; }"
                       "QListWidget#sidebar::item:selected { background-color: %3; color: %2; }"
                       "QListWidget#sidebar::item:hover:!selected { background-color: %4; }"
                       "QListWidget#sidebar::item:focus { border-color: %5; }")
            .arg(palette.elevatedCard.name(), palette.primaryText.name(), selected.name(QColor::HexArgb),
                 palette.border.name(QColor::HexArgb), palette.accent.name()));
}

AppTheme ContentView::chosenTheme() const
{
    // Derived anew on each call from the stored preference and the desktop's current scheme, so it
    // can differ from the context's theme until showTheme() runs.
    return AppTheme::resolve(context_.settings().themePreference, systemScheme_->current());
}

void ContentView::refreshTheme()
{
    // Most settings changes (language, sounds) keep the theme; the window then stays as it is.
    const AppTheme theme = chosenTheme();
    if (theme != context_.theme()) showTheme(theme);
}

void ContentView::showTheme(const AppTheme& theme)
{
    // Windows first, so screens restyling on the change already see the new window palette.
    applyTheme(window(), theme);
    // The sheet is a window of its own, so it is given the theme separately.
    if (sheet_) applyTheme(sheet_, theme);
    context_.setTheme(theme);
}

// --- The new-game sheet.

void ContentView::openSheet()
{
    // One sheet at a time: a repeated request keeps the open one and whatever was entered in it.
    if (sheet_) return;
    QDialog* sheet = makeNewGameSheet();
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    applyTheme(sheet, context_.theme());
    // Recorded before open(), so that isShown() and showTheme() know the sheet from its first
    // moment.
    sheet_ = sheet;
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        // Forget the closing sheet at once, so the next request opens a new one.
        if (sheet_ == sheet) sheet_ = nullptr;
        // Lowers the flag when the user closes the sheet. If that signal comes back as
        // closeSheet(), the slot is already empty and it returns at once.
        state_.setShowNewGameSetup(false);
    });
    // Returns immediately, unlike exec(), so the caller goes on and the result arrives through
    // finished.
    sheet->open();
}

void ContentView::closeSheet()
{
    if (!sheet_) return;
    QDialog* sheet = sheet_;
    // Emptied before reject(), which emits finished while it runs; the handler then finds the slot
    // already cleared. A sheet that is already hidden is not rejected again, so finished is not
    // emitted twice.
    sheet_ = nullptr;
    if (sheet->isVisible()) sheet->reject();
}

// --- Launch.

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again after a restore, but the launch work belongs to the first one only.
    if (launched_) return;
    launched_ = true;
    // The window may have been given only after construction; its colours follow the theme
    // from the first frame. Later showings (a restore, say) change nothing.
    applyTheme(window(), context_.theme());
    // A zero timer runs the task once control is back in the event loop, so it does not hold up
    // the showing. With this view as its context, the call is dropped if the view is destroyed
    // first.
    QTimer::singleShot(0, this, &ContentView::runLaunchTask);
}

void ContentView::runLaunchTask()
{
    // Set even when the automatic check is turned off: it records that the task ran, not that
    // updates were looked for.
    launchTaskRan_ = true;
    MacAppUpdater& updater = context_.updater();
    if (updater.autoCheckOnLaunch()) updater.checkForUpdates(true);
}

} // namespace oxbeam
