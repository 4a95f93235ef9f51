/*
 * Builds the entry column of the live screen and turns each click, key press or typed total into a
 * callback. Darts from the board, the number grid and the miss button meet in emitDart, while
 * totals from the presets and the text field go to onQuickScore_. The input switch only asks: the
 * page changes when the owner answers with setUseDartboard. The constructor makes every widget
 * first and then runs setUseDartboard, relabel and restyle, which use those pointers without a
 * null check. Later the owner has to call relabel and restyle itself on a language or palette
 * change, because the column connects to no signal of the context.
 */
#include "Features/LiveMatch/LiveInputColumn.h"

#include "AppContext.h"
#include "DesignSystem/ButtonStyles.h"
#include "DesignSystem/SegmentedPicker.h"
#include "DesignSystem/TextStyle.h"
#include "Features/LiveMatch/InteractiveDartboardView.h"
#include "Features/LiveMatch/LiveMatchTargets.h"
#include "Features/LiveMatch/LiveMatchText.h"
#include "Features/LiveMatch/NumberGrid.h"
#include "Features/LiveMatch/QuickScoreParser.h"
#include "Features/LiveMatch/VisitStrip.h"
#include "Models/UuidGenerator.h"
#include "Resources/L10n.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oxbeam {

namespace {

// A titled row of segments that fills its width and leaves Space and Tab to the screen's shortcuts.
SegmentedPicker* makePicker(const QString& title, int segmentCount, QWidget* parent)
{
    // Only the number of segments is fixed here. They start with empty texts, which the caller
    // fills in by index.
    auto* picker = new SegmentedPicker(QStringList(segmentCount, QString()), parent);
    picker->setTitle(title);
    picker->setSizing(SegmentedPicker::Sizing::fill);
    picker->setSegmentFocusPolicy(Qt::NoFocus);
    return picker;
}

// These are the picker's segment positions, used both ways: a chosen index of 0 is reported as
// true, and setUseDartboard(false) selects index 1.
constexpr int dartboardSegment = 0;
constexpr int numberGridSegment = 1;
// The position in this array is the segment index of the multiplier picker, so its order must
// match the texts set in the constructor: index 1 is "Double (2x)" and gives double_.
constexpr std::array gridMultipliers{DartMultiplier::single, DartMultiplier::double_, DartMultiplier::triple};

} // namespace

