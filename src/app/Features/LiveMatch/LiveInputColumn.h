#pragma once

#include "Models/DartHit.h"
#include "Models/DartMultiplier.h"
#include "Models/MatchStateSnapshot.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace oxbeam {

class AppContext;
class InteractiveDartboardView;
class SegmentedPicker;
class NumberGrid;
class UuidGenerator;
class VisitStrip;

// The left column of the live screen, where darts are entered: the open visit, the input
// switch, the dartboard or the number grid (multiplier, numbers, typed total), the miss
// button and the quick-score presets. It changes no match: every entry goes to onDart or
// onQuickScore. Which input shows is the screen's choice (setUseDartboard); a click on the
// switch asks for it through onUseDartboardChosen.
class LiveInputColumn : public QWidget {
    Q_OBJECT
public:
    LiveInputColumn(AppContext& context, UuidGenerator& ids, QWidget* parent = nullptr);

    void setOnDart(std::function<void(const DartHit&)> onDart) { onDart_ = std::move(onDart); }
    void setOnQuickScore(std::function<void(std::int64_t)> onQuickScore) { onQuickScore_ = std::move(onQuickScore); }
    void setOnUseDartboardChosen(std::function<void(bool)> onChosen) { onUseDartboardChosen_ = std::move(onChosen); }

    void setSnapshot(const MatchStateSnapshot& match);
    void setUseDartboard(bool useDartboard);
    bool useDartboard() const { return useDartboard_; }
    DartMultiplier selectedMultiplier() const { return selectedMultiplier_; }

    // Reads the typed total; a text that is no number stays in the field and does nothing.
    void commitQuickScoreFromField();

    void relabel();
    void restyle();

    VisitStrip* visitStrip() const { return visitStrip_; }
    SegmentedPicker* inputPicker() const { return inputPicker_; }
    SegmentedPicker* multiplierPicker() const { return multiplierPicker_; }
    InteractiveDartboardView* dartboard() const { return dartboard_; }
    NumberGrid* numberGrid() const { return numberGrid_; }
    QWidget* numberGridPanel() const { return gridPanel_; }
    QLineEdit* quickScoreField() const { return quickScoreField_; }
    QPushButton* quickScoreOkButton() const { return quickScoreOk_; }
    QPushButton* missButton() const { return miss_; }
    QPushButton* presetButton(std::int64_t total) const;

private:
    void chooseMultiplier(DartMultiplier multiplier);
    void emitDart(const DartHit& dart);

    AppContext& context_;
    UuidGenerator& ids_;
    bool useDartboard_ = true;
    DartMultiplier selectedMultiplier_ = DartMultiplier::single;

    VisitStrip* visitStrip_ = nullptr;
    SegmentedPicker* inputPicker_ = nullptr;
    QStackedWidget* entryArea_ = nullptr;
    InteractiveDartboardView* dartboard_ = nullptr;
    QWidget* gridPanel_ = nullptr;
    SegmentedPicker* multiplierPicker_ = nullptr;
    NumberGrid* numberGrid_ = nullptr;
    QLineEdit* quickScoreField_ = nullptr;
    QPushButton* quickScoreOk_ = nullptr;
    QPushButton* miss_ = nullptr;
    std::array<QPushButton*, 6> presets_{};

    std::function<void(const DartHit&)> onDart_;
    std::function<void(std::int64_t)> onQuickScore_;
    std::function<void(bool)> onUseDartboardChosen_;
};

} // namespace oxbeam
