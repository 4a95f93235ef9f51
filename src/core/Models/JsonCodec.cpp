#include "Models/JsonCodec.h"

#include "Models/IsoDate.h"

#include <limits>

namespace oxbeam {

namespace {

constexpr std::size_t describedLength = 60;

// Nested arrays and objects below `depth` show as [...] and {...}: a value from a file may be
// nested deeper than a recursive rendering could go.
void appendShort(std::string& out, const nlohmann::json& value, int depth)
{
    if (out.size() > describedLength) return;
    const auto dump = [](const nlohmann::json& item) {
        return item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    if (!value.is_structured()) {
        out += dump(value);
        return;
    }
    const bool isArray = value.is_array();
    if (!value.empty() && depth == 0) {
        out += isArray ? "[...]" : "{...}";
        return;
    }
    out += isArray ? '[' : '{';
    bool first = true;
    for (auto item = value.begin(); item != value.end() && out.size() <= describedLength; ++item) {
        if (!first) out += ',';
        first = false;
        if (!isArray) out += dump(item.key()) + ':';
        appendShort(out, item.value(), depth - 1);
    }
    out += isArray ? ']' : '}';
}

} // namespace

std::string describeJson(const nlohmann::json& value)
{
    std::string text;
    appendShort(text, value, 2);
    if (text.size() > describedLength) {
        // Cut on a character boundary so the message stays valid UTF-8.
        std::size_t end = describedLength;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
        text += "...";
    }
    return text;
}

Uuid JsonCodec<Uuid>::decode(JsonValue& value)
{
    const std::string_view text = value.text("a UUID text");
    if (const auto id = Uuid::fromString(text)) {
        // The writer's letters are capitals.
        for (const char c : text) {
            if (c >= 'a' && c <= 'f') {
                value.context().writerSpelling = false;
                break;
            }
        }
        return *id;
    }
    throw JsonDecodingError(describeJson(std::string(text)) + " is not a UUID");
}

nlohmann::json JsonCodec<Date>::encode(Date value)
{
    return isoDateString(value);
}

// Only one spelling reads, so the text is always the writer's.
Date JsonCodec<Date>::decode(JsonValue& value)
{
    const std::string_view text = value.text("a date text");
    if (const auto date = isoDateFromString(text)) return *date;
    const std::string described = describeJson(std::string(text));
    if (isoDateSeconds(text)) {
        throw JsonDecodingError(described + " is outside the dates that can be kept, "
                                + isoDateString(earliestIsoDate()) + " to " + isoDateString(latestIsoDate()));
    }
    throw JsonDecodingError(described + " is not a date of the form YYYY-MM-DDTHH:MM:SSZ");
}

std::optional<std::int64_t> decimalJsonKey(std::string_view name)
{
    const bool negative = !name.empty() && name.front() == '-';
    const std::string_view digits = negative ? name.substr(1) : name;
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    if (digits.front() == '0' && (digits.size() > 1 || negative)) return std::nullopt;
    // Accumulate towards the negative side, which holds one more value than the positive.
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace oxbeam
