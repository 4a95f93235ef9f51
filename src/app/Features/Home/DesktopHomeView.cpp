/*
 * Builds the home screen's widgets once and refills them on every refresh. The constructor stacks
 * the sections in one frame and leaves the colours and the language-dependent texts unset. Signals
 * of the context mark the view stale; the refresher then calls refresh(), which applies the
 * palette and fills the widgets from a new HomeSummary. Clicks leave through the callbacks, which
 * are set after construction and so are tested at the moment of the click. The counters, the mode
 * cards and the recent rows are kept as pointers, so the build functions must have run before the
 * first refresh.
 */
#include "Features/Home/DesktopHomeView.h"

#include "AppContext.h"
#include "DesignSystem/AppIcons.h"
#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/CapsuleBadge.h"
#include "DesignSystem/ColorWithAlpha.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Common/AdaptiveGridLayout.h"
#include "Features/Common/LabelColor.h"
#include "Features/Common/LibraryFrame.h"
#include "Features/Common/MatchDateText.h"
#include "Features/Home/HomeModeCard.h"
#include "Features/Home/HomeSummary.h"
#include "Features/Home/HomeTexts.h"
#include "Models/EnumText.h"
#include "Repositories/DesktopDataStore.h"
#include "Resources/L10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// The new-game button's text and symbol on the accent.
const QColor onAccentText(0x0E, 0x17, 0x1D);

// The label gets neither text nor colour here: showSummary() sets the one and restyle() the other,
// so a new label needs a line in both. The name becomes the object name, by which the widget can
// be found.
QLabel* makeLabel(QWidget* parent, const char* name, TextStyle style, QFont::Weight weight)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(textStyleFont(style, weight));
    return label;
}

// As above, but the weight is left to textStyleFont() instead of being given by the caller.
QLabel* makeLabel(QWidget* parent, const char* name, TextStyle style)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(textStyleFont(style));
    return label;
}

} // namespace

