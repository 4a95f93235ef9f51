#include "Models/JsonText.h"

#include "Models/JsonDecodingError.h"
#include "Models/JsonNumberToken.h"
#include "Models/JsonSimd.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace oxbeam {

namespace {

static_assert(jsonTextPadding >= simdjson::SIMDJSON_PADDING);

using simdjson::ondemand::json_type;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Accepts everything; only the verdict and the error of the writer's library are wanted.
struct NullSax {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(std::int64_t) { return true; }
    bool number_unsigned(std::uint64_t) { return true; }
    bool number_float(double, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(nlohmann::json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        if (const auto* parseError = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
            message = "not valid JSON at byte " + std::to_string(parseError->byte);
        } else {
            // A number too large for a double is reported as out of range, not as a parse error.
            message = "not valid JSON: a number is out of range";
        }
        return false;
    }
    std::string message;
};

// The error for text the parser refused, worded as it always was: the writer's library finds
// the place again (only ever on the way to an error).
JsonDecodingError invalidJson(std::string_view text, std::size_t simdPosition)
{
    NullSax sax;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &sax) && !sax.message.empty()) {
        return JsonDecodingError(sax.message);
    }
    return JsonDecodingError("not valid JSON at byte " + std::to_string(simdPosition + 1));
}

bool validScalar(ondemand::value& value, json_type type)
{
    switch (type) {
    case json_type::string: {
        // Always consumed: the parser would step over a text left unread followed by a colon
        // as if it were a member name.
        std::string_view token = value.raw_json_token();
        bool escaped = false;
        for (const char c : token) escaped = escaped || c == '\\';
        if (!escaped) {
            ondemand::raw_json_string raw;
            return value.get_raw_json_string().get(raw) == simdjson::SUCCESS;
        }
        std::string_view text;
        return value.get_string().get(text) == simdjson::SUCCESS;
    }
    case json_type::number: {
        std::string_view token = value.raw_json_token();
        while (!token.empty() && isJsonBlank(token.back())) token.remove_suffix(1);
        return readJsonNumberToken(token).has_value();
    }
    case json_type::boolean: {
        bool flag = false;
        return value.get_bool().get(flag) == simdjson::SUCCESS;
    }
    case json_type::null: {
        bool null = false;
        return value.is_null().get(null) == simdjson::SUCCESS && null;
    }
    case json_type::array:
    case json_type::object: break;
    }
    return false;
}

// Walks every value once, without recursion (the nesting may be as deep as the text is long),
// so that reading, which skips what it does not need, only ever meets valid JSON.
class Validator {
public:
    explicit Validator(std::size_t depthLimit) : depthLimit_(depthLimit) {}

    bool validate(ondemand::value root)
    {
        if (!enter(root)) return false;
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            if (frame.started) {
                if (frame.isObject) {
                    ++frame.members;
                } else {
                    ++frame.elements;
                }
            }
            frame.started = true;
            const bool more = frame.isObject ? frame.members != frame.membersEnd : frame.elements != frame.elementsEnd;
            if (!more) {
                stack_.pop_back();
                continue;
            }
            ondemand::value child;
            if (frame.isObject) {
                ondemand::field field;
                if ((*frame.members).get(field) != simdjson::SUCCESS) return false;
                const char* end = field.key().raw();
                bool escaped = false;
                for (; *end != '"'; ++end) escaped = escaped || *end == '\\';
                if (escaped) {
                    std::string_view name;
                    if (field.unescaped_key().get(name) != simdjson::SUCCESS) return false;
                }
                child = field.value();
            } else if ((*frame.elements).get(child) != simdjson::SUCCESS) {
                return false;
            }
            if (!enter(child)) return false;
        }
        return true;
    }

private:
    struct Frame {
        bool isObject = false;
        bool started = false;
        ondemand::array_iterator elements, elementsEnd;
        ondemand::object_iterator members, membersEnd;
    };

    bool enter(ondemand::value& value)
    {
        json_type type{};
        if (value.type().get(type) != simdjson::SUCCESS) return false;
        if (type == json_type::array) {
            ondemand::array array;
            Frame frame;
            if (value.get_array().get(array) != simdjson::SUCCESS || array.begin().get(frame.elements) != simdjson::SUCCESS
                || array.end().get(frame.elementsEnd) != simdjson::SUCCESS) {
                return false;
            }
            return push(frame);
        }
        if (type == json_type::object) {
            ondemand::object object;
            Frame frame;
            frame.isObject = true;
            if (value.get_object().get(object) != simdjson::SUCCESS || object.begin().get(frame.members) != simdjson::SUCCESS
                || object.end().get(frame.membersEnd) != simdjson::SUCCESS) {
                return false;
            }
            return push(frame);
        }
        return validScalar(value, type);
    }

    bool push(const Frame& frame)
    {
        if (stack_.size() >= depthLimit_) return false;
        stack_.push_back(frame);
        return true;
    }

    std::size_t depthLimit_;
    std::vector<Frame> stack_;
};

} // namespace

