/*
 * Turns points of a widget into scores and regions of the board back into points. Nothing is
 * stored: square, centre and radius are worked out from the area's size on each call, so calls
 * with the same size agree. A hit becomes a relative distance, which picks the ring, and an angle,
 * which picks the wedge. The hit test counts its angle from straight up, while the way back counts
 * from the positive x axis, a quarter turn apart.
 */
#include "Features/LiveMatch/DartboardGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oxbeam::DartboardGeometry {

QRectF boardSquare(QSizeF area)
{
    // A negative width or height gives an empty square, not one turned inside out.
    const double side = std::max(0.0, std::min(area.width(), area.height()));
    return QRectF((area.width() - side) / 2.0, (area.height() - side) / 2.0, side, side);
}

QPointF boardCentre(QSizeF area)
{
    return QPointF(area.width() * 0.5, area.height() * 0.5);
}

double boardRadius(QSizeF area)
{
    return radiusFraction * boardSquare(area).width();
}

std::optional<int> wedgeIndex(std::int64_t sector)
{
    const auto found = std::find(sectorOrder.begin(), sectorOrder.end(), sector);
    if (found == sectorOrder.end()) return std::nullopt;
    return static_cast<int>(found - sectorOrder.begin());
}

double wedgeStartAngle(int index)
{
    // 99 is the quarter turn to straight up plus half a wedge: wedge 0 runs from -99 to -81 and is
    // centred on -90, the top.
    return wedgeDegrees * index - 99.0;
}

int wedgeIndexAt(double angleFromUp)
{
    // The half wedge moves wedge 0 to start at zero, and fmod wraps its left half: 351 becomes
    // 360, then 0, wedge 0; 9 becomes 18, wedge 1.
    const double shifted = std::fmod(angleFromUp + wedgeDegrees / 2.0, 360.0);
    // Written as a negation so that NaN, which fails every comparison, is caught here along with
    // negative values before the cast to int.
    if (!(shifted >= 0.0)) return 0;
    return std::clamp(static_cast<int>(shifted / wedgeDegrees), 0, 19);
}

Target hitTest(QPointF point, QPointF centre, double radius)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    double d = std::hypot(dx, dy);
    if (radius >= 1.0) d /= radius;
    if (!std::isfinite(d)) return {0, DartMultiplier::miss};

    // Tested from the inside out, so each check needs only its outer edge. The bull and the miss
    // are settled first because neither needs a wedge.
    if (d <= bullsEyeEdge) return {25, DartMultiplier::double_};
    if (d <= outerBullEdge) return {25, DartMultiplier::single};
    if (d > doubleEdge) return {0, DartMultiplier::miss};

    // From straight up, clockwise on screen.
    double phi = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    // atan2 gives negative angles for the left half: straight left is -90, becomes 270, and lands
    // in wedge 15, the number 11.
    if (phi < 0.0) phi += 360.0;
    const std::int64_t sector = sectorOrder[static_cast<std::size_t>(wedgeIndexAt(phi))];

    if (d <= innerSingleEdge) return {sector, DartMultiplier::single};
    if (d <= tripleEdge) return {sector, DartMultiplier::triple};
    if (d <= outerSingleEdge) return {sector, DartMultiplier::single};
    return {sector, DartMultiplier::double_};
}

std::optional<Target> hitAt(QPointF point, QSizeF area)
{
    // The square is larger than the board, so a point in its corner is a miss, while a point
    // beyond the square is no target at all.
    const QRectF square = boardSquare(area);
    if (point.x() < square.left() || point.x() > square.right() || point.y() < square.top()
        || point.y() > square.bottom()) {
        return std::nullopt;
    }
    return hitTest(point, boardCentre(area), boardRadius(area));
}

QPointF pointAt(QSizeF area, double fraction, double angle)
{
    const double r = fraction * boardRadius(area);
    const double radians = angle * std::numbers::pi / 180.0;
    const QPointF c = boardCentre(area);
    return QPointF(c.x() + r * std::cos(radians), c.y() + r * std::sin(radians));
}

std::optional<QPointF> targetPoint(QSizeF area, std::int64_t sector, DartMultiplier multiplier)
{
    if (sector == 25) {
        if (multiplier == DartMultiplier::double_) return boardCentre(area);
        if (multiplier == DartMultiplier::single) return pointAt(area, (bullsEyeEdge + outerBullEdge) / 2.0, -90.0);
        return std::nullopt;
    }
    const auto index = wedgeIndex(sector);
    if (!index) return std::nullopt;
    // For sector 6, wedge 5: it starts at -9, so its middle is 0, straight to the right.
    const double middle = wedgeStartAngle(*index) + wedgeDegrees / 2.0;
    switch (multiplier) {
    // Halfway between the triple and double rings, at 0.665 of the radius.
    case DartMultiplier::single: return pointAt(area, (tripleEdge + outerSingleEdge) / 2.0, middle);
    case DartMultiplier::double_: return pointAt(area, (outerSingleEdge + doubleEdge) / 2.0, middle);
    case DartMultiplier::triple: return pointAt(area, (innerSingleEdge + tripleEdge) / 2.0, middle);
    case DartMultiplier::miss: return std::nullopt;
    }
    return std::nullopt;
}

QPointF hoverLabelCentre(QPointF pointer, double side)
{
    // Clamped by hand, not std::clamp: a square narrower than 140 puts the lower bound
    // above the upper one, and then the right edge wins.
    const double x = std::min(std::max(pointer.x(), 70.0), side - 70.0);
    const double y = std::max(pointer.y() - 52.0, 24.0);
    return QPointF(x, y);
}

} // namespace oxbeam::DartboardGeometry
