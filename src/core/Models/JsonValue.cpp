#include "Models/JsonValue.h"

#include "Models/JsonCodec.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonNumberToken.h"
#include "Models/JsonSimd.h"

#include <algorithm>


namespace oxbeam {

namespace {

using simdjson::ondemand::json_type;

// Texts are short: a plain loop beats a library search here.
bool hasBackslash(std::string_view text)
{
    for (const char c : text) {
        if (c == '\\') return true;
    }
    return false;
}

// How the writer spells the text.
std::string writtenJsonString(std::string_view text)
{
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ondemand::value& valueOf(void* value)
{
    return *static_cast<ondemand::value*>(value);
}

// The token without the blanks the parser counts to it.
std::string_view trimmedToken(std::string_view token)
{
    while (!token.empty() && isJsonBlank(token.back())) token.remove_suffix(1);
    return token;
}

nlohmann::json numberJson(ondemand::value& value)
{
    const auto number = readJsonNumberToken(trimmedToken(value.raw_json_token()));
    if (!number) throw JsonTextBroken();
    // A scalar left unread is stepped over by whatever reads next.
    switch (number->kind) {
    case JsonNumberToken::Kind::integer: return number->integer;
    case JsonNumberToken::Kind::unsignedInteger: return number->unsignedInteger;
    case JsonNumberToken::Kind::floating: break;
    }
    return number->floating;
}

// The value with nested arrays and objects below `depth` levels standing in by their emptiness
// only: what describeJson shows of them.
nlohmann::json shallowJson(ondemand::value& value, int depth)
{
    switch (jsonCheck(value.type())) {
    case json_type::array: {
        auto array = jsonCheck(value.get_array());
        auto out = nlohmann::json::array();
        for (auto element : array) {
            auto item = jsonCheck(std::move(element));
            if (depth == 0) {
                out.push_back(nullptr);
                break;
            }
            out.push_back(shallowJson(item, depth - 1));
        }
        return out;
    }
    case json_type::object: {
        auto object = jsonCheck(value.get_object());
        auto out = nlohmann::json::object();
        for (auto member : object) {
            auto field = jsonCheck(std::move(member));
            std::string name(jsonCheck(field.unescaped_key()));
            if (depth == 0) {
                out[name] = nullptr;
                break;
            }
            // A repeated name keeps its last value, as everywhere.
            out[name] = shallowJson(field.value(), depth - 1);
        }
        return out;
    }
    case json_type::number: return numberJson(value);
    case json_type::string: return std::string(jsonCheck(value.get_string()));
    case json_type::boolean: return jsonCheck(value.get_bool());
    case json_type::null: (void)jsonCheck(value.is_null()); return nullptr;
    }
    return nullptr;
}

} // namespace

bool JsonValue::isNull()
{
    return jsonCheck(valueOf(value_).is_null());
}

const char* JsonValue::position()
{
    return valueOf(value_).raw_json_token().data();
}

std::int64_t JsonValue::integer()
{
    auto& value = valueOf(value_);
    const std::string_view token = value.raw_json_token();
    const char first = token.empty() ? '\0' : token.front();
    if (first != '-' && (first < '0' || first > '9')) throwWrongType("an integer");
    const auto number = readJsonNumberToken(trimmedToken(token));
    if (!number) throw JsonTextBroken();
    switch (number->kind) {
    case JsonNumberToken::Kind::integer:
        // "-0" reads as 0 but is written "0".
        if (first == '-' && number->integer == 0) context_.writerSpelling = false;
        return number->integer;
    case JsonNumberToken::Kind::unsignedInteger:
        throw JsonDecodingError(describe() + " does not fit a 64-bit integer");
    case JsonNumberToken::Kind::floating: break;
    }
    throwWrongType("an integer");
}

double JsonValue::number()
{
    auto& value = valueOf(value_);
    if (jsonCheck(value.type()) != json_type::number) throwWrongType("a number");
    const auto json = numberJson(value);
    // Not a form the reader of the data file meets; kept out of any reused text.
    context_.writerSpelling = false;
    return json.get<double>();
}

bool JsonValue::boolean()
{
    auto& value = valueOf(value_);
    if (jsonCheck(value.type()) != json_type::boolean) throwWrongType("true or false");
    return jsonCheck(value.get_bool());
}

std::string_view JsonValue::text(std::string_view expected)
{
    auto& value = valueOf(value_);
    const std::string_view token = trimmedToken(value.raw_json_token());
    if (token.empty() || token.front() != '"') throwWrongType(expected);
    const std::string_view raw = token.substr(1, token.size() - 2);
    if (!hasBackslash(raw)) {
        // Nothing to unescape: the text stands in the document as it is. Consumed all the same,
        // as a text left unread is stepped over only where it cannot be a member name.
        (void)jsonCheck(value.get_raw_json_string());
        return raw;
    }
    const std::string_view text = jsonCheck(value.get_string());
    context_.escapedTexts = true;
    if (context_.writerSpelling && writtenJsonString(text) != token) context_.writerSpelling = false;
    return text;
}

std::size_t JsonValue::elementCount()
{
    auto& value = valueOf(value_);
    if (jsonCheck(value.type()) != json_type::array) throwWrongType("an array");
    // Leaves the value at its start, to be read again.
    return jsonCheck(value.count_elements());
}

void JsonValue::forEachElementOf(ElementCall call, void* read)
{
    auto& value = valueOf(value_);
    if (jsonCheck(value.type()) != json_type::array) throwWrongType("an array");
    auto array = jsonCheck(value.get_array());
    std::size_t index = 0;
    for (auto element : array) {
        auto item = jsonCheck(std::move(element));
        JsonValue child(&item, context_);
        call(read, child, index++);
    }
}

void JsonValue::forEachMemberOf(MemberCall call, void* read)
{
    auto& value = valueOf(value_);
    if (jsonCheck(value.type()) != json_type::object) throwWrongType("an object");
    auto object = jsonCheck(value.get_object());
    for (auto member : object) {
        auto field = jsonCheck(std::move(member));
        // The name runs to the first quotation mark unless it holds an escape.
        const char* start = field.key().raw();
        const char* end = start;
        while (*end != '"') ++end;
        std::string_view name(start, static_cast<std::size_t>(end - start));
        if (hasBackslash(name)) {
            name = jsonCheck(field.unescaped_key());
            context_.writerSpelling = false;
        }
        JsonValue child(&field.value(), context_);
        call(read, name, child);
    }
}

void JsonValue::checkUnread()
{
    // The levels already open around the value count towards the limit.
    const auto* document = static_cast<ondemand::document*>(context_.document);
    std::size_t limit = context_.depthLimit;
    if (document != nullptr && limit != SIZE_MAX) {
        const auto open = static_cast<std::size_t>(std::max(document->current_depth() - 1, 0));
        limit = limit > open ? limit - open : 0;
    }
    if (!isValidJsonValue(valueOf(value_), limit)) throw JsonTextBroken();
}

void JsonValue::throwWrongType(std::string_view expected)
{
    throw JsonDecodingError("expected " + std::string(expected) + ", found " + describe());
}

std::string JsonValue::describe()
{
    return describeJson(shallowJson(valueOf(value_), 2));
}

} // namespace oxbeam
