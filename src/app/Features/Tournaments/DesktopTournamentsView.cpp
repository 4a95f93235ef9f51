/*
 * Builds the tournaments screen and keeps its column of cards in step with the store. Creating a
 * tournament and starting a match write to the store only; the cards change when the context's
 * signals reach markStale. That refreshes at once on a visible screen and otherwise leaves a flag
 * for the next showEvent. refresh then matches the old cards to the store's records by id, keeps
 * those still accurate and replaces the others. A theme change takes the same path with a second
 * flag that rules out keeping any card.
 */
#include "Features/Tournaments/DesktopTournamentsView.h"

#include "AppContext.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/DartsCard.h"
#include "Domain/TournamentEngine.h"
#include "Engine/GameRulesEngine.h"
#include "Features/Common/BackgroundPage.h"
#include "Features/Tournaments/DesktopTournamentCardView.h"
#include "Features/Tournaments/TournamentRules.h"
#include "Models/Clock.h"
#include "Models/EnumText.h"
#include "Models/MatchStateSnapshot.h"
#include "Models/RandomSource.h"
#include "Models/TournamentFormat.h"
#include "Models/TournamentRecord.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DesktopDataStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace oxbeam {

namespace {

// The result points into `players`, so it holds only while that vector is left unchanged; an
// unknown id gives null.
const PlayerProfile* findPlayer(const std::vector<PlayerProfile>& players, const Uuid& id)
{
    const auto found = std::find_if(players.begin(), players.end(), [&](const PlayerProfile& p) { return p.id == id; });
    return found != players.end() ? &*found : nullptr;
}

QString formatTitle(TournamentFormat format)
{
    switch (format) {
    case TournamentFormat::singleElimination: return QStringLiteral("Single Elimination");
    case TournamentFormat::roundRobin: return QStringLiteral("Round Robin");
    case TournamentFormat::randomizedBracket: return QStringLiteral("Randomized Bracket");
    }
    // Reached only by a value that is none of the three cases; a format added without a case here
    // would get a blank title.
    return {};
}

} // namespace

// Empty Sources leave all three pointers null, which the other constructor turns into the system's
// own.
DesktopTournamentsView::DesktopTournamentsView(AppContext& context, StartMatch onStartMatch, QWidget* parent)
    : DesktopTournamentsView(context, std::move(onStartMatch), Sources{}, parent)
{
}

