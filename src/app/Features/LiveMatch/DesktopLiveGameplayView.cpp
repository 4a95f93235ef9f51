/*
 * Runs one match on screen: input goes to the turn manager, and the manager's signals bring the
 * new state back to the labels, the input column and the scoreboard. The operations therefore
 * never redraw the match themselves; they handle what follows from an outcome, which is the
 * banner, the sound, the end of the match and the next bot dart. A bot's turn is a loop through a
 * timer: a dart is recorded, the next wait starts if a bot is still to throw, and its end records
 * another dart by the same route as a person's. Leaving, finishing or hiding the screen breaks
 * that loop.
 */
#include "Features/LiveMatch/DesktopLiveGameplayView.h"

#include "AppContext.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/FeedbackService.h"
#include "DesignSystem/TextStyle.h"
#include "Domain/TournamentEngine.h"
#include "Engine/BotThrowGenerator.h"
#include "Engine/EngineValidationError.h"
#include "Features/LiveMatch/BotTurnScheduler.h"
#include "Features/LiveMatch/LiveInputColumn.h"
#include "Features/LiveMatch/LiveMatchText.h"
#include "Features/LiveMatch/LiveScoreboardColumn.h"
#include "Repositories/DesktopDataStore.h"
#include "Resources/L10n.h"
#include "TurnManager/TurnManager.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace oxbeam {

namespace {

QPushButton* headerButton(const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // The name is wrapped, not translated; QLatin1String reads it as Latin-1, which suits these
    // plain ASCII names.
    button->setObjectName(QLatin1String(objectName));
    // Space and Tab are the screen's keys, not a focused button's.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString errorText(const EngineValidationError& error)
{
    return QString::fromStdString(error.text());
}

} // namespace

DesktopLiveGameplayView::DesktopLiveGameplayView(AppContext& context, const MatchStateSnapshot& match,
                                                 LiveGameplayOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(options)
{
    setObjectName(QStringLiteral("liveGameplayView"));
    DesktopDataStore& store = context_.store();
    // The manager hands snapshots to this callback, which puts them in the store. The store is
    // captured by reference and must outlive the manager; the clock and the id source in the
    // options are dereferenced here and must be set.
    manager_ = std::make_unique<TurnManager>(
        match, [&store](const MatchStateSnapshot& snapshot) { store.upsertMatch(snapshot); }, *options_.clock,
        *options_.ids);
    // Made before anything can ask for a bot turn; the callback checks the state again when it
    // runs, so it needs no data from the moment of scheduling.
    bot_ = new BotTurnScheduler(options_.botDelay, [this] { throwBotDart(); }, this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 18, 18, 18);
    outer->setSpacing(14);

    // Header: title and banner, then the six buttons.
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = new QLabel(header);
    title_->setObjectName(QStringLiteral("titleLine"));
    title_->setFont(textStyleFont(TextStyle::headline));
    banner_ = new QLabel(header);
    banner_->setObjectName(QStringLiteral("statusBanner"));
    banner_->setFont(textStyleFont(TextStyle::caption));
    // Hidden until there is something to say; setStatusBanner shows it with the first text that is
    // not empty.
    banner_->setVisible(false);
    // A long summary is cut at the buttons instead of widening the window.
    banner_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addWidget(title_);
    titles->addWidget(banner_);
    // The titles take the room the buttons leave.
    headerRow->addLayout(titles, 1);
    undo_ = headerButton("undoButton", header);
    redo_ = headerButton("redoButton", header);
    endVisit_ = headerButton("endVisitButton", header);
    skipTurn_ = headerButton("skipTurnButton", header);
    toggleInput_ = headerButton("inputToggleButton", header);
    exit_ = headerButton("exitMatchButton", header);
    for (QPushButton* button : {undo_, redo_, endVisit_, skipTurn_, toggleInput_, exit_}) headerRow->addWidget(button);
    connect(undo_, &QPushButton::clicked, this, &DesktopLiveGameplayView::undo);
    connect(redo_, &QPushButton::clicked, this, &DesktopLiveGameplayView::redo);
    connect(endVisit_, &QPushButton::clicked, this, &DesktopLiveGameplayView::finishVisitManually);
    connect(skipTurn_, &QPushButton::clicked, this, &DesktopLiveGameplayView::skipTurn);
    connect(toggleInput_, &QPushButton::clicked, this, &DesktopLiveGameplayView::toggleInput);
    connect(exit_, &QPushButton::clicked, this, &DesktopLiveGameplayView::exitMatch);
    DartsCard* headerCard = dartsCard(header, false, std::nullopt, this);
    headerCard->setObjectName(QStringLiteral("headerCard"));
    outer->addWidget(headerCard);

    // Keys. A focused text field keeps Ctrl+Z and Space for itself.
    undoKey_ = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), this);
    redoKey_ = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), this);
    auto* spaceKey = new QShortcut(QKeySequence(Qt::Key_Space), this);
    auto* tabKey = new QShortcut(QKeySequence(Qt::Key_Tab), this);
    connect(undoKey_, &QShortcut::activated, this, &DesktopLiveGameplayView::undo);
    connect(redoKey_, &QShortcut::activated, this, &DesktopLiveGameplayView::redo);
    connect(spaceKey, &QShortcut::activated, this, &DesktopLiveGameplayView::finishVisitManually);
    connect(tabKey, &QShortcut::activated, this, &DesktopLiveGameplayView::toggleInput);

    // Main row: the input column takes what the fixed scoreboard column leaves.
    auto* mainRow = new QHBoxLayout;
    mainRow->setSpacing(16);
    inputColumn_ = new LiveInputColumn(context_, *options_.ids);
    // The input column only reports what was entered. Whether it counts is decided by the manager,
    // so the callbacks pass it on unchecked.
    inputColumn_->setOnDart([this](const DartHit& dart) { handleDart(dart); });
    inputColumn_->setOnQuickScore([this](std::int64_t total) { handleQuickScore(total); });
    inputColumn_->setOnUseDartboardChosen([this](bool useDartboard) { setUseDartboard(useDartboard); });
    DartsCard* inputCard = dartsCard(inputColumn_, false, std::nullopt, this);
    inputCard->setObjectName(QStringLiteral("inputCard"));
    mainRow->addWidget(inputCard, 1);
    scoreboard_ = new LiveScoreboardColumn(context_, this);
    scoreboard_->setObjectName(QStringLiteral("scoreboardColumn"));
    scoreboard_->setFixedWidth(LiveScoreboardColumn::columnWidth);
    mainRow->addWidget(scoreboard_);
    outer->addLayout(mainRow, 1);

    // The subscriptions are the one route from a changed match to the screen. They are kept in a
    // list because the destructor has to drop them.
    managerSubscriptions_.push_back(manager_->stateChanged().subscribe([this] { showState(); }));
    managerSubscriptions_.push_back(manager_->undoStackChanged().subscribe([this] { showHistoryButtons(); }));
    managerSubscriptions_.push_back(manager_->redoStackChanged().subscribe([this] { showHistoryButtons(); }));
    connect(&context_, &AppContext::settingsChanged, this, &DesktopLiveGameplayView::relabel);
    connect(&context_, &AppContext::themeChanged, this, &DesktopLiveGameplayView::restyle);

    // Fills the screen once by hand for the match as it was opened. It comes last because these
    // calls use the manager, the buttons and both columns.
    relabel();
    restyle();
    showState();
}

