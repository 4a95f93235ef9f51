#pragma once

// Qt first: moc cannot read <concepts> (from the dart records) before Qt has set up the
// standard library's macros.
#include <QPixmap>
#include <QWidget>

#include "Features/LiveMatch/DartboardGeometry.h"
#include "Models/DartHit.h"

#include <functional>
#include <optional>

namespace oxbeam {

class AppContext;
class UuidGenerator;

// The clickable dartboard. Draws the board in the largest centred square of the widget,
// previews under the pointer which dart a click would record, and hands one DartHit per
// press and release of the left button to its handler, taken at the release point (a miss
// included). It knows no rules: whether the dart counts is the caller's business.
class InteractiveDartboardView : public QWidget {
    Q_OBJECT
public:
    explicit InteractiveDartboardView(AppContext& context, QWidget* parent = nullptr);

    // Outlines that wedge; none, 25 or any other number outlines nothing.
    void setHighlightedSector(std::optional<int> sector);
    std::optional<int> highlightedSector() const { return highlightedSector_; }
    void setOnSelectHit(std::function<void(const DartHit&)> handler);
    // Where the darts' ids come from; the system generator unless a test sets one.
    void setIdGenerator(UuidGenerator& ids);

    // The board's square, centre and radius in widget coordinates.
    QRectF boardSquare() const;

    // The preview: pointer position and the dart under it, set and cleared together.
    std::optional<QPointF> dragPoint() const { return dragPoint_; }
    std::optional<DartboardGeometry::Target> hoveredTarget() const { return hoveredTarget_; }
    bool isDragging() const { return isDragging_; }
    // Centre of the hover label in widget coordinates, while it shows.
    std::optional<QPointF> hoverLabelCentre() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void preview(QPointF point);
    void clearPreview();
    void relabel();
    DartboardGeometry::Target targetAt(QPointF point) const;

    AppContext& context_;
    UuidGenerator* ids_;
    std::optional<int> highlightedSector_;
    std::function<void(const DartHit&)> onSelectHit_;
    std::optional<QPointF> dragPoint_;
    std::optional<DartboardGeometry::Target> hoveredTarget_;
    bool isDragging_ = false;
    QPixmap boardCache_;
    std::optional<int> cachedHighlight_;
};

} // namespace oxbeam
