#pragma once

#include "DesignSystem/AppPalette.h"
#include "Features/Common/RefreshWhenShown.h"
#include "Models/Uuid.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;

namespace oxbeam {

class AppContext;
class DartsCard;
class DesktopHeatmapGridView;
class LibraryFrame;

// The statistics section: a picker of the saved players and, for the player shown, ten
// figures and the heat map of the sectors hit, computed afresh from all stored matches.
//
// The first player is picked when the screen first shows. A picked player that is deleted
// stays shown (the figures are still computed for that id) while the picker shows nobody.
// Hidden, the screen only notes that the store changed and computes when it is shown again.
class DesktopStatisticsView : public QWidget {
    Q_OBJECT
public:
    explicit DesktopStatisticsView(AppContext& context, QWidget* parent = nullptr);
    ~DesktopStatisticsView() override;

    // One figure card: the title over the value.
    static DartsCard* statCard(const QString& title, const QString& value, QWidget* parent = nullptr);

    const std::optional<Uuid>& selectedPlayerId() const { return selectedPlayerId_; }
    // The selection, else the first player; none without players.
    std::optional<Uuid> shownPlayerId() const;

    QComboBox* picker() const { return picker_; }
    DesktopHeatmapGridView* heatmap() const { return heatmap_; }
    // The figures as shown, title and value, in order; empty while nobody is shown.
    std::vector<std::pair<QString, QString>> figures() const;

    int refreshCount() const { return refresher_.refreshCount(); }
    bool isStale() const { return refresher_.isStale(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void fillPicker(const std::optional<Uuid>& shown);
    void restyle();
    void pickerChanged(int index);

    AppContext& context_;
    LibraryFrame* frame_ = nullptr;
    QLabel* pickerLabel_ = nullptr;
    QComboBox* picker_ = nullptr;
    QWidget* figuresGrid_ = nullptr;
    std::vector<DartsCard*> figureCards_;
    std::vector<std::pair<QLabel*, QLabel*>> figureLabels_;
    DartsCard* heatmapCard_ = nullptr;
    DesktopHeatmapGridView* heatmap_ = nullptr;

    std::optional<Uuid> selectedPlayerId_;
    std::optional<AppPalette> styledPalette_;
    RefreshWhenShown refresher_{*this, [this] { refresh(); }};
};

} // namespace oxbeam
