#include "DesignSystem/ColorFromHex.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <cstdint>

namespace oxbeam {

namespace {

bool isLetterOrDigit(char32_t codePoint)
{
    return QChar::isLetterOrNumber(codePoint);
}

// Cuts everything that is neither a letter nor a digit off both ends; inner characters stay.
QString trimToAlphanumerics(QStringView text)
{
    const QList<uint> codePoints = text.toUcs4();
    qsizetype first = 0;
    qsizetype last = codePoints.size();
    while (first < last && !isLetterOrDigit(codePoints[first])) ++first;
    while (last > first && !isLetterOrDigit(codePoints[last - 1])) --last;
    QString result;
    for (qsizetype i = first; i < last; ++i) {
        const auto codePoint = static_cast<char32_t>(codePoints[i]);
        result.append(QString::fromUcs4(&codePoint, 1));
    }
    return result;
}

// What a reader sees as characters: "é" written as e plus a combining accent is one.
qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// Reads hex digits from the start, after an optional 0x, up to the first non-digit.
std::uint64_t leadingHexNumber(const QString& text)
{
    qsizetype i = 0;
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')
        && hexDigitValue(text[2]) >= 0) {
        i = 2;
    }
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0) break;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace

QColor colorFromHex(QStringView text)
{
    const QString trimmed = trimToAlphanumerics(text);
    if (trimmed.isEmpty() || characterCount(trimmed) != 6) return QColor(53, 198, 129);
    // Six characters hold at most six hex digits, so the number fits in 24 bits.
    const std::uint64_t number = leadingHexNumber(trimmed);
    return QColor(static_cast<int>((number >> 16) & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>(number & 0xFF));
}

QColor colorFromHex(std::string_view utf8)
{
    return colorFromHex(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace oxbeam
