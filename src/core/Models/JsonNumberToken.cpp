#include "Models/JsonNumberToken.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace oxbeam {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? and nothing else; tells whether it is an integer.
bool hasNumberForm(std::string_view text, bool& integral)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    integral = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
        integral = false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
        integral = false;
    }
    return i == text.size();
}

} // namespace

std::optional<JsonNumberToken> readJsonNumberToken(std::string_view text)
{
    bool integral = false;
    if (!hasNumberForm(text, integral)) return std::nullopt;
    JsonNumberToken token;
    const char* end = text.data() + text.size();
    if (integral) {
        if (text.front() == '-') {
            if (std::from_chars(text.data(), end, token.integer).ec == std::errc()) return token;
        } else if (std::from_chars(text.data(), end, token.unsignedInteger).ec == std::errc()) {
            if (token.unsignedInteger <= static_cast<std::uint64_t>(INT64_MAX)) {
                token.integer = static_cast<std::int64_t>(token.unsignedInteger);
            } else {
                token.kind = JsonNumberToken::Kind::unsignedInteger;
            }
            return token;
        }
        // Beyond 64 bits: read as a double like any other number.
    }
    // strtod of the "C" locale, whatever the application's locale: the same value, rounded the
    // same way, as the writer's library reads.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string terminated(text);
    token.kind = JsonNumberToken::Kind::floating;
    token.floating = ::strtod_l(terminated.c_str(), nullptr, cLocale);
    // Underflow reads as zero or a subnormal; only overflow is out of range.
    if (!std::isfinite(token.floating)) return std::nullopt;
    return token;
}

} // namespace oxbeam