DesktopLiveGameplayView::~DesktopLiveGameplayView()
{
    // The wait and the subscriptions call into this object, so both are ended first, while the
    // members and child widgets they use still exist.
    bot_->cancel();
    managerSubscriptions_.clear();
}

const MatchStateSnapshot& DesktopLiveGameplayView::state() const
{
    return manager_->state();
}

QString DesktopLiveGameplayView::titleLine() const
{
    return title_->text();
}

bool DesktopLiveGameplayView::isBotTurnPending() const
{
    return bot_->isPending();
}

// --- Operations.

void DesktopLiveGameplayView::handleDart(const DartHit& dart)
{
    // An optional outside the try keeps the guarded part to the one call that may refuse; what
    // follows then runs only on an accepted dart.
    std::optional<DartApplicationOutcome> outcome;
    try {
        outcome.emplace(manager_->recordDart(dart, options_.ids->next(), options_.clock->now()));
    } catch (const EngineValidationError& error) {
        // Refused: the match is as it was and no bot is started, so a refused bot dart ends the chain.
        setStatusBanner(errorText(error));
        // A refused dart sounds like a bust, so it is noticed even when nobody reads the banner.
        FeedbackService::triggerBust(context_.settings());
        return;
    }
    setStatusBanner(QString::fromStdString(outcome->eventSummary));
    // The flags choose only the sound, with a win going before a bust. Whether the match is over
    // is read from the status below, so a winning dart that leaves the match in progress goes on
    // to the next turn.
    if (outcome->isWin) {
        FeedbackService::triggerWin(context_.settings());
    } else if (outcome->isBust) {
        FeedbackService::triggerBust(context_.settings());
    } else {
        FeedbackService::triggerTap(context_.settings());
    }
    if (outcome->snapshot.status == MatchStatus::finished) {
        // The tournament is updated before the finish is reported, since the finish callback may
        // take this screen away.
        completeTournamentIfLinked(outcome->snapshot);
        finish(outcome->snapshot);
        return;
    }
    // Closes the bot's loop. The next dart comes from the timer and not from a direct call, so a
    // long run of bot darts does not nest.
    triggerBotIfNeeded();
}

