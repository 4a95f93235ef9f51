/*
 * Fills a grid with one button for each sector and passes a clicked button's sector to the stored
 * callback. The multiplier set here changes only accessible names and tool tips, never the
 * reported sector or the text on the button. Array order ties the parts together: the constructor,
 * rename(), restyle() and button() all rely on 1 to 20 coming first and the bull last.
 */
#include "Features/LiveMatch/NumberGrid.h"

#include "AppContext.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/TextStyle.h"

#include <QGridLayout>
#include <QPushButton>

namespace oxbeam {

namespace {

// Places 0 to 19 hold the sectors 1 to 20, so the bull is the last of the 21 buttons.
constexpr std::size_t bullIndex = 20;

// A miss has no word of its own and reads as "Single".
QString multiplierWord(DartMultiplier multiplier)
{
    switch (multiplier) {
    case DartMultiplier::double_: return QStringLiteral("Double");
    case DartMultiplier::triple: return QStringLiteral("Treble");
    case DartMultiplier::single:
    case DartMultiplier::miss: break;
    }
    return QStringLiteral("Single");
}

} // namespace

NumberGrid::NumberGrid(AppContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const std::int64_t sector = i == bullIndex ? 25 : static_cast<std::int64_t>(i) + 1;
        auto* button = new QPushButton(i == bullIndex ? QStringLiteral("Bull 25") : QString::number(sector), this);
        button->setObjectName(QStringLiteral("gridButton%1").arg(sector));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(10, 40);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFont(textStyleFont(TextStyle::headline));
        // The sector is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QPushButton::clicked, this, [this, sector] {
            if (onSector_) onSector_(sector);
        });
        const int index = static_cast<int>(i);
        // Place 7 (sector 8) starts the second row, and the bull at place 20 lands in row 2,
        // column 6, so three rows are filled exactly.
        grid->addWidget(button, index / columns, index % columns);
        buttons_[i] = button;
    }
    for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
    // Needed here because setMultiplier() returns early for the multiplier already held, so
    // setting the initial single would name nothing.
    rename();
    restyle();
}

void NumberGrid::setMultiplier(DartMultiplier multiplier)
{
    if (multiplier_ == multiplier) return;
    multiplier_ = multiplier;
    rename();
}

QPushButton* NumberGrid::button(std::int64_t sector) const
{
    if (sector == 25) return buttons_[bullIndex];
    // Numbers between the sectors and the bull, such as 0 or 21 to 24, give null, so callers have
    // to check the result.
    if (sector < 1 || sector > 20) return nullptr;
    return buttons_[static_cast<std::size_t>(sector - 1)];
}

void NumberGrid::rename()
{
    for (std::size_t i = 0; i < bullIndex; ++i) {
        const QString name = multiplierWord(multiplier_) + u' ' + QString::number(i + 1);
        buttons_[i]->setAccessibleName(name);
        buttons_[i]->setToolTip(name);
    }
    // Only the double changes the bull's name; a treble still reads "Bull 25", as there is no
    // treble bull.
    const QString bull = multiplier_ == DartMultiplier::double_ ? QStringLiteral("Bull 50") : QStringLiteral("Bull 25");
    buttons_[bullIndex]->setAccessibleName(bull);
    buttons_[bullIndex]->setToolTip(bull);
}

void NumberGrid::restyle()
{
    const AppPalette& palette = context_.palette();
    const QString key = borderedButtonStyleSheet(keyBorderedLook(palette));
    // One style sheet is built once and shared by the twenty number buttons.
    for (std::size_t i = 0; i < bullIndex; ++i) buttons_[i]->setStyleSheet(key);
    // Little padding: at the window's smallest width a column is barely wider than "Bull 25".
    buttons_[bullIndex]->setStyleSheet(prominentButtonStyleSheet(palette.accent, keyProminentLook(palette, 2)));
}

} // namespace oxbeam
