/*
 * Shows hit counts per sector as a fixed grid of coloured cells. The constructor builds the
 * heading and one cell per sector once; later changes go through setSectorCounts, which stores the
 * new counts and calls restyle. restyle is the one place that hands counts and colours to the
 * cells, so it serves new counts and a new palette alike.
 */
#include "Features/Statistics/DesktopHeatmapGridView.h"

#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/TextStyle.h"
#include "Features/Common/LabelColor.h"
#include "Features/Statistics/HeatmapCell.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

std::vector<std::int64_t> boardSectors()
{
    std::vector<std::int64_t> sectors;
    for (std::int64_t s = 1; s <= 20; ++s) sectors.push_back(s);
    sectors.push_back(25);
    return sectors;
}

} // namespace

DesktopHeatmapGridView::DesktopHeatmapGridView(HeatmapIntensity::Counts sectorCounts, QWidget* parent)
    : QWidget(parent), sectorCounts_(std::move(sectorCounts)), sectors_(boardSectors())
{
    setObjectName(QStringLiteral("heatmapGrid"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    heading_ = new QLabel(QStringLiteral("Sector Heatmap (1\u201320 & Bull)"), this);
    heading_->setObjectName(QStringLiteral("heatmapHeading"));
    heading_->setFont(textStyleFont(TextStyle::headline));
    column->addWidget(heading_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(spacing);
    for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
    for (std::size_t i = 0; i < sectors_.size(); ++i) {
        auto* cell = new HeatmapCell(sectors_[i], this);
        // Integer division and remainder fill the rows from the left: index 6 (sector 7) is row 0,
        // column 6, index 7 starts row 1, and index 20 (the bull, 25) ends row 2.
        grid->addWidget(cell, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
        cells_.push_back(cell);
    }
    column->addLayout(grid);
    setAccessibleName(heading_->text());
    restyle();
}

QString DesktopHeatmapGridView::heading() const
{
    return heading_->text();
}

// Gives null for a sector outside the grid, such as 0 or 21.
HeatmapCell* DesktopHeatmapGridView::cell(std::int64_t sector) const
{
    for (HeatmapCell* c : cells_) {
        if (c->sector() == sector) return c;
    }
    return nullptr;
}

void DesktopHeatmapGridView::setSectorCounts(HeatmapIntensity::Counts sectorCounts)
{
    sectorCounts_ = std::move(sectorCounts);
    restyle();
}

void DesktopHeatmapGridView::restyle()
{
    const AppPalette palette = appPalette(this);
    setLabelColor(heading_, palette.primaryText);
    // One divisor for the whole map keeps the cells comparable: with 10 hits on 20 and 5 on 19,
    // the shares are 1.0 and 0.5. A count stored under a key without a cell still takes part in
    // it.
    const std::int64_t divisor = HeatmapIntensity::divisor(sectorCounts_);
    for (HeatmapCell* cell : cells_) {
        const std::int64_t count = HeatmapIntensity::count(sectorCounts_, cell->sector());
        const HeatmapIntensity::CellColors colors = HeatmapIntensity::colors(count, divisor, palette);
        cell->showCount(count, colors.fill, colors.outline, palette.primaryText,
                   count <= 0 ? palette.secondaryText : palette.primaryText);
    }
}

} // namespace oxbeam
