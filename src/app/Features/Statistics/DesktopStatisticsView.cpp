/*
 * Shows the figures and heat map of one player, worked out from all stored matches. The widgets
 * are built once in the constructor, empty and hidden; refresh then fills them and decides whether
 * they show. Work reaches refresh through refresher_: store and theme signals mark it stale,
 * showEvent tells it that the screen is showing, and a new pick or the first selection asks for a
 * refresh outright. refresh reads selectedPlayerId_, so a new selection must be set before a
 * refresh is requested.
 */
#include "Features/Statistics/DesktopStatisticsView.h"

#include "AppContext.h"
#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/DartsCard.h"
#include "DesignSystem/TextStyle.h"
#include "Domain/StatisticsCalculator.h"
#include "Features/Common/AdaptiveGridLayout.h"
#include "Features/Common/LabelColor.h"
#include "Features/Common/LibraryFrame.h"
#include "Features/Statistics/DesktopHeatmapGridView.h"
#include "Features/Statistics/StatisticsFigures.h"
#include "Repositories/DesktopDataStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace oxbeam {

namespace {

constexpr int pickerWidth = 300;
// Matches the number of entries StatisticsFigures::of returns; refresh pairs cards and figures by
// index.
constexpr int figureCount = 10;

// The text form kept as item data in the picker; pickerChanged parses it back with
// Uuid::fromString.
QString idText(const Uuid& id)
{
    return QString::fromStdString(id.uuidString());
}

} // namespace

DesktopStatisticsView::DesktopStatisticsView(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("desktopStatisticsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_ = new LibraryFrame(16, this);
    frame_->setAccessibleName(QStringLiteral("Statistics"));
    layout->addWidget(frame_);

    auto* pickerRow = new QHBoxLayout;
    pickerLabel_ = new QLabel(QStringLiteral("Player"), frame_->content());
    pickerLabel_->setObjectName(QStringLiteral("statisticsPickerLabel"));
    picker_ = new QComboBox(frame_->content());
    picker_->setObjectName(QStringLiteral("statisticsPlayerPicker"));
    picker_->setAccessibleName(QStringLiteral("Player"));
    pickerLabel_->setBuddy(picker_);
    pickerRow->addWidget(pickerLabel_);
    pickerRow->addWidget(picker_);
    pickerRow->addStretch(1);
    frame_->stack()->addLayout(pickerRow);
    // The label and the box together are the picker's width; the row's spacing is known only
    // once the row sits in the stack, whose spacing it takes.
    picker_->setFixedWidth(pickerWidth - pickerLabel_->sizeHint().width() - std::max(0, pickerRow->spacing()));
    connect(picker_, &QComboBox::currentIndexChanged, this, &DesktopStatisticsView::pickerChanged);

    figuresGrid_ = new QWidget(frame_->content());
    figuresGrid_->setObjectName(QStringLiteral("statisticsFigures"));
    auto* grid = new AdaptiveGridLayout(figuresGrid_);
    for (int i = 0; i < figureCount; ++i) {
        DartsCard* card = statCard(QString(), QString(), figuresGrid_);
        grid->addWidget(card);
        figureCards_.push_back(card);
        // The labels are found by the object names statCard gives them. A renamed label would
        // leave a null pointer here, which refresh and restyle later dereference. Both vectors
        // grow together, so index i means the same card in each.
        figureLabels_.emplace_back(card->findChild<QLabel*>(QStringLiteral("statTitle")),
                                   card->findChild<QLabel*>(QStringLiteral("statValue")));
    }
    frame_->stack()->addWidget(figuresGrid_);

    heatmap_ = new DesktopHeatmapGridView(HeatmapIntensity::Counts{});
    heatmapCard_ = dartsCard(heatmap_, false, std::nullopt, frame_->content());
    heatmapCard_->setObjectName(QStringLiteral("statisticsHeatmapCard"));
    frame_->stack()->addWidget(heatmapCard_);
    frame_->stack()->addStretch(1);

    // Hidden until a refresh finds a player; figures() also reads this flag to report nothing.
    figuresGrid_->hide();
    heatmapCard_->hide();

    const auto markStale = [this] { refresher_.markStale(); };
    connect(&context_, &AppContext::matchesChanged, this, markStale);
    connect(&context_, &AppContext::playersChanged, this, markStale);
    connect(&context_, &AppContext::themeChanged, this, markStale);
}

DesktopStatisticsView::~DesktopStatisticsView() = default;

DartsCard* DesktopStatisticsView::statCard(const QString& title, const QString& value, QWidget* parent)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* titleLabel = new QLabel(title, body);
    titleLabel->setObjectName(QStringLiteral("statTitle"));
    titleLabel->setFont(textStyleFont(TextStyle::caption));
    auto* valueLabel = new QLabel(value, body);
    valueLabel->setObjectName(QStringLiteral("statValue"));
    valueLabel->setFont(textStyleFont(TextStyle::title2, QFont::Bold));
    column->addWidget(titleLabel);
    column->addWidget(valueLabel);
    const AppPalette palette = appPalette(parent);
    setLabelColor(titleLabel, palette.secondaryText);
    setLabelColor(valueLabel, palette.accent);
    auto* card = dartsCard(body, false, std::nullopt, parent);
    card->setObjectName(QStringLiteral("statCard"));
    return card;
}

