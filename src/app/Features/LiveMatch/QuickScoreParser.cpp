#include "Features/LiveMatch/QuickScoreParser.h"

#include <charconv>
#include <string>

namespace oxbeam {

std::optional<std::int64_t> parseQuickScore(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Checked on the UTF-16 text, so no other script's digit can slip through a conversion.
    qsizetype start = 0;
    if (trimmed.front() == u'+' || trimmed.front() == u'-') start = 1;
    if (start == trimmed.size()) return std::nullopt;
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        const char16_t c = trimmed.at(i).unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    // from_chars reads a leading "-" but not a "+", so a "+" is dropped first.
    const std::string ascii = trimmed.mid(trimmed.front() == u'+' ? 1 : 0).toStdString();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, 10);
    if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

} // namespace oxbeam