LiveInputColumn::LiveInputColumn(AppContext& context, UuidGenerator& ids, QWidget* parent)
    : QWidget(parent), context_(context), ids_(ids)
{
    setObjectName(QStringLiteral("liveInputColumn"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Top row: the open visit, then the input switch.
    auto* top = new QHBoxLayout;
    visitStrip_ = new VisitStrip(context_, this);
    visitStrip_->setObjectName(QStringLiteral("visitStrip"));
    top->addWidget(visitStrip_);
    top->addStretch(1);
    inputPicker_ = makePicker(QStringLiteral("Input"), 2, this);
    inputPicker_->setObjectName(QStringLiteral("inputPicker"));
    inputPicker_->setPreferredWidth(220);
    // The handler passes the wish on and changes neither useDartboard_ nor the visible page; both
    // wait for setUseDartboard.
    connect(inputPicker_, &SegmentedPicker::chosen, this, [this](int index) {
        if (onUseDartboardChosen_) onUseDartboardChosen_(index == dartboardSegment);
    });
    top->addWidget(inputPicker_);
    column->addLayout(top);

    // The entry area: the board, or the grid panel.
    entryArea_ = new QStackedWidget(this);
    entryArea_->setObjectName(QStringLiteral("entryArea"));
    dartboard_ = new InteractiveDartboardView(context_, entryArea_);
    dartboard_->setObjectName(QStringLiteral("dartboard"));
    dartboard_->setFocusPolicy(Qt::NoFocus);
    // The board makes its own hits, so it gets the id source that the grid and the miss button
    // use. The column keeps that source by reference, and it must outlive the column.
    dartboard_->setIdGenerator(ids_);
    dartboard_->setOnSelectHit([this](const DartHit& hit) { emitDart(hit); });
    entryArea_->addWidget(dartboard_);

    gridPanel_ = new QWidget(entryArea_);
    gridPanel_->setObjectName(QStringLiteral("numberGridPanel"));
    auto* panel = new QVBoxLayout(gridPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(12);
    multiplierPicker_ = makePicker(QStringLiteral("Multiplier"), 3, gridPanel_);
    multiplierPicker_->setObjectName(QStringLiteral("multiplierPicker"));
    multiplierPicker_->setSegmentText(0, QStringLiteral("Single (1x)"));
    multiplierPicker_->setSegmentText(1, QStringLiteral("Double (2x)"));
    multiplierPicker_->setSegmentText(2, QStringLiteral("Triple (3x)"));
    // Index 0 agrees with the initial selectedMultiplier_. It is set before the connect below, so
    // chooseMultiplier cannot run here while numberGrid_ is still null.
    multiplierPicker_->setCurrentIndex(0);
    connect(multiplierPicker_, &SegmentedPicker::chosen, this,
            [this](int index) { chooseMultiplier(gridMultipliers.at(static_cast<std::size_t>(index))); });
    panel->addWidget(multiplierPicker_);
    numberGrid_ = new NumberGrid(context_, gridPanel_);
    numberGrid_->setObjectName(QStringLiteral("numberGrid"));
    // The multiplier is read at the moment a number is pressed, not when this handler is set.
    // Nothing resets it after a dart, so Triple stays chosen for the next one.
    numberGrid_->setOnSector(
        [this](std::int64_t sector) { emitDart(gridDart(ids_.next(), sector, selectedMultiplier_)); });
    panel->addWidget(numberGrid_);
    auto* quickRow = new QHBoxLayout;
    quickScoreField_ = new QLineEdit(gridPanel_);
    quickScoreField_->setObjectName(QStringLiteral("quickScoreField"));
    quickScoreField_->setPlaceholderText(QStringLiteral("Quick Score (0–180)"));
    quickScoreField_->setAccessibleName(QStringLiteral("Quick Score (0–180)"));
    quickScoreField_->setClearButtonEnabled(false);
    // Return in the field and a click on OK run the same method, so both parse, clear and report
    // alike.
    connect(quickScoreField_, &QLineEdit::returnPressed, this, &LiveInputColumn::commitQuickScoreFromField);
    quickRow->addWidget(quickScoreField_, 1);
    quickScoreOk_ = new QPushButton(QStringLiteral("OK"), gridPanel_);
    quickScoreOk_->setObjectName(QStringLiteral("quickScoreOkButton"));
    quickScoreOk_->setAccessibleName(QStringLiteral("OK"));
    quickScoreOk_->setFocusPolicy(Qt::NoFocus);
    connect(quickScoreOk_, &QPushButton::clicked, this, &LiveInputColumn::commitQuickScoreFromField);
    quickRow->addWidget(quickScoreOk_);
    panel->addLayout(quickRow);
    panel->addStretch(1);
    entryArea_->addWidget(gridPanel_);
    column->addWidget(entryArea_, 1);

    // Bottom row: the miss and the presets, shown with either input.
    auto* bottom = new QHBoxLayout;
    miss_ = new QPushButton(QStringLiteral("Miss (0)"), this);
    miss_->setObjectName(QStringLiteral("missButton"));
    miss_->setAccessibleName(QStringLiteral("Miss (0)"));
    miss_->setFocusPolicy(Qt::NoFocus);
    // A miss is sector 0 with its own multiplier; the one chosen in the picker plays no part.
    connect(miss_, &QPushButton::clicked, this,
            [this] { emitDart(DartHit{ids_.next(), 0, DartMultiplier::miss}); });
    bottom->addWidget(miss_);
    bottom->addStretch(1);
    // One index pairs a button with its total, and presetButton relies on that pairing. The total
    // is captured by value because the loop variable is gone by the time of a click.
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        const std::int64_t total = LiveMatchText::quickScorePresets[i];
        auto* button = new QPushButton(QString::number(total), this);
        button->setObjectName(QStringLiteral("preset%1").arg(total));
        button->setAccessibleName(QStringLiteral("Quick score ") + QString::number(total));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, total] {
            if (onQuickScore_) onQuickScore_(total);
        });
        bottom->addWidget(button);
        presets_[i] = button;
    }
    column->addLayout(bottom);

    setUseDartboard(true);
    relabel();
    restyle();
}