// A selection is returned without checking that the player still exists. The fallback to the first
// player is not stored here; showEvent does that.
std::optional<Uuid> DesktopStatisticsView::shownPlayerId() const
{
    if (selectedPlayerId_) return selectedPlayerId_;
    const auto& players = context_.store().players();
    if (players.empty()) return std::nullopt;
    return players.front().id;
}

std::vector<std::pair<QString, QString>> DesktopStatisticsView::figures() const
{
    std::vector<std::pair<QString, QString>> result;
    // isHidden tells whether the grid itself was hidden, not whether it is on screen, so the
    // figures can be read while the whole view is out of sight.
    if (figuresGrid_->isHidden()) return result;
    for (const auto& [title, value] : figureLabels_) result.emplace_back(title->text(), value->text());
    return result;
}

// --- Refresh.

void DesktopStatisticsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing picks the first player; a pick already made stays.
    if (!selectedPlayerId_) {
        const auto& players = context_.store().players();
        if (!players.empty()) {
            selectedPlayerId_ = players.front().id;
            // A new selection asks for its refresh directly rather than leaving it to showing().
            refresher_.refresh();
            return;
        }
    }
    refresher_.showing();
}

void DesktopStatisticsView::refresh()
{
    restyle();
    const std::optional<Uuid> shown = shownPlayerId();
    fillPicker(shown);
    figuresGrid_->setVisible(shown.has_value());
    heatmapCard_->setVisible(shown.has_value());
    // Without a player the cards keep their old texts but are hidden, so nothing is computed.
    if (!shown) return;

    const PlayerComputedStatistics statistics =
        StatisticsCalculator::computeStatistics(*shown, context_.store().matches());
    const std::vector<StatisticsFigures::Figure> figures = StatisticsFigures::of(statistics);
    for (std::size_t i = 0; i < figureLabels_.size() && i < figures.size(); ++i) {
        figureLabels_[i].first->setText(figures[i].title);
        figureLabels_[i].second->setText(figures[i].value);
        figureCards_[i]->setAccessibleName(figures[i].title + QStringLiteral(": ") + figures[i].value);
    }
    // Recolours the cells itself, so the map gets its colours even when restyle above returned
    // early.
    heatmap_->setSectorCounts(statistics.sectorHitCounts);
}

void DesktopStatisticsView::fillPicker(const std::optional<Uuid>& shown)
{
    // Filling the box changes its current index: the first addItem on an empty box selects item 0.
    // Unblocked, that would reach pickerChanged, which would take it for a pick, overwrite the
    // selection and ask for another refresh. The blocker lasts to the end of the method and so
    // covers setCurrentIndex too.
    const QSignalBlocker blocker(picker_);
    const auto& players = context_.store().players();
    picker_->clear();
    int current = -1;
    for (const PlayerProfile& player : players) {
        // Taken before addItem, the count is the index the new item will get: 2 for the third
        // player.
        if (shown && player.id == *shown) current = picker_->count();
        picker_->addItem(QString::fromStdString(player.displayName), idText(player.id));
    }
    // An id no profile has any more: the figures stay, the picker shows nobody.
    picker_->setCurrentIndex(current);
}

void DesktopStatisticsView::restyle()
{
    const AppPalette palette = appPalette(this);
    // styledPalette_ starts empty and so equals no palette, which lets the first call through;
    // after that only a changed palette costs the work.
    if (styledPalette_ == palette) return;
    styledPalette_ = palette;
    setLabelColor(pickerLabel_, palette.primaryText);
    for (const auto& [title, value] : figureLabels_) {
        setLabelColor(title, palette.secondaryText);
        setLabelColor(value, palette.accent);
    }
    heatmap_->restyle();
}

void DesktopStatisticsView::pickerChanged(int index)
{
    // -1 means that nothing is current, so there is no item data to read.
    if (index < 0) return;
    const std::optional<Uuid> id = Uuid::fromString(picker_->itemData(index).toString().toStdString());
    if (!id || id == selectedPlayerId_) return;
    selectedPlayerId_ = id;
    refresher_.refresh();
}

} // namespace oxbeam