void DesktopLiveGameplayView::handleQuickScore(std::int64_t total)
{
    std::optional<DartApplicationOutcome> outcome;
    try {
        outcome.emplace(manager_->commitQuickScore(total, std::nullopt, std::nullopt, options_.ids->next(),
                                                   options_.clock->now()));
    } catch (const EngineValidationError& error) {
        // Returns without touching the bot, so a wait that is already running goes on to its end.
        setStatusBanner(errorText(error));
        FeedbackService::triggerBust(context_.settings());
        return;
    }
    setStatusBanner(QString::fromStdString(outcome->eventSummary));
    // Chosen by the match's status alone: a quick score that busts is an accepted entry.
    if (outcome->snapshot.status == MatchStatus::finished) {
        FeedbackService::triggerWin(context_.settings());
        // The same order as for a dart: first the tournament, then the report.
        completeTournamentIfLinked(outcome->snapshot);
        finish(outcome->snapshot);
        return;
    }
    FeedbackService::triggerTap(context_.settings());
    triggerBotIfNeeded();
}

void DesktopLiveGameplayView::finishVisitManually()
{
    // Reached from the button and from Space at any moment, so a refusal is expected here and,
    // unlike a refused dart, gives neither text nor sound. An accepted end of the visit is silent
    // too and only changes the banner.
    std::optional<DartApplicationOutcome> outcome;
    try {
        outcome.emplace(manager_->completeVisitEarly(options_.ids->next(), options_.clock->now()));
    } catch (const EngineValidationError&) {
        // Nothing to end (a full visit, a finished match): the banner keeps what it says.
        return;
    }
    setStatusBanner(QString::fromStdString(outcome->eventSummary));
    if (outcome->snapshot.status == MatchStatus::finished) {
        completeTournamentIfLinked(outcome->snapshot);
        finish(outcome->snapshot);
        return;
    }
    triggerBotIfNeeded();
}

void DesktopLiveGameplayView::skipTurn()
{
    try {
        // The outcome is not used: the banner keeps its text, and the screen follows through the
        // manager's signal.
        manager_->skipCurrentTurn(options_.ids->next(), options_.clock->now());
    } catch (const EngineValidationError&) {
        // Dropped; the bot is asked all the same.
    }
    // Safe to ask after a refusal as well, because the match's status and the current player are
    // checked there.
    triggerBotIfNeeded();
}

// Undo and redo change the match alone: the banner stays, no sound, and a waiting bot dart
// is left to check for itself whose turn it is when its wait ends.
void DesktopLiveGameplayView::undo()
{
    manager_->undo(false);
}

void DesktopLiveGameplayView::redo()
{
    manager_->redo();
}

void DesktopLiveGameplayView::toggleInput()
{
    // Goes through setUseDartboard, as the input column's own choice does, so the button's text
    // stays in step either way.
    setUseDartboard(!useDartboard_);
}

void DesktopLiveGameplayView::exitMatch()
{
    // A wait left running could still add a bot dart to the match after the player has left.
    bot_->cancel();
    // A copy: the callback may remove this screen.
    const std::function<void()> onExit = onExit_;
    if (onExit) onExit();
}

// --- Bots.

void DesktopLiveGameplayView::triggerBotIfNeeded()
{
    // Cancels before looking at the match, so a wait from an earlier turn is dropped even when a
    // person is next. Asking twice in a row leaves one pending dart, with its delay counted from
    // the second call.
    bot_->cancel();
    const MatchStateSnapshot& match = manager_->state();
    if (match.status != MatchStatus::inProgress) return;
    // No current player means that nobody can throw, and is treated like a person's turn: nothing
    // is scheduled.
    const std::optional<MatchParticipantState> current = match.currentPlayer();
    if (!current || !current->isBot) return;
    bot_->schedule();
}

void DesktopLiveGameplayView::throwBotDart()
{
    const MatchStateSnapshot& match = manager_->state();
    // An undo or redo during the wait may have handed the turn to a person or ended the match;
    // a generated dart then belongs to nobody.
    if (match.status != MatchStatus::inProgress) return;
    const std::optional<MatchParticipantState> current = match.currentPlayer();
    if (!current || !current->isBot) return;
    // The dart is generated completely before handleDart changes the state that match refers to.
    // From there it is handled like a click, with the same banner, sounds and finish.
    handleDart(BotThrowGenerator::nextDart(match, *options_.random, *options_.ids));
}

// --- Finishing.

