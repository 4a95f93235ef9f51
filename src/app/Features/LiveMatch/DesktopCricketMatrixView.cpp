/*
 * Shows the cricket marks as a grid of labels that are kept between snapshots. A new snapshot is
 * first reduced to plain content; if that is unchanged nothing happens, if its shape changed the
 * labels are built anew, and otherwise only texts and colours are refreshed. The label lists must
 * match the stored content in size, since filling and colouring index both together. A theme
 * change runs the colouring alone, over the content already held.
 */
#include "Features/LiveMatch/DesktopCricketMatrixView.h"

#include "AppContext.h"
#include "DesignSystem/TextStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// QColor::name() leaves the alpha out, so a background that may be transparent is spelled out
// here; an alpha of 0.14 is written as 0.140.
QString rgba(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

void setTextColor(QLabel* label, const QColor& color)
{
    // Changes a copy of the label's own palette, so its other colours stay as they are.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

QColor toneColor(CricketMarkTone tone, const AppPalette& palette)
{
    switch (tone) {
    case CricketMarkTone::secondaryText: return palette.secondaryText;
    case CricketMarkTone::warningGold: return palette.warningGold;
    case CricketMarkTone::accent: return palette.accent;
    }
    return palette.primaryText;
}

} // namespace

DesktopCricketMatrixView::DesktopCricketMatrixView(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("cricketMatrix"));
    setAccessibleName(QStringLiteral("Cricket matrix"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    title_ = new QLabel(QStringLiteral("CRICKET MATRIX"), this);
    title_->setObjectName(QStringLiteral("cricketMatrixTitle"));
    title_->setFont(textStyleFont(TextStyle::caption, QFont::Bold));
    column->addWidget(title_);
    grid_ = new QGridLayout();
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(8);
    // The sector column gets the same minimum width as its labels, so it keeps its place before
    // any row exists.
    grid_->setColumnMinimumWidth(0, labelWidth);
    column->addLayout(grid_);
    sectorHeading_ = new QLabel(QStringLiteral("Sector"), this);
    sectorHeading_->setFont(textStyleFont(TextStyle::caption2, QFont::Bold));
    sectorHeading_->setFixedWidth(labelWidth);
    grid_->addWidget(sectorHeading_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(&context_, &AppContext::themeChanged, this, &DesktopCricketMatrixView::restyle);
    // No player or sector labels exist yet, so this colours only the title and the sector heading.
    restyle();
}

QLabel* DesktopCricketMatrixView::cell(std::size_t row, std::size_t column) const
{
    const std::size_t columns = headings_.size();
    // Both bounds are checked, because a column that is too large would otherwise point into the
    // next row: with 3 columns, row 0 column 3 is the index of row 1 column 0.
    if (column >= columns || row >= rowLabels_.size()) return nullptr;
    return cells_[row * columns + column];
}

QLabel* DesktopCricketMatrixView::heading(std::size_t column) const
{
    return column < headings_.size() ? headings_[column] : nullptr;
}

void DesktopCricketMatrixView::setSnapshot(const MatchStateSnapshot& snapshot, std::vector<int> sectors)
{
    CricketMatrixContent content = cricketMatrixContent(snapshot, sectors);
    // Most updates of a match may leave the marks alone, and comparing the content spares the
    // labels then. Without columns the shortcut is not taken, and the refresh runs on what little
    // there is.
    if (content == content_ && !headings_.empty()) return;
    // Must be worked out before the move below, which replaces the old content and empties the new
    // one.
    const bool reshaped = content.columns.size() != content_.columns.size() || content.rows.size() != content_.rows.size();
    content_ = std::move(content);
    if (reshaped || headings_.size() != content_.columns.size()) rebuild();
    fill();
}

void DesktopCricketMatrixView::rebuild()
{
    // Deleting a widget also takes it out of its layout and its parent, so the grid needs no
    // separate removal. The title and the sector heading are not in these lists and survive.
    for (QLabel* label : headings_) delete label;
    for (QLabel* label : rowLabels_) delete label;
    for (QLabel* label : cells_) delete label;
    headings_.clear();
    rowLabels_.clear();
    cells_.clear();
    // The grid remembers stretch factors of columns that no longer hold anything: going from four
    // players to two, columns 3 and 4 would still take half the width.
    for (int c = 1; c <= cricketMatrixMaxColumns; ++c) grid_->setColumnStretch(c, 0);

    const int columns = static_cast<int>(content_.columns.size());
    for (int c = 0; c < columns; ++c) {
        auto* heading = new QLabel(this);
        heading->setFont(textStyleFont(TextStyle::caption2, QFont::Bold));
        heading->setAlignment(Qt::AlignCenter);
        // Ignored: the columns share the width equally whatever their texts.
        heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Grid row 0 and grid column 0 belong to the headings and the sector labels, so content
        // indices are shifted by one.
        grid_->addWidget(heading, 0, c + 1);
        grid_->setColumnStretch(c + 1, 1);
        headings_.push_back(heading);
    }
    const int rows = static_cast<int>(content_.rows.size());
    for (int r = 0; r < rows; ++r) {
        auto* label = new QLabel(this);
        label->setFont(textStyleFont(TextStyle::caption, QFont::Bold));
        label->setFixedWidth(labelWidth);
        grid_->addWidget(label, r + 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rowLabels_.push_back(label);
        for (int c = 0; c < columns; ++c) {
            auto* cell = new QLabel(this);
            cell->setFont(textStyleFont(TextStyle::caption, QFont::Bold));
            cell->setAlignment(Qt::AlignCenter);
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            grid_->addWidget(cell, r + 1, c + 1);
            // The push order makes the list row by row, which the lookups rely on: with 3 columns,
            // row 2 column 1 is index 7.
            cells_.push_back(cell);
        }
    }
}

void DesktopCricketMatrixView::fill()
{
    const std::size_t columns = content_.columns.size();
    for (std::size_t c = 0; c < columns; ++c) {
        headings_[c]->setText(content_.columns[c].heading);
        headings_[c]->setAccessibleName(content_.columns[c].name);
    }
    for (std::size_t r = 0; r < content_.rows.size(); ++r) {
        const CricketRow& row = content_.rows[r];
        rowLabels_[r]->setText(row.label);
        for (std::size_t c = 0; c < columns; ++c) {
            QLabel* label = cells_[r * columns + c];
            label->setText(cricketCell(row.marks[c]).text);
            // The mark on screen is only a symbol, so the accessible name gives the player, the
            // sector and the count, as in "Anna, 20: 2".
            label->setAccessibleName(content_.columns[c].name + QStringLiteral(", ") + row.label + QStringLiteral(": ")
                                     + QString::number(row.marks[c]));
        }
    }
    // Colours depend on the marks and on whose turn it is, so new content needs them set again
    // even when the theme is the same.
    restyle();
}

void DesktopCricketMatrixView::restyle()
{
    const AppPalette& palette = context_.palette();
    setTextColor(title_, palette.accent);
    setTextColor(sectorHeading_, palette.secondaryText);
    // Counts the labels, not the content, so it also works before the first snapshot, when there
    // are none.
    for (std::size_t c = 0; c < headings_.size(); ++c) {
        setTextColor(headings_[c], content_.columns[c].isCurrent ? palette.accent : palette.primaryText);
    }
    for (QLabel* label : rowLabels_) setTextColor(label, palette.primaryText);
    const std::size_t columns = headings_.size();
    for (std::size_t r = 0; r < rowLabels_.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const CricketCell look = cricketCell(content_.rows[r].marks[c]);
            QColor background = palette.accent;
            // An open cell gets the same colour at zero alpha, so both kinds share one sheet and
            // one padding, and closing a sector does not change the cell's size.
            background.setAlphaF(look.tinted ? 0.14f : 0.0f);
            // Leaf labels only: the rounded tinted cell needs a style sheet or a painter.
            const QString sheet =
                QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 4px; padding: 3px 0px; }")
                    .arg(toneColor(look.tone, palette).name(), rgba(background));
            // A style sheet is parsed on every assignment; most darts change one cell.
            QLabel* cell = cells_[r * columns + c];
            if (cell->styleSheet() != sheet) cell->setStyleSheet(sheet);
        }
    }
}

} // namespace oxbeam
