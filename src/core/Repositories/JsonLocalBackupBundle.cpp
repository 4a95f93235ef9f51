#include "Repositories/JsonLocalBackupBundle.h"

#include "Models/JsonAppSettingsModel.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonMatchStateSnapshot.h"
#include "Models/JsonObjectReader.h"
#include "Models/JsonObjectWriter.h"
#include "Models/JsonPlayerGroupPreset.h"
#include "Models/JsonPlayerProfile.h"
#include "Models/JsonText.h"
#include "Models/JsonTournamentRecord.h"

#include <array>
#include <cstring>
#include <optional>

namespace oxbeam {

namespace {

// Far deeper than any bundle (a dart sits seven levels down), far shallower than what would
// exhaust the stack of the recursive parts of reading (error texts print the offending value).
constexpr std::size_t maxNestingDepth = 64;

// The bracket depth of the text, strings skipped. Exact for valid JSON; anything invalid is
// refused by the parser anyway.
bool nestsTooDeeply(std::string_view text)
{
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxNestingDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Where a record of one of the four lists stands: two levels deep.
constexpr std::size_t recordDepth = 2;

// The length of the value at `start` (an object or array `depth` levels deep) when every blank
// in it is where writeJsonText puts one, else 0: a line break and two spaces per level after
// an opening bracket, after a comma and before a closing bracket, one space after a colon, none
// elsewhere, and nothing between the brackets of an empty array or object.
std::size_t writerLayoutLength(const char* start, const char* end, std::size_t depth, bool escapedTexts)
{
    // The bytes that matter here; everything else belongs to a name, a text or a scalar.
    static const auto special = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : std::string_view("{}[],:\n\" \t\r")) table[c] = true;
        return table;
    }();
    static const std::string spaces(2 * maxNestingDepth + 2, ' ');
    const char* p = start;
    std::size_t level = depth;
    const auto lineBreak = [&](std::size_t indent) {
        if (*p != '\n' || 2 * indent > spaces.size()) return false;
        ++p;
        if (std::memcmp(p, spaces.data(), 2 * indent) != 0) return false;
        p += 2 * indent;
        return *p != ' ';
    };
    for (;;) {
        while (!special[static_cast<unsigned char>(*p)]) ++p;
        const char c = *p;
        switch (c) {
        case '{':
        case '[':
            ++p;
            if (*p == (c == '{' ? '}' : ']')) {
                ++p;
                if (level == depth) return static_cast<std::size_t>(p - start);
                break;
            }
            ++level;
            if (!lineBreak(level)) return 0;
            break;
        case ',':
            ++p;
            if (!lineBreak(level)) return 0;
            break;
        case ':':
            ++p;
            if (*p != ' ') return 0;
            ++p;
            if (*p == ' ') return 0;
            break;
        case '\n':
            if (level == depth || !lineBreak(level - 1)) return 0;
            if (*p != '}' && *p != ']') return 0;
            ++p;
            if (--level == depth) return static_cast<std::size_t>(p - start);
            break;
        case '"':
            if (!escapedTexts) {
                // The first quotation mark ends the text; the parser found its end before.
                p = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1))) + 1;
                break;
            }
            for (++p; *p != '"'; ++p) {
                if (*p == '\\') ++p;
            }
            ++p;
            break;
        default: return 0;
        }
    }
}

// The record's text in the document, its indentation included, where it is the writer's.
std::string_view writerText(const char* start, const char* end, bool writerSpelling, bool escapedTexts)
{
    if (!writerSpelling || *start != '{') return {};
    const std::size_t indent = 2 * recordDepth;
    for (std::size_t i = 1; i <= indent; ++i) {
        if (start[-static_cast<std::ptrdiff_t>(i)] != ' ') return {};
    }
    if (start[-static_cast<std::ptrdiff_t>(indent) - 1] != '\n') return {};
    const std::size_t length = writerLayoutLength(start, end, recordDepth, escapedTexts);
    if (length == 0) return {};
    return std::string_view(start - indent, indent + length);
}