DesktopHomeView::DesktopHomeView(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("desktopHomeView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame has to exist before the build functions run, since each of them adds its section
    // to frame_->stack().
    frame_ = new LibraryFrame(20, this);
    frame_->setAccessibleName(QStringLiteral("Home"));
    layout->addWidget(frame_);

    // The order of these calls is the order of the sections from top to bottom.
    buildHeader();
    buildContinueCard();
    buildModeGrid();
    buildRecentMatches();
    // Added last, the stretch takes the height left over, so the sections stay together at the top
    // of a tall window.
    frame_->stack()->addStretch(1);

    // The handlers do no work of their own beyond marking, so a burst of signals doesn't read the
    // store from here. With the view as the connections' context object, Qt drops them when the
    // view is destroyed, and the captured pointer isn't used after that.
    const auto markStale = [this] { refresher_.markStale(); };
    connect(&context_, &AppContext::matchesChanged, this, markStale);
    connect(&context_, &AppContext::playersChanged, this, markStale);
    connect(&context_, &AppContext::tournamentsChanged, this, markStale);
    connect(&context_, &AppContext::settingsChanged, this, markStale);
    // A new theme takes the same path as new data, because refresh() also restyles.
    connect(&context_, &AppContext::themeChanged, this, markStale);
}

DesktopHomeView::~DesktopHomeView() = default;

void DesktopHomeView::buildHeader()
{
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);

    auto* brand = new QVBoxLayout;
    brand->setSpacing(6);
    auto* badgeRow = new QHBoxLayout;
    badgeRow->setSpacing(8);
    badge_ = new CapsuleBadge(body);
    badge_->setObjectName(QStringLiteral("homeBadge"));
    badge_->setFont(textStyleFont(TextStyle::caption, QFont::Bold));
    badge_->setPadding(13, 3);
    badge_->setText(QStringLiteral("VELMIRA"));
    offlineLine_ = makeLabel(body, "homeOfflineLine", TextStyle::caption);
    badgeRow->addWidget(badge_);
    badgeRow->addWidget(offlineLine_);
    badgeRow->addStretch(1);
    brand->addLayout(badgeRow);
    title_ = makeLabel(body, "homeTitle", TextStyle::largeTitle, QFont::Bold);
    // The font is changed on a copy and set again, as font() gives no access to the label's own.
    // The pixel size replaces the size from the text style, while the family and the bold weight
    // stay.
    QFont titleFont = title_->font();
    titleFont.setPixelSize(28);
    title_->setFont(titleFont);
    brand->addWidget(title_);
    tagline_ = makeLabel(body, "homeTagline", TextStyle::subheadline);
    // At the narrowest window the tagline takes two lines rather than pushing the card wider.
    tagline_->setWordWrap(true);
    brand->addWidget(tagline_);
    // The brand takes the free width, so the counters and the button keep to the right.
    row->addLayout(brand, 1);

    auto* counters = new QHBoxLayout;
    counters->setSpacing(16);
    // The right margin sets the counters apart from the new-game button that follows them in the
    // row.
    counters->setContentsMargins(0, 0, 14, 0);
    // The order is shared with values and labels in showSummary() and with valueColors in
    // restyle(): the four arrays must change together, each with one entry per counter.
    const char* names[] = {"homePlayers", "homeMatches", "homeTournaments"};
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(2);
        // One base name gives two object names: "homePlayers" becomes "homePlayersValue" and
        // "homePlayersLabel". They are set after makeLabel() because they are joined here.
        const QString name = QLatin1String(names[i]);
        counters_[i].value = makeLabel(body, "", TextStyle::title3, QFont::Bold);
        counters_[i].value->setObjectName(name + QStringLiteral("Value"));
        counters_[i].label = makeLabel(body, "", TextStyle::caption2);
        counters_[i].label->setObjectName(name + QStringLiteral("Label"));
        stack->addWidget(counters_[i].value, 0, Qt::AlignRight);
        stack->addWidget(counters_[i].label, 0, Qt::AlignRight);
        counters->addLayout(stack);
    }
    // Each value sits right above its label, the three centred in the row.
    counters->setAlignment(Qt::AlignVCenter);
    row->addLayout(counters);

    newGame_ = new QPushButton(body);
    newGame_->setObjectName(QStringLiteral("homeNewGameButton"));
    newGame_->setFont(textStyleFont(TextStyle::headline));
    newGame_->setCursor(Qt::PointingHandCursor);
    newGame_->setIconSize(QSize(16, 16));
    // No mode is given, unlike the mode cards, which pass their own to the same callback.
    connect(newGame_, &QPushButton::clicked, this, [this] {
        if (callbacks_.onNewGame) callbacks_.onNewGame(std::nullopt);
    });
    row->addWidget(newGame_);

    auto* card = dartsCard(body, false, std::nullopt, frame_->content());
    card->setObjectName(QStringLiteral("homeHeaderCard"));
    frame_->stack()->addWidget(card);
}

void DesktopHomeView::buildContinueCard()
{
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    continueTitle_ = makeLabel(body, "homeContinueTitle", TextStyle::headline);
    continueSummary_ = makeLabel(body, "homeContinueSummary", TextStyle::subheadline);
    texts->addWidget(continueTitle_);
    texts->addWidget(continueSummary_);
    row->addLayout(texts);
    row->addStretch(1);
    continueButton_ = new QPushButton(body);
    continueButton_->setObjectName(QStringLiteral("homeContinueButton"));
    continueButton_->setCursor(Qt::PointingHandCursor);
    connect(continueButton_, &QPushButton::clicked, this, &DesktopHomeView::continueClicked);
    row->addWidget(continueButton_);

    continueCard_ = dartsCard(body, true, std::nullopt, frame_->content());
    continueCard_->setObjectName(QStringLiteral("homeContinueCard"));
    // Hidden explicitly, since a child widget otherwise appears together with its parent.
    // showSummary() shows it once there is a match to continue.
    continueCard_->hide();
    frame_->stack()->addWidget(continueCard_);
}