// Only the open visit and the marked wedge come from the match. The chosen multiplier and a
// half-typed total survive a new snapshot. An empty target is handed to the board as well, not
// skipped.
void LiveInputColumn::setSnapshot(const MatchStateSnapshot& match)
{
    visitStrip_->setVisit(match.currentVisitDarts);
    dartboard_->setHighlightedSector(highlightedTargetSector(match));
}

// Moves the flag, the switch and the visible page together, so that the three agree whether the
// change began with a click or with the owner.
void LiveInputColumn::setUseDartboard(bool useDartboard)
{
    useDartboard_ = useDartboard;
    inputPicker_->setCurrentIndex(useDartboard ? dartboardSegment : numberGridSegment);
    entryArea_->setCurrentWidget(useDartboard ? static_cast<QWidget*>(dartboard_) : gridPanel_);
}

void LiveInputColumn::commitQuickScoreFromField()
{
    const std::optional<std::int64_t> total = parseQuickScore(quickScoreField_->text());
    // This asks whether there is a value, not whether it is zero: a parsed 0 goes on and is
    // reported.
    if (!total) return;
    // Emptied first: the total may finish the match, and nothing of this column is touched
    // once the screen has been told.
    quickScoreField_->clear();
    if (onQuickScore_) onQuickScore_(*total);
}

// The member is what the next grid dart is built with, and the grid is told in the same step so
// that the two cannot differ.
void LiveInputColumn::chooseMultiplier(DartMultiplier multiplier)
{
    selectedMultiplier_ = multiplier;
    numberGrid_->setMultiplier(multiplier);
}

// The one way out for darts from all three sources. Without a callback the dart is dropped
// silently, so setOnDart has to come before the first entry.
void LiveInputColumn::emitDart(const DartHit& dart)
{
    if (onDart_) onDart_(dart);
}

// Searches by total, not by position: 60 is the third preset and returns presets_[2]. A total that
// is not offered, such as 50, returns nullptr, which the caller must expect.
QPushButton* LiveInputColumn::presetButton(std::int64_t total) const
{
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        if (LiveMatchText::quickScorePresets[i] == total) return presets_[i];
    }
    return nullptr;
}

// The input switch has no texts until this has run once. The other texts of the column are fixed
// in the constructor and do not follow the language.
void LiveInputColumn::relabel()
{
    const AppLanguageCode lang = context_.language();
    inputPicker_->setSegmentText(dartboardSegment, L10n::text("dartboard", lang));
    inputPicker_->setSegmentText(numberGridSegment, L10n::text("number_grid", lang));
    dartboard_->setAccessibleName(L10n::text("dartboard", lang));
}

// The colours are written into the style sheets as plain values, so a new palette shows only after
// this runs again.
void LiveInputColumn::restyle()
{
    const AppPalette& palette = context_.palette();
    visitStrip_->restyle();
    QColor segmentHover = palette.accent;
    // Scales the accent's own alpha instead of replacing it: an opaque accent becomes 0.18, one at
    // 0.5 becomes 0.09.
    segmentHover.setAlphaF(static_cast<float>(segmentHover.alphaF() * 0.18));
    const SegmentButtonLook segments{.fill = palette.elevatedCard,
                                     .text = palette.primaryText,
                                     .outline = palette.border,
                                     .chosen = palette.accent,
                                     .hoverFill = segmentHover};
    inputPicker_->restyle(segments);
    multiplierPicker_->restyle(segments);
    numberGrid_->restyle();
    quickScoreOk_->setStyleSheet(prominentButtonStyleSheet(palette.accent, keyProminentLook(palette)));
    const QString presetSheet = borderedButtonStyleSheet(keyBorderedLook(palette));
    for (QPushButton* preset : presets_) preset->setStyleSheet(presetSheet);
    // The border is written with its alpha (#AARRGGBB), since the plain name() drops it and would
    // draw a translucent border at full strength.
    quickScoreField_->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                       " padding: 4px 8px; }"
                       "QLineEdit:focus { border-color: %4; }")
            .arg(palette.primaryBackground.name(), palette.primaryText.name(), palette.border.name(QColor::HexArgb),
                 palette.accent.name()));
}

} // namespace oxbeam
