/*
 * Converts identifiers between their 16 bytes and the 36-character text. Both directions go
 * through the bytes in order, two digits per byte with the high half first, so parsing what
 * uuidString wrote gives an equal id. Parsing reports bad input by returning no value and throws
 * nothing of its own.
 */
#include "Models/Uuid.h"

#include <array>
#include <cstdint>

namespace oxbeam {

namespace {

constexpr bool isHyphenPosition(std::size_t i)
{
    return i == 8 || i == 13 || i == 18 || i == 23;
}

// A data file holds a UUID for nearly every value: one table look-up per digit.
constexpr auto hexValues = [] {
    std::array<std::int8_t, 256> table{};
    // Zero is the value of a real digit, so characters that are no digit need -1.
    for (auto& value : table) value = -1;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return table;
}();

int hexValue(char c)
{
    // Where char is signed, a byte above 127 would otherwise become a negative index.
    return hexValues[static_cast<unsigned char>(c)];
}

} // namespace

std::string Uuid::uuidString() const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

std::optional<Uuid> Uuid::fromString(std::string_view text)
{
    if (text.size() != 36) return std::nullopt;
    Uuid id;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexValue(text[i]);
        // Stays within the text: the last pair starts at 34, so this reads at most index 35.
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0 || isHyphenPosition(i + 1)) return std::nullopt;
        id.bytes[byte++] = static_cast<std::uint8_t>(high << 4 | low);
        i += 2;
    }
    return id;
}

} // namespace oxbeam
