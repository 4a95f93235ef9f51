/*
 * Builds the card of one tournament: a header, a standings table for round robin, and a section
 * per round with a row for each pairing. The whole tree is made once in the constructor from
 * tournament_ and players_; nothing here updates it later, so changed data or colours need a new
 * card. While building, the make methods record labels, badges and buttons, and the lookups by
 * pairing id or round index read those records. Two actions leave the card: the delete button
 * removes the tournament from the store, and a Play button calls onPlayMatch_.
 */
#include "Features/Tournaments/DesktopTournamentCardView.h"

#include "AppContext.h"
#include "DesignSystem/AppIcons.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/CapsuleBadge.h"
#include "DesignSystem/ColorWithAlpha.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/TextStyle.h"
#include "Domain/TournamentEngine.h"
#include "Features/Tournaments/TintedPanel.h"
#include "Features/Tournaments/TournamentCardText.h"
#include "Repositories/DesktopDataStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// Names come from stored data, so the format is set to plain and characters that look like markup
// are shown as typed. QColor::name() writes red, green and blue only, so an alpha in the colour is
// not carried over.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DesktopTournamentCardView::DesktopTournamentCardView(AppContext& context, TournamentRecord tournament,
                                                     PlayMatch onPlayMatch, QWidget* parent)
    : QWidget(parent),
      context_(context),
      tournament_(std::move(tournament)),
      players_(context.store().players()),
      onPlayMatch_(std::move(onPlayMatch))
{
    setObjectName(QStringLiteral("tournamentCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The make methods name players through nameFor, which reads players_, so tournament_ and
    // players_ must be set before this point.
    column->addWidget(makeHeader(content));
    // The order of these calls is the order on the card. In other formats standingNames_ and
    // standingFigures_ get no entries.
    if (tournament_.format == TournamentFormat::roundRobin) column->addWidget(makeTable(content));
    for (const auto& [roundIndex, pairings] : TournamentCardText::pairingsByRound(tournament_.matches)) {
        column->addWidget(makeRound(roundIndex, pairings, content));
    }
    card_ = new DartsCard(content, this);
    outer->addWidget(card_);
}

QString DesktopTournamentCardView::nameFor(const std::optional<Uuid>& id) const
{
    return TournamentCardText::nameFor(id, players_);
}

QWidget* DesktopTournamentCardView::makeHeader(QWidget* parent)
{
    const AppPalette& palette = context_.palette();
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    name_ = textLabel(QString::fromStdString(tournament_.name), textStyleFont(TextStyle::headline),
                      palette.primaryText, header);
    name_->setObjectName(QStringLiteral("tournamentName"));
    summary_ = textLabel(TournamentCardText::summaryLine(tournament_), textStyleFont(TextStyle::caption),
                         palette.secondaryText, header);
    summary_->setObjectName(QStringLiteral("tournamentSummary"));
    titles->addWidget(name_);
    titles->addWidget(summary_);
    row->addLayout(titles);
    row->addStretch(1);

    if (tournament_.winnerId) {
        const QString winner = TournamentCardText::winnerBadgeText(nameFor(tournament_.winnerId));
        const QFont font = textStyleFont(TextStyle::caption, QFont::Bold);
        // The crown is as tall as the ascent of the badge font, to match the letters, and is made
        // for the widget's pixel ratio so that it stays sharp on a scaled screen.
        const QPixmap crown
            = AppIcons::pixmap("crown.fill", palette.warningGold, QFontMetrics(font).ascent(), devicePixelRatioF());
        winnerBadge_ = new CapsuleBadge(winner, font, palette.warningGold, withAlpha(palette.warningGold, 0.2), 10,
                                        5, crown, header);
        winnerBadge_->setObjectName(QStringLiteral("winnerBadge"));
        row->addWidget(winnerBadge_, 0, Qt::AlignVCenter);
    }

    delete_ = new QToolButton(header);
    delete_->setObjectName(QStringLiteral("deleteTournamentButton"));
    delete_->setIcon(AppIcons::icon("trash", palette.error));
    delete_->setIconSize(QSize(16, 16));
    delete_->setAutoRaise(true);
    delete_->setCursor(Qt::PointingHandCursor);
    delete_->setAccessibleName(QStringLiteral("Delete tournament ") + QString::fromStdString(tournament_.name));
    delete_->setToolTip(QStringLiteral("Delete tournament"));
    connect(delete_, &QToolButton::clicked, this, [this] {
        // The store's announcement removes this card later, once the click is handled.
        const Uuid id = tournament_.id;
        context_.store().deleteTournament(id);
    });
    row->addWidget(delete_, 0, Qt::AlignVCenter);
    return header;
}

// Rows appear in the order computeStandings returns; nothing is sorted here. standingNames_ and
// standingFigures_ grow together, so the same index in both means the same row.
QWidget* DesktopTournamentCardView::makeTable(QWidget* parent)
{
    const AppPalette& palette = context_.palette();
    auto* table = new QWidget(parent);
    table->setObjectName(QStringLiteral("standingsTable"));
    auto* column = new QVBoxLayout(table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QFont figuresFont = textStyleFont(TextStyle::caption);
    // A style hint only guides the choice of a substitute when the wanted family is missing;
    // Monospace asks for digits of even width, so that the figures line up.
    figuresFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    for (const TournamentStanding& standing : TournamentEngine::computeStandings(tournament_)) {
        auto* panel = new TintedPanel(palette.elevatedCard, 6, table);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(10, 5, 10, 5);
        QLabel* name = textLabel(nameFor(standing.playerId), textStyleFont(TextStyle::caption, QFont::Bold),
                                 palette.primaryText, panel);
        QLabel* figures = textLabel(TournamentCardText::standingFigures(standing), figuresFont, palette.accent, panel);
        row->addWidget(name);
        row->addStretch(1);
        row->addWidget(figures);
        column->addWidget(panel);
        standingNames_.push_back(name);
        standingFigures_.push_back(figures);
    }
    return table;
}

QWidget* DesktopTournamentCardView::makeRound(std::int64_t roundIndex,
                                              const std::vector<TournamentMatchRecord>& pairings, QWidget* parent)
{
    const AppPalette& palette = context_.palette();
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* heading = textLabel(TournamentCardText::roundHeading(roundIndex),
                                textStyleFont(TextStyle::caption, QFont::Bold), palette.secondaryText, section);
    column->addWidget(heading);
    roundHeadings_.emplace_back(roundIndex, heading);

    for (const TournamentMatchRecord& pairing : pairings) {
        // Gathers the widgets of this row. bye, winner and play are assigned only in their
        // branches below, and rows_ takes a copy at the end, so a pointer set after that would not
        // reach the lookups.
        PairingRow parts;
        parts.id = pairing.id;
        auto* panel = new TintedPanel(palette.elevatedCard, 8, section);
        parts.row = panel;
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(8, 8, 8, 8);
        const QString players
            = TournamentCardText::pairingText(nameFor(pairing.player1Id), nameFor(pairing.player2Id));
        parts.players = textLabel(players, textStyleFont(TextStyle::subheadline), palette.primaryText, panel);
        row->addWidget(parts.players);
        // Independent of the branches below: a bye that already has a winner shows both the badge
        // and the winner.
        if (pairing.isBye) {
            parts.bye = new CapsuleBadge(QStringLiteral("BYE"), textStyleFont(TextStyle::caption2, QFont::Bold),
                                         palette.primaryText, withAlpha(palette.secondaryText, 0.2), 6, 2, {},
                                         panel);
            row->addWidget(parts.bye, 0, Qt::AlignVCenter);
        }
        row->addStretch(1);
        // The winner is tested first, so a decided pairing offers no Play button whatever
        // isReadyToPlay says. A pairing that is neither decided nor ready shows no winner and no
        // button.
        if (pairing.winnerId) {
            parts.winner = textLabel(TournamentCardText::pairingWinnerText(nameFor(pairing.winnerId)),
                                     textStyleFont(TextStyle::caption, QFont::Bold), palette.accent, panel);
            row->addWidget(parts.winner);
        } else if (pairing.isReadyToPlay()) {
            parts.play = new QPushButton(QStringLiteral("Play"), panel);
            parts.play->setCursor(Qt::PointingHandCursor);
            parts.play->setStyleSheet(
                prominentButtonStyleSheet(palette.accent, paleDisabledProminentLook(palette.accent, 14)));
            parts.play->setAccessibleName(QStringLiteral("Play ") + players);
            // pairing is captured by value: the click comes after this loop has ended, when a
            // reference to its element could dangle. The callback therefore gets the pairing as it
            // was when the card was built.
            connect(parts.play, &QPushButton::clicked, this, [this, pairing] {
                // Raised last: what follows may hide this screen.
                if (onPlayMatch_) onPlayMatch_(pairing);
            });
            row->addWidget(parts.play);
        }
        column->addWidget(panel);
        rows_.push_back(parts);
    }
    return section;
}

// Returns a pointer into rows_, or null for an id not on this card. The callers below read one
// member and drop the pointer at once, so it does not outlive a change to rows_.
const DesktopTournamentCardView::PairingRow* DesktopTournamentCardView::findRow(const Uuid& pairingId) const
{
    for (const PairingRow& row : rows_) {
        if (row.id == pairingId) return &row;
    }
    return nullptr;
}

// Looks up by the index pairingsByRound gave, not by the heading's text; null when the card has no
// such round.
QLabel* DesktopTournamentCardView::roundHeading(std::int64_t roundIndex) const
{
    for (const auto& [index, label] : roundHeadings_) {
        if (index == roundIndex) return label;
    }
    return nullptr;
}

QWidget* DesktopTournamentCardView::pairingRow(const Uuid& pairingId) const
{
    const PairingRow* row = findRow(pairingId);
    return row ? row->row : nullptr;
}

QLabel* DesktopTournamentCardView::pairingLabel(const Uuid& pairingId) const
{
    const PairingRow* row = findRow(pairingId);
    return row ? row->players : nullptr;
}

CapsuleBadge* DesktopTournamentCardView::byeBadge(const Uuid& pairingId) const
{
    const PairingRow* row = findRow(pairingId);
    return row ? row->bye : nullptr;
}

QLabel* DesktopTournamentCardView::pairingWinner(const Uuid& pairingId) const
{
    const PairingRow* row = findRow(pairingId);
    return row ? row->winner : nullptr;
}

// The button is made only for a pairing that was undecided and ready when the card was built; an
// unknown id gives null.
QPushButton* DesktopTournamentCardView::playButton(const Uuid& pairingId) const
{
    const PairingRow* row = findRow(pairingId);
    return row ? row->play : nullptr;
}

} // namespace oxbeam
