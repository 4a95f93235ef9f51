/*
 * Shows the scoreboard beside a live match as stacked cards and keeps them in step with the latest
 * snapshot. setSnapshot reduces the snapshot to a content value, and only a changed value goes on
 * to apply, which fills the card, shows or hides the cricket table and then runs relabel and
 * applyRows. Language and theme changes arrive as signals and are answered from the stored
 * content_, so they need no new snapshot. Row widgets are kept between updates, and once applyRows
 * is done rows_ holds one for each entry of content_.rows.
 */
#include "Features/LiveMatch/LiveScoreboardColumn.h"

#include "AppContext.h"
#include "DesignSystem/CapsuleBadge.h"
#include "DesignSystem/ColorWithAlpha.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/TextStyle.h"
#include "Engine/GameRulesEngine.h"
#include "Features/Common/LabelColor.h"
#include "Features/LiveMatch/ColorDot.h"
#include "Features/LiveMatch/DesktopCricketMatrixView.h"
#include "Features/LiveMatch/ElidedLabel.h"
#include "Features/LiveMatch/ScoreboardPlayerRow.h"
#include "Features/LiveMatch/ScoreboardTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

QLabel* makeLabel(QWidget* parent, const char* objectName, QFont font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(font);
    return label;
}

// Copies the engine's own list into the vector that the table is given, so that the display and
// the rules share one set of numbers.
std::vector<int> cricketRowSectors()
{
    return {GameRulesEngine::cricketSectors.begin(), GameRulesEngine::cricketSectors.end()};
}

} // namespace