// One of the bundle's record lists, with the text of each record where it is the writer's.
template <class T>
void readRecordList(JsonValue& value, const char* end, std::vector<T>& items, std::vector<std::string_view>& texts)
{
    items.clear();
    texts.clear();
    value.forEachElement([&](JsonValue& element, std::size_t i) {
        const char* start = element.position();
        element.context().writerSpelling = true;
        element.context().escapedTexts = false;
        items.push_back(readJsonElement(i, [&] { return JsonCodec<T>::decode(element); }));
        texts.push_back(writerText(start, end, element.context().writerSpelling, element.context().escapedTexts));
    });
}

} // namespace

nlohmann::json JsonCodec<LocalBackupBundle>::encode(const LocalBackupBundle& bundle)
{
    return JsonObjectWriter()
        .put("version", bundle.version)
        .put("exportedAt", bundle.exportedAt)
        .put("players", bundle.players)
        .put("playerGroups", bundle.playerGroups)
        .put("matches", bundle.matches)
        .put("tournaments", bundle.tournaments)
        .put("settings", bundle.settings)
        .take();
}

LocalBackupBundle JsonCodec<LocalBackupBundle>::decode(JsonValue& value)
{
    LocalBackupBundle bundle;
    JsonObjectReader(value)
        .required("version", bundle.version)
        .required("exportedAt", bundle.exportedAt)
        .required("players", bundle.players)
        .required("playerGroups", bundle.playerGroups)
        .required("matches", bundle.matches)
        .required("tournaments", bundle.tournaments)
        .required("settings", bundle.settings)
        .read();
    return bundle;
}

std::string encodeBackupBundle(const LocalBackupBundle& bundle)
{
    return writeJsonText(toJson(bundle));
}

// Reads the bundle's text with read(value). Too deep a nesting is reported before any other
// fault; the reader itself stops at that depth, so only a text that fails is scanned for it.
template <class Read>
void readBundleText(std::string_view bytes, bool padded, Read&& read)
{
    try {
        readJsonText(bytes, padded, read, maxNestingDepth);
    } catch (const JsonDecodingError&) {
        if (nestsTooDeeply(bytes)) {
            throw JsonDecodingError("nested more than " + std::to_string(maxNestingDepth) + " levels deep");
        }
        throw;
    }
}

LocalBackupBundle decodeBackupBundle(std::string_view bytes)
{
    std::optional<LocalBackupBundle> bundle;
    readBundleText(bytes, false, [&](JsonValue& value) { bundle = JsonCodec<LocalBackupBundle>::decode(value); });
    return std::move(*bundle);
}

ReadBackupBundle readBackupBundleInPlace(std::string_view bytes)
{
    ReadBackupBundle read;
    readBundleText(bytes, true, [&](JsonValue& value) {
        auto& bundle = read.bundle;
        const char* end = bytes.data() + bytes.size();
        const auto players = [&](JsonValue& list) { readRecordList(list, end, bundle.players, read.playerTexts); };
        const auto playerGroups = [&](JsonValue& list) {
            readRecordList(list, end, bundle.playerGroups, read.playerGroupTexts);
        };
        const auto matches = [&](JsonValue& list) { readRecordList(list, end, bundle.matches, read.matchTexts); };
        const auto tournaments = [&](JsonValue& list) {
            readRecordList(list, end, bundle.tournaments, read.tournamentTexts);
        };
        JsonObjectReader(value)
            .required("version", bundle.version)
            .required("exportedAt", bundle.exportedAt)
            .requiredRead("players", players)
            .requiredRead("playerGroups", playerGroups)
            .requiredRead("matches", matches)
            .requiredRead("tournaments", tournaments)
            .required("settings", bundle.settings)
            .read();
    });
    return read;
}

} // namespace oxbeam
