#include "DesignSystem/ColorFromHex.h"

#include <gtest/gtest.h>

#include <QString>

namespace oxbeam {
namespace {

struct HexCase {
    const char16_t* text;
    int red;
    int green;
    int blue;
};

constexpr HexCase fallback(const char16_t* text)
{
    return {text, 53, 198, 129};
}

TEST(ColorFromHex, ReadsAndFallsBackAsTheCardsAndPlayersExpect)
{
    const HexCase cases[] = {
        {u"#35C681", 53, 198, 129},
        {u"35C681", 53, 198, 129},
        {u"35c681", 53, 198, 129},
        {u"  #35C681  ", 53, 198, 129},
        {u"#101820", 16, 24, 32},
        {u"#FFFFFF", 255, 255, 255},
        {u"000000", 0, 0, 0},
        {u"\n#F5C56D\t", 245, 197, 109},
        // Not expanded, not read with opacity, nothing there: the fallback.
        fallback(u"#FFF"),
        fallback(u"#FF000080"),
        fallback(u""),
        fallback(u"#"),
        fallback(u"   "),
        // Six characters, read up to the first non-hex digit.
        {u"12ZZZZ", 0, 0, 18},
        {u"#12-456", 0, 0, 18},
        {u"ZZZZZZ", 0, 0, 0},
        // The optional 0x counts towards the six characters.
        {u"0x1234", 0, 18, 52},
        // Letters of any script are kept at the ends and counted.
        {u"#ABCDEFж", 53, 198, 129},
        {u"ABCDEж", 10, 188, 222},
        // A letter with a combining accent is one character; a mark at the end is cut.
        {u"ABCDe\u0301F", 10, 188, 222},
        {u"ABCDEe\u0301", 171, 205, 238},
    };
    for (const HexCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QColor color = colorFromHex(QStringView(text));
        EXPECT_EQ(color.red(), c.red) << text.toStdString();
        EXPECT_EQ(color.green(), c.green) << text.toStdString();
        EXPECT_EQ(color.blue(), c.blue) << text.toStdString();
        EXPECT_EQ(color.alpha(), 255) << text.toStdString();
    }
}

TEST(ColorFromHex, ReadsUtf8TextOfRecords)
{
    EXPECT_EQ(colorFromHex(std::string_view{"#F5C56D"}), QColor(245, 197, 109));
    EXPECT_EQ(colorFromHex(std::string_view{"not a colour"}), QColor(53, 198, 129));
}

} // namespace
} // namespace oxbeam
