#pragma once

#include "Models/DartHit.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace oxbeam {

class AppContext;

// The open visit above the input: three dart places (label over points) and, once the visit
// is worth a point, its total in a capsule.
class VisitStrip : public QWidget {
    Q_OBJECT
public:
    explicit VisitStrip(AppContext& context, QWidget* parent = nullptr);

    void setVisit(const std::vector<DartHit>& visit);
    void restyle();

    QWidget* slot(int position) const { return slots_.at(static_cast<std::size_t>(position)).frame; }
    QString slotLabel(int position) const;
    QString slotPoints(int position) const;
    // Empty while hidden.
    QString total() const;
    bool isTotalShown() const;

private:
    struct Slot {
        QWidget* frame = nullptr;
        QLabel* label = nullptr;
        QLabel* points = nullptr;
    };

    AppContext& context_;
    std::array<Slot, 3> slots_{};
    QLabel* total_ = nullptr;
    std::vector<DartHit> visit_;
};

} // namespace oxbeam
