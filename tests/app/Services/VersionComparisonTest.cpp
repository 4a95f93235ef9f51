/*
 * Runs tables of cases through the lenient version parser, the strict integer parser and the
 * updater's static version functions. Each table sits inside its own test and is walked in a loop,
 * with SCOPED_TRACE naming the row so that a failure points at its input. The tests share no
 * state, so their order does not matter. The two parsers answer bad input differently: parseSemVer
 * puts 0 in place of an unreadable piece, while parseDecimalInt64 gives nullopt.
 */
#include "Services/DecimalInteger.h"
#include "Services/MacAppUpdater.h"
#include "Services/SemVer.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace oxbeam {

// GoogleTest finds this through argument-dependent lookup, which would miss it inside the unnamed
// namespace below. With it a failed comparison prints 1.4.2 rather than raw bytes.
static void PrintTo(const SemVer& version, std::ostream* out)
{
    *out << version.major << '.' << version.minor << '.' << version.patch;
}

namespace {

TEST(ParseSemVer, readsVersionTextsLeniently)
{
    struct Case {
        const char* text;
        SemVer expected;
    };
    // An empty piece is dropped and the later ones move up, so "1..3" gives 1.3.0. An unreadable
    // piece keeps its place as 0, so "1.2b.3" gives 1.0.3.
    const Case cases[] = {
        {"1.2.3", {1, 2, 3}},
        {"v2.0", {2, 0, 0}},
        {" \t V1.4.2-beta.1\n", {1, 4, 2}},
        {"1.2.3.4", {1, 2, 3}},
        {"1..3", {1, 3, 0}},
        {"", {0, 0, 0}},
        {"-", {0, 0, 0}},
        {"---", {0, 0, 0}},
        {"abc", {0, 0, 0}},
        {"1.2b.3", {1, 0, 3}},
        {"-1.2", {1, 2, 0}},            // empty pieces before the first "-" are dropped
        {"1.v2", {1, 0, 0}},            // only a leading v is removed
        {"vv1.2", {0, 2, 0}},
        {"+3.+4.5", {3, 4, 5}},
        {"+3.-4.5", {3, 0, 0}},         // the "-" ends the release part
        {"1.2. 3", {1, 2, 0}},          // a blank inside a piece makes it no number
        {"99999999999999999999.1", {0, 1, 0}},
        {"9223372036854775807.1", {std::numeric_limits<std::int64_t>::max(), 1, 0}},
        {"\xef\xbc\x91.2", {0, 2, 0}},  // a full-width digit is not a decimal digit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseSemVer(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(ParseDecimalInt64, acceptsOnlyPlainDecimalIntegers)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"42", 42}, {"+7", 7}, {"-3", -3}, {"007", 7},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
        {"+-1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"12a", std::nullopt},
        {"1.0", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing optionals checks presence as well as value, so a parser returning 0 for bad
        // text would fail here.
        EXPECT_EQ(parseDecimalInt64(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(IsNewerVersion, comparesNumbersThenBuild)
{
    struct Case {
        const char* current;
        std::int64_t currentBuild;
        const char* remote;
        std::int64_t remoteBuild;
        bool newer;
    };
    // A missing patch counts as 0, so "1.2" equals "1.2.0" and build 11 against 10 decides.
    // "garbage" parses to 0.0.0, which is below 1.0.0, so its build of 100 is not considered.
    const Case cases[] = {
        {"1.2.0", 10, "1.2", 11, true},
        {"1.2.0", 10, "1.2", 10, false},
        {"1.2.0", 10, "1.2", 9, false},
        {"1.10.0", 1, "1.9.9", 1, false},     // numeric, not text order
        {"1.9.9", 1, "1.10.0", 1, true},
        {"1.9.9", 500, "2.0.0", 1, true},     // the build counts only on equal versions
        {"2.0.0", 1, "1.9.9", 500, false},
        {"1.2.3", 1, "1.2.4", 1, true},
        {"v1.2.3", 5, "1.2.3-rc.1", 6, true}, // same numbers after parsing
        {"1.0.0", 1, "garbage", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " vs " + c.remote);
        EXPECT_EQ(MacAppUpdater::isNewerVersion(c.current, c.currentBuild, c.remote, c.remoteBuild), c.newer);
    }
}

TEST(RunningVersion, comesFromTheBundleWithDefaults)
{
    EXPECT_EQ(MacAppUpdater::versionOf({"2.3.4", "9"}), "2.3.4");
    EXPECT_EQ(MacAppUpdater::versionOf({std::nullopt, "9"}), "1.0.0");
    EXPECT_EQ(MacAppUpdater::versionOf({"", "9"}), "") << "an empty text is still a text";

    struct Case {
        std::optional<QString> version;
        std::int64_t build;
    };
    // Unlike the version text, an empty build text falls back to the default, as do unreadable and
    // out-of-range ones.
    const Case cases[] = {
        {"42", 42}, {"+7", 7}, {"-3", -3}, {std::nullopt, 1}, {"", 1}, {"12a", 1}, {"1.5", 1},
        {"9223372036854775808", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.value_or("<none>").toStdString());
        EXPECT_EQ(MacAppUpdater::buildNumberOf({"1.0.0", c.version}), c.build);
    }
}

} // namespace
} // namespace oxbeam
