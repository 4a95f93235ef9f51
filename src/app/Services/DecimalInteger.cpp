/*
 * Checks sign and digits by hand, then leaves the conversion and the range check to
 * std::from_chars.
 */
#include "Services/DecimalInteger.h"

#include <charconv>
#include <string>

namespace oxbeam {

std::optional<std::int64_t> parseDecimalInt64(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Catches both an empty text and a lone sign.
    if (text.isEmpty()) return std::nullopt;
    std::string digits;
    digits.reserve(static_cast<std::size_t>(text.size()) + 1);
    // The minus goes in before conversion so that -9223372036854775808 fits, while a plus is
    // dropped because from_chars does not accept one: "+007" gives 7.
    if (negative) digits.push_back('-');
    for (const QChar c : text) {
        // Only ASCII digits: QChar::isDigit would also let other scripts' digits through.
        if (c < u'0' || c > u'9') return std::nullopt;
        digits.push_back(static_cast<char>(c.unicode()));
    }
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace oxbeam