DesktopTournamentsView::DesktopTournamentsView(AppContext& context, StartMatch onStartMatch, Sources sources,
                                               QWidget* parent)
    : QWidget(parent), context_(context), onStartMatch_(std::move(onStartMatch)), sources_(sources)
{
    // Each source falls back on its own, so a caller may replace the clock alone. The pointers are
    // borrowed: whatever is passed in has to outlive this view, since later creations and matches
    // use it too.
    if (!sources_.clock) sources_.clock = &Clock::system();
    if (!sources_.random) sources_.random = &RandomSource::system();
    if (!sources_.ids) sources_.ids = &UuidGenerator::system();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("tournamentsScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width. With the horizontal bar off, content wider than that
    // would be cut off, not scrolled to.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);

    page_ = new BackgroundPage(context_, scroll_);
    auto* column = new QVBoxLayout(page_);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    // The creation card.
    auto* creation = new QWidget;
    auto* row = new QHBoxLayout(creation);
    row->setContentsMargins(0, 0, 0, 0);
    nameField_ = new QLineEdit(creation);
    nameField_->setObjectName(QStringLiteral("tournamentNameField"));
    nameField_->setPlaceholderText(QStringLiteral("Tournament Name"));
    nameField_->setAccessibleName(QStringLiteral("Tournament Name"));
    nameField_->setFixedWidth(240);
    auto* formatLabel = new QLabel(QStringLiteral("Format"), creation);
    formatPicker_ = new QComboBox(creation);
    formatPicker_->setObjectName(QStringLiteral("tournamentFormatPicker"));
    formatPicker_->setAccessibleName(QStringLiteral("Format"));
    formatPicker_->setFixedWidth(240);
    // Each row carries its enum value as data, so reading and resetting the picker depend neither
    // on the row order nor on the titles.
    for (const TournamentFormat format : allCases<TournamentFormat>()) {
        formatPicker_->addItem(formatTitle(format), static_cast<int>(format));
    }
    formatLabel->setBuddy(formatPicker_);
    createButton_ = new QPushButton(QStringLiteral("+ Create"), creation);
    createButton_->setObjectName(QStringLiteral("createTournamentButton"));
    createButton_->setAccessibleName(QStringLiteral("Create tournament"));
    createButton_->setCursor(Qt::PointingHandCursor);
    connect(createButton_, &QPushButton::clicked, this, &DesktopTournamentsView::createTournament);
    row->addWidget(nameField_, 0, Qt::AlignVCenter);
    row->addWidget(formatLabel, 0, Qt::AlignVCenter);
    row->addWidget(formatPicker_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(createButton_, 0, Qt::AlignVCenter);
    auto* creationCard = new DartsCard(creation, page_);
    creationCard->setObjectName(QStringLiteral("tournamentCreationCard"));
    column->addWidget(creationCard);

    // The cards get a layout of their own, so refresh can take them out and add them again without
    // moving the creation card above or the stretch below.
    cardsColumn_ = new QVBoxLayout;
    cardsColumn_->setSpacing(16);
    column->addLayout(cardsColumn_);
    column->addStretch(1);
    // Set once the page has its layout, as QScrollArea requires; the scroll area owns the page
    // from here.
    scroll_->setWidget(page_);

    connect(&context_, &AppContext::tournamentsChanged, this, &DesktopTournamentsView::markStale);
    connect(&context_, &AppContext::playersChanged, this, &DesktopTournamentsView::markStale);
    connect(&context_, &AppContext::themeChanged, this, [this] {
        // Raised before markStale, which may refresh on the spot and consumes this flag. On a
        // hidden screen it stays up until the next show, so the cards still get the new theme.
        restyleCards_ = true;
        restyle();
        markStale();
    });
    resetFields();
    restyle();
    // Fills the column before the first show and clears the initial stale flag, so that show does
    // not repeat the work unless something changed in between.
    refresh();
}

// The fields start afresh each time the screen comes up; a created tournament keeps them.
void DesktopTournamentsView::resetFields()
{
    nameField_->setText(QStringLiteral("Club Cup"));
    formatPicker_->setCurrentIndex(formatPicker_->findData(static_cast<int>(TournamentFormat::singleElimination)));
}

QString DesktopTournamentsView::tournamentName() const
{
    return nameField_->text();
}

TournamentFormat DesktopTournamentsView::format() const
{
    return static_cast<TournamentFormat>(formatPicker_->currentData().toInt());
}

std::vector<DesktopTournamentCardView*> DesktopTournamentsView::cards() const
{
    return cards_;
}

void DesktopTournamentsView::createTournament()
{
    const std::vector<PlayerProfile>& stored = context_.store().players();
    if (stored.size() < 2) return;
    // Takes players from the front of the store's order: with 11 stored the first 8 enter, with 3
    // all of them. The upper bound keeps the end iterator inside the list.
    const std::vector<PlayerProfile> participants(
        stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(std::min(stored.size(), maximumParticipants)));
    const TournamentRecord tournament = TournamentEngine::createTournament(
        tournamentName().toStdString(), format(), TournamentSeedingMode::random, defaultTournamentRules(), participants,
        *sources_.clock, *sources_.random, *sources_.ids);
    // No card is added here; the new one appears through the context's tournamentsChanged signal
    // and refresh.
    context_.store().upsertTournament(tournament);
}

void DesktopTournamentsView::startTournamentMatch(const TournamentRecord& tournament,
                                                  const TournamentMatchRecord& pairing)
{
    // Both ids are dereferenced below, so a pairing still waiting for a player has to stop here.
    if (!pairing.player1Id || !pairing.player2Id) return;
    const std::vector<PlayerProfile>& stored = context_.store().players();
    const PlayerProfile* first = findPlayer(stored, *pairing.player1Id);
    const PlayerProfile* second = findPlayer(stored, *pairing.player2Id);
    if (!first || !second) return;
    // The match carries the tournament's and the pairing's ids, which tie it to its place in the
    // draw. Both profiles are copied into the call while the pointers into the store's list are
    // still good, before the store is written to.
    const MatchStateSnapshot match = GameRulesEngine::createInitialSnapshot(
        sources_.ids->next(), tournament.rules, {*first, *second}, {}, tournament.id, pairing.id,
        sources_.clock->now(), *sources_.ids, *sources_.random);
    context_.store().upsertMatch(match);
    // Last: the root view may now show the live match in place of this screen.
    if (onStartMatch_) onStartMatch_(match);
}

void DesktopTournamentsView::markStale()
{
    stale_ = true;
    // While hidden, any number of changes costs one refresh at the next show. Qt counts a
    // minimised window as visible, so there the refresh happens at once.
    if (isVisible()) refresh();
}

void DesktopTournamentsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_) refresh();
}

void DesktopTournamentsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the section or going to a match forgets the typing; a minimised window does not.
    if (!event->spontaneous()) resetFields();
}

// A card is made anew only when its record, the players or the theme changed; the others
// stay, so a result recorded in one tournament does not rebuild the rest.
void DesktopTournamentsView::refresh()
{
    stale_ = false;
    // Read and cleared together, so one theme change forces one full rebuild and later refreshes
    // can keep cards again.
    const bool rebuildAll = restyleCards_;
    restyleCards_ = false;
    const std::vector<PlayerProfile>& players = context_.store().players();

    std::map<Uuid, DesktopTournamentCardView*> previous;
    std::vector<DesktopTournamentCardView*> unused;
    for (DesktopTournamentCardView* card : cards_) {
        // Only leaves the layout; the widget lives on. Adding kept and new cards again below, in
        // the store's order, is what puts the column in order.
        cardsColumn_->removeWidget(card);
        // The map holds one card per id. Should two cards share an id, emplace refuses the second,
        // which is then discarded instead of being lost track of.
        if (!previous.emplace(card->tournament().id, card).second) unused.push_back(card);
    }
    std::vector<DesktopTournamentCardView*> next;
    for (const TournamentRecord& tournament : context_.store().tournaments()) {
        DesktopTournamentCardView* card = nullptr;
        if (const auto found = previous.find(tournament.id); found != previous.end()) {
            // Equal ids are not enough: the card shows copies of the record and the players, so
            // both must still match the store.
            if (!rebuildAll && found->second->tournament() == tournament && found->second->players() == players) {
                card = found->second;
                // Whatever stays in `previous` is discarded after the loop, so a kept card has to
                // leave it. An outdated card stays in and is swept up there with those of deleted
                // tournaments.
                previous.erase(found);
            }
        }
        if (!card) {
            // The callback holds its own copy of the record, because the loop's reference may not
            // outlast the next change in the store. A changed record brings a new card, and with
            // it a new copy.
            card = new DesktopTournamentCardView(
                context_, tournament,
                [this, tournament](const TournamentMatchRecord& pairing) { startTournamentMatch(tournament, pairing); },
                page_);
        }
        cardsColumn_->addWidget(card);
        card->show();
        next.push_back(card);
    }
    for (auto& [id, card] : previous) unused.push_back(card);
    // A card may still be handling the click that removed it.
    for (DesktopTournamentCardView* card : unused) {
        // Deletion waits for the event loop, and the card has already left the layout; hiding it
        // keeps it from being drawn over the others until then.
        card->hide();
        card->deleteLater();
    }
    cards_ = std::move(next);
}

void DesktopTournamentsView::restyle()
{
    const QColor accent = context_.palette().accent;
    // Only the button and the page are restyled in place; existing cards get the new colours by
    // being rebuilt in refresh.
    createButton_->setStyleSheet(prominentButtonStyleSheet(accent, paleDisabledProminentLook(accent, 14)));
    page_->update();
}

} // namespace oxbeam