bool isValidJsonValue(ondemand::value& value, std::size_t depthLimit)
{
    return Validator(depthLimit).validate(value);
}

namespace {

// Whether the text is one JSON value; leaves the document at its start.
bool isOneJsonValue(ondemand::document& document, std::size_t depthLimit)
{
    ondemand::value root;
    if (document.get_value().get(root) != simdjson::SUCCESS) return false;
    if (!Validator(depthLimit).validate(root)) return false;
    // Nothing but blanks after the value.
    const char* end = nullptr;
    if (document.current_location().get(end) != simdjson::OUT_OF_BOUNDS) return false;
    document.rewind();
    return true;
}

std::size_t failurePosition(ondemand::document& document, std::string_view text)
{
    const char* at = nullptr;
    if (document.current_location().get(at) != simdjson::SUCCESS) return text.size();
    return static_cast<std::size_t>(at - text.data());
}

} // namespace

void readJsonText(std::string_view text, bool padded, void (*read)(void* context, JsonValue& value), void* context,
                  std::size_t depthLimit)
{
    const std::string_view original = text;
    // Like the writer's library, the reader takes a UTF-8 byte order mark at the start.
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(byteOrderMark.size());

    std::size_t first = 0;
    while (first < text.size() && isJsonBlank(text[first])) ++first;
    const bool container = first < text.size() && (text[first] == '{' || text[first] == '[');
    // A lone number, text, true, false or null is read as the one element of an array, since
    // the parser reads values only inside one.
    simdjson::padded_string copy;
    if (!container) {
        copy = simdjson::padded_string("[" + std::string(text) + "]");
    } else if (!padded) {
        copy = simdjson::padded_string(text);
    }
    const std::string_view parsed = copy.size() != 0 ? std::string_view(copy) : text;

    ondemand::parser parser;
    // No deeper than the text has brackets (nor than the limit), as the parser's own checks need.
    const std::size_t depth = std::min(depthLimit, parsed.size()) + 2;
    if (parser.allocate(parsed.size(), depth) != simdjson::SUCCESS) throw JsonDecodingError("too long to be read");
    const auto iterate = [&](ondemand::document& document) {
        if (parser.iterate(parsed.data(), parsed.size(), parsed.size() + simdjson::SIMDJSON_PADDING).get(document)
            != simdjson::SUCCESS) {
            throw invalidJson(original, 0);
        }
    };
    // The array around a lone value adds a level.
    const std::size_t limit = container || depthLimit == SIZE_MAX ? depthLimit : depthLimit + 1;
    ondemand::document document;
    iterate(document);

    if (!container) {
        if (!isOneJsonValue(document, limit)) throw invalidJson(original, failurePosition(document, parsed));
        JsonReadContext readContext;
        ondemand::value root = jsonCheck(document.get_value());
        ondemand::array array = jsonCheck(root.get_array());
        // "[]" (an empty text) and "[1,2]" (a text "1,2") hold no one value.
        if (jsonCheck(array.count_elements()) != 1) throw invalidJson(original, 0);
        try {
            for (auto element : array) {
                ondemand::value item = jsonCheck(std::move(element));
                JsonValue value(&item, readContext);
                read(context, value);
            }
        } catch (const JsonTextBroken&) {
            // Checked valid before: a fault of the reading itself.
            throw JsonDecodingError("not valid JSON");
        }
        return;
    }

    // An array or object is read in one go: everything reading takes is checked as it is read,
    // and what it leaves out (unknown members) is checked where it stands.
    JsonReadContext readContext{.writerSpelling = true, .escapedTexts = false, .document = &document, .depthLimit = limit};
    std::optional<JsonDecodingError> fault;
    bool broken = false;
    try {
        ondemand::value root = jsonCheck(document.get_value());
        JsonValue value(&root, readContext);
        read(context, value);
    } catch (JsonDecodingError& error) {
        fault = std::move(error);
    } catch (const JsonTextBroken&) {
        broken = true;
    }
    const char* end = nullptr;
    if (!fault && !broken && document.current_location().get(end) == simdjson::OUT_OF_BOUNDS) return;
    // A fault, or a text that goes on: whether the text is one JSON value decides the error.
    ondemand::document again;
    iterate(again);
    if (!isOneJsonValue(again, limit)) throw invalidJson(original, failurePosition(again, parsed));
    if (fault) throw *fault;
    // Valid after all: a fault of the reading itself.
    if (broken) throw JsonDecodingError("not valid JSON");
}

std::string writeJsonText(const nlohmann::json& value)
{
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace oxbeam
