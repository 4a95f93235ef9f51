#include "Features/LiveMatch/DartboardGeometry.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

namespace G = DartboardGeometry;

TEST(DartboardGeometry, CentreIsTheBullsEye)
{
    EXPECT_EQ(G::hitTest(QPointF(100, 100), QPointF(100, 100), 96), (G::Target{25, DartMultiplier::double_}));
}

} // namespace
} // namespace oxbeam
