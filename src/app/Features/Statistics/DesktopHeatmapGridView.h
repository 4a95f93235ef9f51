#pragma once

#include "Features/Statistics/HeatmapIntensity.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;

namespace oxbeam {

class HeatmapCell;

// The sectors a player hit: a heading over three rows of seven cells (1 to 20, then the
// bull), each coloured by how often that sector was hit against the most hit one.
class DesktopHeatmapGridView : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 7;
    static constexpr int spacing = 8;

    explicit DesktopHeatmapGridView(HeatmapIntensity::Counts sectorCounts = {}, QWidget* parent = nullptr);

    // 1 to 20, then 25.
    const std::vector<std::int64_t>& sectors() const { return sectors_; }
    const HeatmapIntensity::Counts& sectorCounts() const { return sectorCounts_; }
    void setSectorCounts(HeatmapIntensity::Counts sectorCounts);

    QString heading() const;
    HeatmapCell* cell(std::int64_t sector) const;

    // Colours again from the palette of the environment.
    void restyle();

private:
    HeatmapIntensity::Counts sectorCounts_;
    std::vector<std::int64_t> sectors_;
    QLabel* heading_ = nullptr;
    std::vector<HeatmapCell*> cells_;
};

} // namespace oxbeam
