#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace oxbeam {

// What reading learns besides the values.
struct JsonReadContext {
    // Cleared as soon as the text read is not exactly what the writer (writeJsonText) makes of
    // the values read from it, layout aside: letter case, escapes, member order, unknown
    // members, null for an absent value.
    bool writerSpelling = true;
    // Set by any text read that holds an escape.
    bool escapedTexts = false;
    // The document being read and how deep its arrays and objects may nest.
    void* document = nullptr;
    std::size_t depthLimit = SIZE_MAX;
};

// One value of a document being read, in document order: each value is read once, by one of
// the calls below. Every call that finds another JSON type throws JsonDecodingError
// "expected <expected>, found <the value>". The document was checked to be valid JSON before
// reading begins or, when it is read in one go, whatever reading meets or skips is checked on the
// way and the text as a whole before any error is reported (see readJsonText).
//
// Texts returned as views stay valid as long as the document being read.
class JsonValue {
public:
    JsonValue(void* value, JsonReadContext& context) : value_(value), context_(context) {}
    JsonValue(const JsonValue&) = delete;
    JsonValue& operator=(const JsonValue&) = delete;

    // Does not consume the value when it is not null.
    bool isNull();

    // An integer written without fraction or exponent within 64 bits.
    std::int64_t integer();
    // Any number.
    double number();
    bool boolean();
    // A text; `expected` names the kind of text in the error.
    std::string_view text(std::string_view expected = "a text");
    std::string string() { return std::string(text()); }

    // The number of elements; call before reading them.
    std::size_t elementCount();

    // Calls read(element, index) for every element in order.
    template <class Read>
    void forEachElement(Read&& read)
    {
        forEachElementOf(&callElement<Read>, &read);
    }

    // Calls read(name, value) for every member in document order, repeated names included.
    template <class Read>
    void forEachMember(Read&& read)
    {
        forEachMemberOf(&callMember<Read>, &read);
    }

    // Checks a value nobody reads (an unknown member) to be valid JSON; throws if not.
    void checkUnread();

    // Throws "expected <expected>, found <the value>".
    [[noreturn]] void throwWrongType(std::string_view expected);
    // The value as an error text shows it (short, one line); consumes it.
    std::string describe();

    // Where the value starts in the document's text; does not consume it.
    const char* position();

    JsonReadContext& context() { return context_; }

private:
    using ElementCall = void (*)(void* read, JsonValue& element, std::size_t index);
    using MemberCall = void (*)(void* read, std::string_view name, JsonValue& value);

    template <class Read>
    static void callElement(void* read, JsonValue& element, std::size_t index)
    {
        (*static_cast<Read*>(read))(element, index);
    }
    template <class Read>
    static void callMember(void* read, std::string_view name, JsonValue& value)
    {
        (*static_cast<Read*>(read))(name, value);
    }

    void forEachElementOf(ElementCall call, void* read);
    void forEachMemberOf(MemberCall call, void* read);

    void* value_;
    JsonReadContext& context_;
};

} // namespace oxbeam