void DesktopHomeView::buildModeGrid()
{
    modesHeading_ = makeLabel(frame_->content(), "homeModesHeading", TextStyle::headline);
    frame_->stack()->addWidget(modesHeading_);

    auto* grid = new QWidget(frame_->content());
    grid->setObjectName(QStringLiteral("homeModeGrid"));
    modeGrid_ = new AdaptiveGridLayout(grid);
    // The cards follow the order of EnumCases, so a mode added there gets its card without a
    // change here.
    for (const auto& [mode, raw] : EnumCases<GameMode>::values) {
        auto* card = new HomeModeCard(mode, grid);
        // Each handler keeps its own copy of the mode, so the click reports the right one long
        // after the loop has ended.
        connect(card, &HomeModeCard::clicked, this, [this, m = mode] {
            if (callbacks_.onNewGame) callbacks_.onNewGame(m);
        });
        modeGrid_->addWidget(card);
        // Kept for showSummary() and restyle(), which go over the cards on later refreshes. The
        // vector holds plain pointers; the grid widget is the cards' parent.
        modeCards_.push_back(card);
    }
    frame_->stack()->addWidget(grid);
}

void DesktopHomeView::buildRecentMatches()
{
    auto* bar = new QHBoxLayout;
    recentHeading_ = makeLabel(frame_->content(), "homeRecentHeading", TextStyle::headline);
    bar->addWidget(recentHeading_);
    bar->addStretch(1);
    tournamentsButton_ = new QPushButton(frame_->content());
    tournamentsButton_->setObjectName(QStringLiteral("homeTournamentsButton"));
    connect(tournamentsButton_, &QPushButton::clicked, this, [this] {
        if (callbacks_.onOpenTournaments) callbacks_.onOpenTournaments();
    });
    settingsButton_ = new QPushButton(frame_->content());
    settingsButton_->setObjectName(QStringLiteral("homeSettingsButton"));
    connect(settingsButton_, &QPushButton::clicked, this, [this] {
        if (callbacks_.onOpenSettings) callbacks_.onOpenSettings();
    });
    bar->addWidget(tournamentsButton_);
    bar->addWidget(settingsButton_);
    frame_->stack()->addLayout(bar);

    // The rows are made once and refilled: at most eight are ever shown.
    recentList_ = new QWidget(frame_->content());
    recentList_->setObjectName(QStringLiteral("homeRecentList"));
    auto* rows = new QVBoxLayout(recentList_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // The count matches the default limit of HomeSummary::of(), so each match in the summary finds
    // a row. With a larger limit there, the matches beyond these rows would not be shown.
    for (std::size_t i = 0; i < HomeSummary::recentLimit; ++i) {
        RecentRow row = makeRecentRow(recentList_);
        rows->addWidget(row.card);
        recentRows_.push_back(row);
    }
    frame_->stack()->addWidget(recentList_);

    // The label is created without a parent because it serves as the body of the card made two
    // lines below.
    noRecentText_ = makeLabel(nullptr, "homeNoRecentText", TextStyle::body);
    noRecentText_->setWordWrap(true);
    noRecentCard_ = dartsCard(noRecentText_, false, std::nullopt, frame_->content());
    noRecentCard_->setObjectName(QStringLiteral("homeNoRecentCard"));
    frame_->stack()->addWidget(noRecentCard_);
}

// Returns a small struct of plain pointers, which can be copied freely: the widgets belong to the
// widget tree, not to the struct. The rows share their object names, so a search by name has to
// ask for all matches and pick by position.
DesktopHomeView::RecentRow DesktopHomeView::makeRecentRow(QWidget* parent)
{
    RecentRow row;
    auto* body = new QWidget;
    auto* line = new QHBoxLayout(body);
    line->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    row.mode = makeLabel(body, "homeRecentMode", TextStyle::headline);
    row.winner = makeLabel(body, "homeRecentWinner", TextStyle::subheadline);
    texts->addWidget(row.mode);
    texts->addWidget(row.winner);
    line->addLayout(texts);
    line->addStretch(1);
    row.date = makeLabel(body, "homeRecentDate", TextStyle::caption);
    line->addWidget(row.date);
    row.card = dartsCard(body, false, std::nullopt, parent);
    row.card->setObjectName(QStringLiteral("homeRecentRow"));
    // A row stays hidden until showSummary() has a match for it, so unfilled rows take no space in
    // the list.
    row.card->hide();
    return row;
}

// --- Refresh.

void DesktopHomeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs after the base class has handled the event; this is where a view marked stale while
    // hidden catches up.
    refresher_.showing();
}