LiveScoreboardColumn::LiveScoreboardColumn(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("liveScoreboardColumn"));
    setAccessibleName(QStringLiteral("Scoreboard"));
    setFixedWidth(columnWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // The current player's card.
    auto* cardContent = new QWidget();
    auto* lines = new QVBoxLayout(cardContent);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    auto* nameRow = new QHBoxLayout();
    nameRow->setSpacing(8);
    auto* active = new QHBoxLayout();
    active->setSpacing(6);
    activeDot_ = new ColorDot(8, cardContent);
    activeLabel_ = makeLabel(cardContent, "activeLabel", textStyleFont(TextStyle::caption2, QFont::Bold));
    activeLabel_->setText(QStringLiteral("ACTIVE"));
    active->addWidget(activeDot_, 0, Qt::AlignVCenter);
    active->addWidget(activeLabel_, 0, Qt::AlignVCenter);
    nameRow->addLayout(active);
    name_ = new ElidedLabel(cardContent);
    name_->setObjectName(QStringLiteral("currentPlayerName"));
    name_->setFont(textStyleFont(TextStyle::title2, QFont::Bold));
    nameRow->addWidget(name_, 0, Qt::AlignVCenter);
    nameRow->addStretch(1);
    dartsBadge_ = new CapsuleBadge(cardContent);
    dartsBadge_->setObjectName(QStringLiteral("dartsLeftBadge"));
    dartsBadge_->setFont(textStyleFont(TextStyle::caption, QFont::Bold));
    dartsBadge_->setPadding(8, 3);
    nameRow->addWidget(dartsBadge_, 0, Qt::AlignVCenter);
    botBadge_ = new CapsuleBadge(cardContent);
    botBadge_->setObjectName(QStringLiteral("botBadge"));
    botBadge_->setFont(textStyleFont(TextStyle::caption, QFont::Bold));
    botBadge_->setPadding(8, 3);
    nameRow->addWidget(botBadge_, 0, Qt::AlignVCenter);
    lines->addLayout(nameRow);

    QFont scoreFont = textStyleFont(TextStyle::largeTitle, QFont::ExtraBold);
    // A QFont has either a point size or a pixel size, and the last one set counts, so this
    // replaces the size that came with the text style.
    scoreFont.setPixelSize(56);
    score_ = makeLabel(cardContent, "currentPlayerScore", scoreFont);
    lines->addWidget(score_);
    target_ = makeLabel(cardContent, "targetLine", textStyleFont(TextStyle::subheadline, QFont::Bold));
    lines->addWidget(target_);
    checkout_ = makeLabel(cardContent, "checkoutLine", textStyleFont(TextStyle::subheadline, QFont::Bold));
    // The column's width is fixed, so a long checkout has to continue on a second line.
    checkout_->setWordWrap(true);
    lines->addWidget(checkout_);
    next_ = makeLabel(cardContent, "nextPlayerLine", textStyleFont(TextStyle::caption));
    lines->addWidget(next_);
    card_ = dartsCard(cardContent, true, std::nullopt, this);
    card_->setObjectName(QStringLiteral("currentPlayerCard"));
    card_->setAccessibleName(QStringLiteral("Current player"));
    column->addWidget(card_);

    // The cricket marks table, in cricket only.
    cricket_ = new DesktopCricketMatrixView(context_);
    cricketCard_ = dartsCard(cricket_, false, std::nullopt, this);
    cricketCard_->setObjectName(QStringLiteral("cricketMatrixCard"));
    column->addWidget(cricketCard_);

    // Everybody, in throwing order.
    scroll_ = new QScrollArea();
    scroll_->setObjectName(QStringLiteral("playersList"));
    scroll_->setAccessibleName(QStringLiteral("Players"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // Lets the holder of the rows follow the width of the viewport. Without it the holder would
    // keep its own size, and with the horizontal bar off a wide row would be cut.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    auto* rowsHolder = new QWidget();
    rowsLayout_ = new QVBoxLayout(rowsHolder);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(8);
    // Stays the last item of the layout and takes the spare height, so that a short list gathers
    // at the top instead of spreading out.
    rowsLayout_->addStretch(1);
    scroll_->setWidget(rowsHolder);
    // setWidget turns the filling on; the rows lie on the card itself.
    rowsHolder->setAutoFillBackground(false);
    listCard_ = dartsCard(scroll_, false, std::nullopt, this);
    listCard_->setObjectName(QStringLiteral("playersListCard"));
    column->addWidget(listCard_, 1);

    connect(&context_, &AppContext::settingsChanged, this, &LiveScoreboardColumn::relabel);
    connect(&context_, &AppContext::themeChanged, this, &LiveScoreboardColumn::restyle);
    // content_ is still empty here: restyle finds no rows to colour, and apply hides the player's
    // card and the cricket card until a snapshot brings something to show.
    restyle();
    apply();
}

void LiveScoreboardColumn::setSnapshot(const MatchStateSnapshot& snapshot)
{
    LiveScoreboardContent content = liveScoreboardContent(snapshot);
    // Comes before the comparison on purpose. The content only records that the table shows, not
    // its marks, so a snapshot with otherwise equal texts must still reach the table.
    if (content.showsCricketMatrix) cricket_->setSnapshot(snapshot, cricketRowSectors());
    // Equal content ends here and leaves the widgets untouched. Otherwise content_ is replaced
    // before apply, which reads only the stored value.
    if (content == content_) return;
    content_ = std::move(content);
    apply();
}

// Writes content_ into the widgets. An optional line that is absent is both emptied and hidden, so
// no text of the previous player lingers and the layout leaves no gap. Without a card the labels
// keep their old texts, unseen inside the hidden card.
void LiveScoreboardColumn::apply()
{
    const auto& card = content_.card;
    card_->setVisible(card.has_value());
    if (card) {
        name_->setText(card->name);
        dartsBadge_->setText(card->dartsBadge);
        botBadge_->setText(card->botBadge.value_or(QString()));
        botBadge_->setVisible(card->botBadge.has_value());
        score_->setText(card->score);
        target_->setText(card->targetLine.value_or(QString()));
        target_->setVisible(card->targetLine.has_value());
        checkout_->setText(card->checkoutLine.value_or(QString()));
        checkout_->setVisible(card->checkoutLine.has_value());
        // Only the visibility is settled here; the text depends on the language and is set by
        // relabel below.
        next_->setVisible(card->nextPlayerName.has_value());
    }
    cricketCard_->setVisible(content_.showsCricketMatrix);
    relabel();
    applyRows();
}

// Matches widgets to players by position, not by id: the number of rows is adjusted at the end,
// then each row is filled anew. Going from four players to two deletes the last two widgets; going
// from two to three adds one at index 2.
void LiveScoreboardColumn::applyRows()
{
    const std::size_t wanted = content_.rows.size();
    while (rows_.size() > wanted) {
        // Deleting a widget also takes it out of its parent and its layout, so only the pointer is
        // left to drop.
        delete rows_.back();
        rows_.pop_back();
    }
    while (rows_.size() < wanted) {
        auto* row = new ScoreboardPlayerRow(scroll_->widget());
        // Before the closing stretch.
        rowsLayout_->insertWidget(static_cast<int>(rows_.size()), row);
        // Added after the insertion, because the old size is the index of the new row: with two
        // rows present the third goes in at 2 and the stretch moves to 3.
        rows_.push_back(row);
    }
    const AppPalette& palette = context_.palette();
    // Rows that were there before are set again too, since their position may now belong to
    // another player.
    for (std::size_t i = 0; i < wanted; ++i) rows_[i]->setRow(content_.rows[i], palette);
}

// The next player's line is the only text here that follows the language. With no card or no next
// player there is nothing to write, and apply has hidden the line already.
void LiveScoreboardColumn::relabel()
{
    const auto& card = content_.card;
    if (card && card->nextPlayerName) next_->setText(ScoreboardTexts::nextPlayerLine(*card->nextPlayerName, context_.language()));
}

// Colours the existing widgets without touching their texts or visibility. It runs on a theme
// change, so the palette is fetched anew each time.
void LiveScoreboardColumn::restyle()
{
    const AppPalette& palette = context_.palette();
    activeDot_->setColor(palette.accent);
    setLabelColor(activeLabel_, palette.accent);
    setLabelColor(name_, palette.primaryText);
    dartsBadge_->setTextColor(palette.accent);
    dartsBadge_->setFill(withAlpha(palette.accent, 0.16));
    botBadge_->setTextColor(palette.primaryText);
    botBadge_->setFill(withAlpha(palette.warningGold, 0.25));
    setLabelColor(score_, palette.accent);
    setLabelColor(target_, palette.warningGold);
    setLabelColor(checkout_, palette.warningGold);
    setLabelColor(next_, palette.secondaryText);
    // A row takes its colours together with its content, so it is set again in full. The shared
    // index relies on applyRows having left both lists equally long.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setRow(content_.rows[i], palette);
    update();
}

} // namespace oxbeam
