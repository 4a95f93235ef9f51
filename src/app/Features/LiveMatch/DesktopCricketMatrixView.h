#pragma once

// Qt first: moc cannot read <concepts> (from the dart records) before Qt has set up the
// standard library's macros.
#include <QWidget>

#include "Features/LiveMatch/CricketMatrixContent.h"
#include "Models/MatchStateSnapshot.h"

#include <vector>

class QGridLayout;
class QLabel;

namespace oxbeam {

class AppContext;

// The compact table of cricket marks: one row per sector, one column for each of the first
// four players of the throwing order. Shows a snapshot; no state, no actions.
class DesktopCricketMatrixView : public QWidget {
    Q_OBJECT
public:
    explicit DesktopCricketMatrixView(AppContext& context, QWidget* parent = nullptr);

    void setSnapshot(const MatchStateSnapshot& snapshot, std::vector<int> sectors);

    const CricketMatrixContent& content() const { return content_; }
    // The label of a cell, for tests: row and column counted from 0.
    QLabel* cell(std::size_t row, std::size_t column) const;
    QLabel* heading(std::size_t column) const;

    static constexpr int labelWidth = 44;

private:
    void rebuild();
    void fill();
    void restyle();

    AppContext& context_;
    CricketMatrixContent content_;
    QGridLayout* grid_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* sectorHeading_ = nullptr;
    std::vector<QLabel*> headings_;
    std::vector<QLabel*> rowLabels_;
    // Row by row.
    std::vector<QLabel*> cells_;
};

} // namespace oxbeam
