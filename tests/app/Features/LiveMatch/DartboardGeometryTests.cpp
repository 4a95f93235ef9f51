/*
 * Checks the calculations behind the dartboard without a widget: from a point to the dart it
 * scores, from a target back to the point in its middle, and the square, angles and hover label
 * around them. hitTest() takes a centre and a radius, while hitAt() takes an area, finds the board
 * in it and gives nothing beside the square. Points have y growing downwards, as in Qt. Expected
 * and actual targets are compared as text such as "20x3", with "0x0" for a miss.
 */
#include "Features/LiveMatch/DartboardGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace oxbeam {
namespace {

namespace G = DartboardGeometry;
using M = DartMultiplier;

std::string describe(const G::Target& target)
{
    return std::to_string(target.sector) + "x" + std::to_string(rawValue(target.multiplier));
}

// A point at `fraction` of a radius of 100 about the origin, `degrees` clockwise from
// straight up. Fractions times 100 are whole or half numbers, so the ring edges are met exactly.
QPointF onBoard(double fraction, double degrees)
{
    const double r = fraction * 100.0;
    const double a = degrees * std::numbers::pi / 180.0;
    // The minus sign turns "up" into a smaller y: 0.7 at 90 degrees is about (70, 0), in the 6.
    return QPointF(r * std::sin(a), -r * std::cos(a));
}

struct RingCase {
    double fraction;
    G::Target expected;
};

TEST(DartboardGeometry, RingsIncludeTheirOuterEdge)
{
    // Each ring is probed on its outer edge and 0.001 beyond it: 0.56 is still a triple, 0.561 a
    // single again. The scoring part ends at 0.86, so from there to the full radius a dart is a
    // miss although it lies on the board.
    const RingCase cases[] = {
        {0.0, {25, M::double_}},   {0.065, {25, M::double_}}, {0.066, {25, M::single}}, {0.1, {25, M::single}},
        {0.145, {25, M::single}},  {0.146, {20, M::single}},  {0.3, {20, M::single}},   {0.48, {20, M::single}},
        {0.481, {20, M::triple}},  {0.5, {20, M::triple}},    {0.56, {20, M::triple}},  {0.561, {20, M::single}},
        {0.6, {20, M::single}},    {0.77, {20, M::single}},   {0.771, {20, M::double_}}, {0.8, {20, M::double_}},
        {0.86, {20, M::double_}},  {0.861, {0, M::miss}},     {0.9, {0, M::miss}},      {1.0, {0, M::miss}},
        {1.5, {0, M::miss}},
    };
    for (const RingCase& c : cases) {
        // Straight up: the point's x is exactly 0.
        const QPointF point(0.0, -c.fraction * 100.0);
        EXPECT_EQ(describe(G::hitTest(point, QPointF(0, 0), 100.0)), describe(c.expected)) << "at " << c.fraction << " R";
    }
}

struct AngleCase {
    double degrees;
    std::int64_t sector;
};

TEST(DartboardGeometry, WedgesRunClockwiseFromTwentyAtTheTop)
{
    // Wedges are 18 degrees wide and centred on their number, so 20 reaches from -9 to 9. The
    // samples stay 0.1 off the wires, since the rounding in sine and cosine could put a point
    // meant for a wire on either side.
    const AngleCase cases[] = {
        {0.0, 20},    {8.9, 20},    {-8.9, 20},  {351.1, 20}, {9.1, 1},   {18.0, 1},   {90.0, 6},
        {180.0, 3},   {270.0, 11},  {54.0, 4},   {126.0, 15}, {234.0, 16}, {324.0, 12}, {342.0, 5},
        {350.9, 5},   {26.9, 1},    {27.1, 18},
    };
    for (const AngleCase& c : cases) {
        const G::Target hit = G::hitTest(onBoard(0.7, c.degrees), QPointF(0, 0), 100.0);
        EXPECT_EQ(hit.sector, c.sector) << c.degrees << " degrees";
        EXPECT_EQ(hit.multiplier, M::single) << c.degrees << " degrees";
    }
}

TEST(DartboardGeometry, APointOnAWireBelongsToTheClockwiseWedge)
{
    // Passing the angle itself avoids that rounding, so the wires can be met exactly. Half a wedge
    // is added before dividing: 27 + 9 is 36, two wedges, hence index 2; 351 + 9 is a full turn
    // and wraps to 0.
    EXPECT_EQ(G::wedgeIndexAt(9.0), 1);
    EXPECT_EQ(G::wedgeIndexAt(8.999999), 0);
    EXPECT_EQ(G::wedgeIndexAt(351.0), 0);
    EXPECT_EQ(G::wedgeIndexAt(350.999999), 19);
    EXPECT_EQ(G::wedgeIndexAt(27.0), 2);
    EXPECT_EQ(G::wedgeIndexAt(0.0), 0);
    EXPECT_EQ(G::wedgeIndexAt(359.999999), 0);
}

TEST(DartboardGeometry, EveryWedgeAndRingIsFoundAtItsOwnMiddle)
{
    const QSizeF area(200, 200);
    for (std::int64_t sector : G::sectorOrder) {
        for (M multiplier : {M::single, M::double_, M::triple}) {
            // The way there and back has to end at the same target, which ties targetPoint() to
            // hitAt() for all three rings of a wedge.
            const auto point = G::targetPoint(area, sector, multiplier);
            ASSERT_TRUE(point);
            EXPECT_EQ(describe(*G::hitAt(*point, area)), describe({sector, multiplier}));
        }
    }
    EXPECT_EQ(describe(*G::hitAt(*G::targetPoint(area, 25, M::double_), area)), "25x2");
    EXPECT_EQ(describe(*G::hitAt(*G::targetPoint(area, 25, M::single), area)), "25x1");
    // No point exists for a target the board does not have: a triple bull, a miss or a sector 21.
    EXPECT_FALSE(G::targetPoint(area, 25, M::triple));
    EXPECT_FALSE(G::targetPoint(area, 0, M::miss));
    EXPECT_FALSE(G::targetPoint(area, 21, M::single));
}

TEST(DartboardGeometry, BelowARadiusOfOneTheRawDistanceCounts)
{
    // Relative to 0.5 the point would lie at 0.2, a single 6.
    EXPECT_EQ(describe(G::hitTest(QPointF(0.1, 0), QPointF(0, 0), 0.5)), "25x1");
    // With a radius of 0 the raw distance also spares a division by zero: 0.05 is within 0.065 and
    // so the inner bull.
    EXPECT_EQ(describe(G::hitTest(QPointF(0.05, 0), QPointF(0, 0), 0.0)), "25x2");
    EXPECT_EQ(describe(G::hitTest(QPointF(0.7, 0), QPointF(0, 0), 0.0)), "6x1");
    EXPECT_EQ(describe(G::hitTest(QPointF(1.2, 0), QPointF(0, 0), 0.99)), "0x0");
    // From a radius of 1 on, the distance is relative again.
    EXPECT_EQ(describe(G::hitTest(QPointF(0.7, 0), QPointF(0, 0), 1.0)), "6x1");
    EXPECT_EQ(describe(G::hitTest(QPointF(0.7, 0), QPointF(0, 0), 2.0)), "6x1");
    EXPECT_EQ(describe(G::hitTest(QPointF(0.1, 0), QPointF(0, 0), 1.0)), "25x1");
}

TEST(DartboardGeometry, TheBoardIsTheLargestCentredSquare)
{
    EXPECT_EQ(G::boardSquare(QSizeF(300, 200)), QRectF(50, 0, 200, 200));
    EXPECT_EQ(G::boardSquare(QSizeF(200, 320)), QRectF(0, 60, 200, 200));
    // The radius is 48 % of the square's side: 0.48 × 200 = 96, leaving 4 free at each edge.
    EXPECT_DOUBLE_EQ(G::boardRadius(QSizeF(200, 200)), 96.0);
    EXPECT_DOUBLE_EQ(G::boardRadius(QSizeF(300, 200)), 96.0);
    EXPECT_EQ(G::boardCentre(QSizeF(300, 200)), QPointF(150, 100));

    // Inside the square but beyond the disc: a miss; beside the square: nothing.
    EXPECT_EQ(describe(*G::hitAt(QPointF(52, 2), QSizeF(300, 200))), "0x0");
    EXPECT_FALSE(G::hitAt(QPointF(20, 100), QSizeF(300, 200)));
    EXPECT_FALSE(G::hitAt(QPointF(280, 100), QSizeF(300, 200)));
    EXPECT_FALSE(G::hitAt(QPointF(100, -1), QSizeF(200, 200)));
}

TEST(DartboardGeometry, TheHoverLabelFloatsAboveThePointerWithinTheEdges)
{
    // The label is centred 52 above the pointer, but no higher than 24. Its x is first raised to
    // 70 and then cut to the side minus 70: at (195, 150) and side 200 that gives 130 and 98. The
    // order matters at side 100, where the limits cross and the cut to 30 comes last.
    EXPECT_EQ(G::hoverLabelCentre(QPointF(10, 30), 200), QPointF(70, 24));
    EXPECT_EQ(G::hoverLabelCentre(QPointF(195, 150), 200), QPointF(130, 98));
    EXPECT_EQ(G::hoverLabelCentre(QPointF(100, 100), 200), QPointF(100, 48));
    EXPECT_EQ(G::hoverLabelCentre(QPointF(100, 76), 200), QPointF(100, 24));
    // In a square narrower than the two margins the right edge wins.
    EXPECT_EQ(G::hoverLabelCentre(QPointF(10, 30), 100), QPointF(30, 24));
}

TEST(DartboardGeometry, WedgeIndicesAndAngles)
{
    EXPECT_EQ(G::wedgeIndex(20), 0);
    EXPECT_EQ(G::wedgeIndex(5), 19);
    EXPECT_EQ(G::wedgeIndex(3), 10);
    EXPECT_FALSE(G::wedgeIndex(25));
    EXPECT_FALSE(G::wedgeIndex(0));
    // These angles count from the right, not from the top: the top is -90, and wedge 0 starts half
    // a wedge before it. Wedge 5 lies 5 × 18 degrees on, around the right-hand side.
    EXPECT_DOUBLE_EQ(G::wedgeStartAngle(0), -99.0);
    EXPECT_DOUBLE_EQ(G::wedgeStartAngle(5), -9.0);
}

} // namespace
} // namespace oxbeam