void DesktopLiveGameplayView::completeTournamentIfLinked(const MatchStateSnapshot& snapshot)
{
    // All three ids are needed: a match outside a tournament has nothing to report to, and one
    // that finished without a winner cannot be entered as a result.
    if (!snapshot.tournamentId || !snapshot.tournamentMatchId || !snapshot.winnerId) return;
    DesktopDataStore& store = context_.store();
    const std::vector<TournamentRecord>& tournaments = store.tournaments();
    const auto found = std::find_if(tournaments.begin(), tournaments.end(),
                                    [&](const TournamentRecord& t) { return t.id == *snapshot.tournamentId; });
    // If the store no longer has the tournament, the result is not entered anywhere else, and the
    // match still finishes as usual.
    if (found == tournaments.end()) return;
    // The result is a record of its own, so the upsert may change the list that the iterator
    // points into.
    const TournamentRecord updated =
        TournamentEngine::recordMatchCompletion(*found, *snapshot.tournamentMatchId, *snapshot.winnerId, snapshot.id);
    store.upsertTournament(updated);
}

void DesktopLiveGameplayView::finish(const MatchStateSnapshot& snapshot)
{
    // Reports once for the life of the screen. Undo does not clear the flag, so a match that is
    // taken back and finished again calls nobody a second time.
    if (finishReported_) return;
    finishReported_ = true;
    // No bot dart may follow the end, even if the callback leaves this screen open.
    bot_->cancel();
    // A copy: the callback may remove this screen.
    const std::function<void(const MatchStateSnapshot&)> onFinish = onFinish_;
    if (onFinish) onFinish(snapshot);
}

// --- Showing.

void DesktopLiveGameplayView::setStatusBanner(const QString& text)
{
    statusBanner_ = text;
    banner_->setText(text);
    // The label may be cut at the buttons, so the tool tip carries the whole text.
    banner_->setToolTip(text);
    banner_->setAccessibleName(text);
    banner_->setVisible(!text.isEmpty());
}

void DesktopLiveGameplayView::setUseDartboard(bool useDartboard)
{
    // Stored before relabel(), which reads it to choose the toggle button's text.
    useDartboard_ = useDartboard;
    inputColumn_->setUseDartboard(useDartboard);
    relabel();
}

void DesktopLiveGameplayView::showState()
{
    const MatchStateSnapshot& match = manager_->state();
    // The title is set here and in relabel(), because it depends on both the match and the
    // language.
    title_->setText(LiveMatchText::titleLine(match, context_.language()));
    inputColumn_->setSnapshot(match);
    scoreboard_->setSnapshot(match);
    showHistoryButtons();
}

void DesktopLiveGameplayView::showHistoryButtons()
{
    undo_->setEnabled(manager_->canUndo());
    redo_->setEnabled(manager_->canRedo());
    // The keys follow the buttons; otherwise Ctrl+Z would still call undo() while the button says
    // that there is nothing to take back.
    undoKey_->setEnabled(undo_->isEnabled());
    redoKey_->setEnabled(redo_->isEnabled());
}

void DesktopLiveGameplayView::relabel()
{
    const AppLanguageCode lang = context_.language();
    title_->setText(LiveMatchText::titleLine(manager_->state(), lang));
    const auto label = [lang](QPushButton* button, const char* key) {
        const QString text = L10n::text(key, lang);
        button->setText(text);
        button->setAccessibleName(text);
    };
    label(undo_, "undo");
    label(redo_, "redo");
    label(endVisit_, "end_visit");
    label(skipTurn_, "skip_turn");
    // Names the input a press leads to, not the one on show: with the dartboard visible the button
    // offers the number grid.
    label(toggleInput_, useDartboard_ ? "number_grid" : "dartboard");
    label(exit_, "exit_match");
    // Built from the text just set, so the tool tips must come after the labels to be in the new
    // language.
    undo_->setToolTip(undo_->text() + QStringLiteral(" (Ctrl+Z)"));
    redo_->setToolTip(redo_->text() + QStringLiteral(" (Ctrl+Shift+Z)"));
    endVisit_->setToolTip(endVisit_->text() + QStringLiteral(" (Space)"));
    toggleInput_->setToolTip(toggleInput_->text() + QStringLiteral(" (Tab)"));
    inputColumn_->relabel();
}

void DesktopLiveGameplayView::restyle()
{
    const AppPalette& palette = context_.palette();
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.primaryText.name()));
    banner_->setStyleSheet(QStringLiteral("color: %1;").arg(palette.secondaryText.name()));
    inputColumn_->restyle();
    // The background is painted from the palette in paintEvent, so a new theme shows there only
    // after a repaint.
    update();
}

void DesktopLiveGameplayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), context_.palette().primaryBackground);
}

void DesktopLiveGameplayView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A match opened on a bot's turn starts by itself; a window restored from the dock
    // (a spontaneous show) is no new showing.
    if (!event->spontaneous()) triggerBotIfNeeded();
}

void DesktopLiveGameplayView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The counterpart of showEvent: a real hide drops the pending dart and the next showing asks
    // for it again, while a minimised window lets the bot play on.
    if (!event->spontaneous()) bot_->cancel();
}

} // namespace oxbeam
