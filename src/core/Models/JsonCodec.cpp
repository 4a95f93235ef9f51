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

void throwWrongJsonType(std::string_view expected, const nlohmann::json& found)
{
    throw JsonDecodingError("expected " + std::string(expected) + ", found " + describeJson(found));
}

std::int64_t JsonCodec<std::int64_t>::decode(const nlohmann::json& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw JsonDecodingError(describeJson(value) + " does not fit a 64-bit integer");
        }
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer()) throwWrongJsonType("an integer", value);
    return value.get<std::int64_t>();
}

double JsonCodec<double>::decode(const nlohmann::json& value)
{
    if (!value.is_number()) throwWrongJsonType("a number", value);
    return value.get<double>();
}

bool JsonCodec<bool>::decode(const nlohmann::json& value)
{
    if (!value.is_boolean()) throwWrongJsonType("true or false", value);
    return value.get<bool>();
}

std::string JsonCodec<std::string>::decode(const nlohmann::json& value)
{
    if (!value.is_string()) throwWrongJsonType("a text", value);
    return value.get<std::string>();
}

Uuid JsonCodec<Uuid>::decode(const nlohmann::json& value)
{
    if (!value.is_string()) throwWrongJsonType("a UUID text", value);
    if (const auto id = Uuid::fromString(value.get_ref<const std::string&>())) return *id;
    throw JsonDecodingError(describeJson(value) + " is not a UUID");
}

nlohmann::json JsonCodec<Date>::encode(Date value)
{
    return isoDateString(value);
}

Date JsonCodec<Date>::decode(const nlohmann::json& value)
{
    if (!value.is_string()) throwWrongJsonType("a date text", value);
    const auto& text = value.get_ref<const std::string&>();
    if (const auto date = isoDateFromString(text)) return *date;
    if (isoDateSeconds(text)) {
        throw JsonDecodingError(describeJson(value) + " is outside the dates that can be kept, "
                                + isoDateString(earliestIsoDate()) + " to " + isoDateString(latestIsoDate()));
    }
    throw JsonDecodingError(describeJson(value) + " is not a date of the form YYYY-MM-DDTHH:MM:SSZ");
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
