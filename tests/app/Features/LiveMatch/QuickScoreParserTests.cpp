/*
 * Runs parseQuickScore over a table that pairs a typed text with the 64-bit number it must give,
 * or with nullopt where the text must be refused. White space is dropped at the ends only; after
 * that one optional sign and ASCII digits must make up the whole rest, so "4 5", "- 5" and "1e2"
 * give nothing. Both ends of the std::int64_t range are read, and one step beyond either end is
 * refused, not wrapped or clamped.
 */
#include "Features/LiveMatch/QuickScoreParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace oxbeam {
namespace {

struct Case {
    QString text;
    std::optional<std::int64_t> expected;
};

TEST(QuickScoreParser, ReadsOneOptionalSignAndAsciiDigitsAfterTrimming)
{
    const Case cases[] = {
        {QStringLiteral("45"), 45},
        {QStringLiteral("  45 \t"), 45},
        {QStringLiteral("\n180\r\n"), 180},
        {QStringLiteral("\u00A060\u3000"), 60},  // no-break and ideographic spaces are white space too
        {QStringLiteral("+60"), 60},
        {QStringLiteral("-5"), -5},
        {QStringLiteral("0"), 0},
        {QStringLiteral("007"), 7},
        // Far beyond 180: read whole, so the engine refuses it instead of a narrowed 180.
        {QStringLiteral("4294967476"), 4294967476},
        {QStringLiteral("9223372036854775807"), std::numeric_limits<std::int64_t>::max()},
        {QStringLiteral("-9223372036854775808"), std::numeric_limits<std::int64_t>::min()},
        {QStringLiteral("9223372036854775808"), std::nullopt},
        {QStringLiteral("-9223372036854775809"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("4 5"), std::nullopt},
        {QStringLiteral("45a"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("+"), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QStringLiteral("++5"), std::nullopt},
        {QStringLiteral("+-5"), std::nullopt},
        {QStringLiteral("5-"), std::nullopt},
        {QStringLiteral("- 5"), std::nullopt},
        {QStringLiteral("1e2"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("4.5"), std::nullopt},
        {QStringLiteral("1,000"), std::nullopt},
        {QStringLiteral("\u0664\u0665"), std::nullopt},  // Arabic-Indic 45
        {QStringLiteral("\uFF14\uFF15"), std::nullopt},  // full-width 45
        {QStringLiteral("\u221245"), std::nullopt},      // minus sign, not hyphen-minus
    };
    // Comparing optionals checks presence as well as value, so a refused text cannot pass as 0.
    // EXPECT_EQ lets the remaining rows run after a failure, and the text printed names the row.
    for (const Case& c : cases) {
        EXPECT_EQ(parseQuickScore(c.text), c.expected) << c.text.toStdString();
    }
}

} // namespace
} // namespace oxbeam
