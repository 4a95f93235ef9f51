#pragma once

#include "Models/DartHit.h"
#include "Models/DartMultiplier.h"
#include "Models/Uuid.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <cstdint>
#include <optional>

// The dartboard as plain geometry, shared by its drawing and its hit test. Screen
// coordinates: x to the right, y downward; angles in degrees from the positive x axis,
// so increasing angles run clockwise on screen (Qt's arc angles run the other way).
namespace oxbeam::DartboardGeometry {

// The twenty wedge numbers clockwise from the top; a number's position is its wedge index.
inline constexpr std::array<std::int64_t, 20> sectorOrder{20, 1, 18, 4, 13, 6, 10, 15, 2, 17,
                                                          3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

// Outer edges of the regions as fractions of the board radius; each region includes its
// outer edge.
inline constexpr double bullsEyeEdge = 0.065;
inline constexpr double outerBullEdge = 0.145;
inline constexpr double innerSingleEdge = 0.48;
inline constexpr double tripleEdge = 0.56;
inline constexpr double outerSingleEdge = 0.77;
inline constexpr double doubleEdge = 0.86;
// The circle the wedge numbers sit on.
inline constexpr double numberCircle = 0.93;
// The board radius as a fraction of the square's side.
inline constexpr double radiusFraction = 0.48;
inline constexpr double wedgeDegrees = 18.0;

// What a point on the board scores: sector 1-20 or 25, or 0 for a miss.
struct Target {
    std::int64_t sector = 0;
    DartMultiplier multiplier = DartMultiplier::miss;

    DartHit hit(const Uuid& id) const { return DartHit{id, sector, multiplier}; }

    friend bool operator==(const Target&, const Target&) = default;
};

// The largest square that fits `area`, centred in it.
QRectF boardSquare(QSizeF area);
// Board centre and radius within an area of that size.
QPointF boardCentre(QSizeF area);
double boardRadius(QSizeF area);

// Wedge index of a number (0 to 19), none for anything that is not a wedge number.
std::optional<int> wedgeIndex(std::int64_t sector);
// Where wedge `index` starts (its anticlockwise edge); it spans wedgeDegrees clockwise.
double wedgeStartAngle(int index);

// The wedge at `angle` degrees clockwise from straight up (0 to 360): a point exactly on
// the wire between two wedges belongs to the clockwise one.
int wedgeIndexAt(double angleFromUp);

// The score at `point` for a board about `centre` with `radius`. The distance is taken
// relative to the radius, except below a radius of 1 where the raw distance is used. A point
// exactly on a wire between two wedges belongs to the clockwise one.
Target hitTest(QPointF point, QPointF centre, double radius);

// The score at `point` of a widget of size `area`; none outside the board's square.
std::optional<Target> hitAt(QPointF point, QSizeF area);

// The point at `fraction` of the radius and at `angle` (screen degrees, see above).
QPointF pointAt(QSizeF area, double fraction, double angle);
// The middle of a region, for tests and automation: the middle of the ring of the given
// multiplier inside the wedge of `sector` (single means the outer single area), the board's
// centre for the bull's eye, a point straight above the centre in the outer bull for the
// single 25. None for combinations the board does not have (a miss, a treble bull).
std::optional<QPointF> targetPoint(QSizeF area, std::int64_t sector, DartMultiplier multiplier);

// Centre of the hover label for a pointer at `pointer` in a board square of `side`: 52
// above the pointer, never above y = 24, and at least 70 from the left and right edges.
QPointF hoverLabelCentre(QPointF pointer, double side);

} // namespace oxbeam::DartboardGeometry
