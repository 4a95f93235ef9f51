/*
 * Checks that 64-bit addition and subtraction stop at the ends of the range instead of
 * overflowing. One table drives plus, minus and the in-place add.
 */
#include "Models/SaturatingMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace oxbeam {
namespace {

constexpr auto high = std::numeric_limits<std::int64_t>::max();
constexpr auto low = std::numeric_limits<std::int64_t>::min();

struct Case {
    std::int64_t a;
    std::int64_t b;
    std::int64_t sum;
    std::int64_t difference;
};

// The range has one more value below zero than above, so rows with low are uneven: -1 - low is
// exactly high, while 0 - low is one too many and stops at high. Likewise -1 - high is exactly
// low, and -2 - high stops there.
constexpr Case cases[] = {
    {0, 0, 0, 0},
    {7, -3, 4, 10},
    {-7, 3, -4, -10},
    {high, 0, high, high},
    {low, 0, low, low},
    {high, 1, high, high - 1},
    {high - 1, 1, high, high - 2},
    {low, -1, low, low + 1},
    {low + 1, -1, low, low + 2},
    {high, high, high, 0},
    {low, low, low, 0},
    {high, low, -1, high},
    {low, high, -1, low},
    {0, low, low, high},
    {-1, low, low, high},
    {-2, high, high - 2, low},
    {-1, high, high - 1, low},
    {1, low, low + 1, high},
};

TEST(SaturatingMath, SumsAndDifferencesStopAtTheEndsOfTheRange)
{
    for (const Case& c : cases) {
        EXPECT_EQ(plus(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(minus(c.a, c.b), c.difference) << c.a << " - " << c.b;
        std::int64_t value = c.a;
        add(value, c.b);
        EXPECT_EQ(value, c.sum) << c.a << " += " << c.b;
    }
}

// Usable where a constant is needed.
static_assert(plus(high, 1) == high);
// Checked while compiling, so both functions have to stay constexpr.
static_assert(minus(low, 1) == low);

} // namespace
} // namespace oxbeam