void DesktopHomeView::refresh()
{
    // The colours come first, and on most refreshes this returns at once because the palette is
    // the same.
    restyle();
    // The summary points into the store's matches, so it is used up within this statement and not
    // kept. What has to last longer, the match to continue, is copied in showSummary().
    showSummary(HomeSummary::of(context_.store()));
}

void DesktopHomeView::showSummary(const HomeSummary& summary)
{
    // Read anew on every refresh, so a change of language reaches all the texts set below.
    const AppLanguageCode lang = context_.language();

    offlineLine_->setText(HomeTexts::offlineLine(lang));
    title_->setText(L10n::text("app_title", lang));
    tagline_->setText(HomeTexts::tagline(lang));
    // In the order of the names in buildHeader(): players, finished matches, tournaments.
    const std::int64_t values[] = {summary.playerCount, summary.finishedMatchCount, summary.tournamentCount};
    const QString labels[] = {L10n::text("players_count", lang), HomeTexts::matchesLabel(lang),
                              L10n::text("tab_tournaments", lang)};
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        counters_[i].value->setText(HomeTexts::counter(values[i]));
        counters_[i].label->setText(labels[i]);
        // The number alone would say nothing to a screen reader, so the label goes in front: 42
        // under "Matches" is read as "Matches: 42".
        counters_[i].value->setAccessibleName(labels[i] + QStringLiteral(": ") + counters_[i].value->text());
    }
    newGame_->setText(L10n::text("new_game", lang));
    newGame_->setAccessibleName(newGame_->text());

    // Replaced on every refresh, also by an empty value, so the button can't continue a match that
    // the latest summary no longer has.
    continueMatch_ = summary.unfinishedMatch;
    if (continueMatch_) {
        continueTitle_->setText(L10n::text("continue_playing", lang));
        continueSummary_->setText(HomeTexts::continueSummary(*continueMatch_, lang));
        continueButton_->setText(L10n::text("continue_btn", lang));
        continueButton_->setAccessibleName(continueButton_->text() + QStringLiteral(": ") + continueSummary_->text());
    }
    // Without a match the old texts stay in the labels, but the card that holds them is hidden.
    continueCard_->setVisible(continueMatch_.has_value());

    modesHeading_->setText(L10n::text("popular_modes", lang));
    for (HomeModeCard* card : modeCards_) {
        card->setTexts(L10n::gameModeTitle(card->mode(), lang), HomeTexts::playerRange(card->mode(), lang));
    }

    recentHeading_->setText(L10n::text("recent_matches", lang));
    tournamentsButton_->setText(L10n::text("tab_tournaments", lang));
    tournamentsButton_->setAccessibleName(tournamentsButton_->text());
    settingsButton_->setText(L10n::text("tab_settings", lang));
    settingsButton_->setAccessibleName(settingsButton_->text());

    // Goes over the rows rather than the matches, so leftovers from an earlier refresh are hidden
    // too: with three matches, rows 0 to 2 are filled and 3 to 7 hidden.
    for (std::size_t i = 0; i < recentRows_.size(); ++i) {
        RecentRow& row = recentRows_[i];
        if (i >= summary.recentMatches.size()) {
            row.card->hide();
            continue;
        }
        const MatchStateSnapshot& match = *summary.recentMatches[i];
        row.mode->setText(L10n::gameModeTitle(match.rules.gameMode, lang));
        const std::optional<QString> winner = HomeTexts::winnerLine(match, lang);
        row.winner->setText(winner.value_or(QString()));
        // A match without a winner line hides the label, so no blank line is left under the mode
        // title.
        row.winner->setVisible(winner.has_value());
        row.date->setText(MatchDateText::format(match.startedAt));
        // Reads as title, winner, date, or as title, date when there is no winner; the comma
        // before the winner is added only along with it.
        row.card->setAccessibleName(row.mode->text() + (winner ? QStringLiteral(", ") + *winner : QString()) +
                                    QStringLiteral(", ") + row.date->text());
        row.card->show();
    }
    noRecentText_->setText(L10n::text("no_recent_matches", lang));
    // Exactly one of the two is visible: the list when there is a recent match, otherwise the card
    // with the text.
    recentList_->setVisible(!summary.recentMatches.empty());
    noRecentCard_->setVisible(summary.recentMatches.empty());
}

