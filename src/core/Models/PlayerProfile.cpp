#include "Models/PlayerProfile.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace oxbeam {
namespace {

bool isWhiteSpace(UChar32 c)
{
    return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0;
}

// White space and line breaks removed from both ends, code point by code point.
icu::UnicodeString trimmed(const icu::UnicodeString& text)
{
    std::int32_t start = 0;
    std::int32_t end = text.length();
    while (start < end && isWhiteSpace(text.char32At(start))) start = text.moveIndex32(start, 1);
    while (end > start) {
        const std::int32_t before = text.moveIndex32(end, -1);
        if (!isWhiteSpace(text.char32At(before))) break;
        end = before;
    }
    return icu::UnicodeString(text, start, end - start);
}

// Boundaries of the user-perceived characters of `text`, including 0 and its length.
// Without ICU's break data every code point stands alone, which still never cuts one apart.
std::vector<std::int32_t> characterBoundaries(const icu::UnicodeString& text)
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();

    std::vector<std::int32_t> boundaries;
    if (iterator) {
        iterator->setText(text);
        for (std::int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
            boundaries.push_back(at);
        }
    } else {
        for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) boundaries.push_back(at);
        boundaries.push_back(text.length());
    }
    return boundaries;
}

// The first `count` characters of `text` (fewer when it is shorter).
icu::UnicodeString prefixCharacters(const icu::UnicodeString& text, std::size_t count)
{
    const auto boundaries = characterBoundaries(text);
    const std::size_t taken = std::min(count, boundaries.size() - 1);
    return icu::UnicodeString(text, 0, boundaries[taken]);
}

// Full upper-casing, the same in every language: a sharp s becomes SS, a Turkish i becomes I.
std::string upperCased(icu::UnicodeString text)
{
    text.toUpper(icu::Locale::getRoot());
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Words split at white-space characters, empty words dropped; at most `limit` are collected.
std::vector<icu::UnicodeString> words(const icu::UnicodeString& text, std::size_t limit)
{
    const auto boundaries = characterBoundaries(text);
    std::vector<icu::UnicodeString> found;
    std::int32_t wordStart = -1;
    for (std::size_t i = 0; i + 1 < boundaries.size() && found.size() < limit; ++i) {
        const std::int32_t at = boundaries[i];
        if (isWhiteSpace(text.char32At(at))) {
            if (wordStart >= 0) found.emplace_back(text, wordStart, at - wordStart);
            wordStart = -1;
        } else if (wordStart < 0) {
            wordStart = at;
        }
    }
    if (wordStart >= 0 && found.size() < limit) found.emplace_back(text, wordStart, text.length() - wordStart);
    return found;
}

} // namespace

std::string PlayerProfile::resolvedInitials() const
{
    // Malformed UTF-8 reads as replacement characters rather than failing.
    if (avatarInitials) {
        const icu::UnicodeString chosen = trimmed(icu::UnicodeString::fromUTF8(*avatarInitials));
        if (!chosen.isEmpty()) return upperCased(prefixCharacters(chosen, 2));
    }

    const icu::UnicodeString name = icu::UnicodeString::fromUTF8(displayName);
    const auto nameWords = words(name, 2);
    if (nameWords.size() <= 1) return upperCased(prefixCharacters(trimmed(name), 2));

    return upperCased(prefixCharacters(nameWords[0], 1) + prefixCharacters(nameWords[1], 1));
}

} // namespace oxbeam