void DesktopHomeView::restyle()
{
    const AppPalette palette = appPalette(this);
    // Style sheets are costly to apply: only a new palette sets them again.
    if (styledPalette_ == palette) return;
    styledPalette_ = palette;
    badge_->setTextColor(palette.accent);
    badge_->setFill(withAlpha(palette.accent, 0.18));
    setLabelColor(offlineLine_, palette.secondaryText);
    setLabelColor(title_, palette.primaryText);
    setLabelColor(tagline_, palette.secondaryText);
    // Same order as the counters: players, matches, tournaments.
    const QColor valueColors[] = {palette.primaryText, palette.accent, palette.warningGold};
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        setLabelColor(counters_[i].value, valueColors[i]);
        setLabelColor(counters_[i].label, palette.secondaryText);
    }
    // The selectors use the object name set in buildHeader(), so renaming the button there would
    // lose its style. %2 serves twice, as the text colour and as the focus border. For the pressed
    // state darker(115) divides the brightness by 1.15, so an HSV value of 230 becomes 200.
    newGame_->setStyleSheet(QStringLiteral("QPushButton#homeNewGameButton { background-color: %1; color: %2;"
                                           " border: none; border-radius: 12px; padding: 10px 18px; }"
                                           "QPushButton#homeNewGameButton:pressed { background-color: %3; }"
                                           "QPushButton#homeNewGameButton:focus { border: 2px solid %2; }")
                                .arg(palette.accent.name(), onAccentText.name(), palette.accent.darker(115).name()));
    newGame_->setIcon(AppIcons::icon("plus.circle.fill", onAccentText));

    setLabelColor(continueTitle_, palette.primaryText);
    setLabelColor(continueSummary_, palette.secondaryText);
    // Also tied to the object name, given in buildContinueCard(). Here the focus border takes the
    // primary text colour, not the button's own white.
    continueButton_->setStyleSheet(QStringLiteral("QPushButton#homeContinueButton { background-color: %1; color: white;"
                                                  " border: none; border-radius: 6px; padding: 5px 14px; }"
                                                  "QPushButton#homeContinueButton:pressed { background-color: %2; }"
                                                  "QPushButton#homeContinueButton:focus { border: 2px solid %3; }")
                                       .arg(palette.accent.name(), palette.accent.darker(115).name(),
                                            palette.primaryText.name()));

    setLabelColor(modesHeading_, palette.primaryText);
    for (HomeModeCard* card : modeCards_) card->restyle(palette.accent, palette.primaryText, palette.secondaryText);
    setLabelColor(recentHeading_, palette.primaryText);
    for (RecentRow& row : recentRows_) {
        setLabelColor(row.mode, palette.primaryText);
        setLabelColor(row.winner, palette.accent);
        setLabelColor(row.date, palette.secondaryText);
    }
    setLabelColor(noRecentText_, palette.secondaryText);
}

// --- Actions.

void DesktopHomeView::continueClicked()
{
    // Either can be missing: the match is set by showSummary() alone, and the callbacks arrive
    // after construction.
    if (!continueMatch_ || !callbacks_.onContinueMatch) return;
    // The root view may take the screen off the window: the copy outlives anything of ours.
    const MatchStateSnapshot match = *continueMatch_;
    callbacks_.onContinueMatch(match);
}

} // namespace oxbeam
