#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonDecodingError.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace oxbeam {

// Reads the members of one record object into the record's fields: name each member with
// required() or optional() in the record's order, then read(). Members with other names are
// ignored; a repeated name keeps its last value. Of several faults, the one of the first
// member named is reported, as if the members were read one by one in that order.
class JsonObjectReader {
public:
    explicit JsonObjectReader(JsonValue& value) : value_(value) {}

    // A missing member, null or a value of the wrong type is an error.
    template <class T>
    JsonObjectReader& required(std::string_view name, T& target)
    {
        return add(name, &target, &readInto<T>, true);
    }

    // A missing member or null gives no value; anything else must read as T.
    template <class T>
    JsonObjectReader& optional(std::string_view name, std::optional<T>& target)
    {
        target.reset();
        return add(name, &target, &readOptionalInto<T>, false);
    }

    // A required member that read(JsonValue&) reads itself; called again for a repeated name.
    template <class Read>
    JsonObjectReader& requiredRead(std::string_view name, const Read& read)
    {
        return add(name, const_cast<Read*>(&read), &callRead<Read>, true);
    }

    // Throws when the value is not an object or a member named above cannot be read.
    void read();

private:
    using ReadInto = void (*)(JsonValue& value, void* target);

    // Left uninitialised beyond count_: most objects name a handful of members.
    struct Member {
        std::string_view name;
        void* target;
        ReadInto readInto;
        bool required;
        bool seen;
    };

    // More than any record has.
    static constexpr std::size_t capacity = 32;

    template <class T>
    static void readInto(JsonValue& value, void* target)
    {
        *static_cast<T*>(target) = JsonCodec<T>::decode(value);
    }

    template <class Read>
    static void callRead(JsonValue& value, void* read)
    {
        (*static_cast<const Read*>(read))(value);
    }

    template <class T>
    static void readOptionalInto(JsonValue& value, void* target)
    {
        auto& slot = *static_cast<std::optional<T>*>(target);
        if (value.isNull()) {
            // The writer leaves an absent value out.
            value.context().writerSpelling = false;
            slot.reset();
            return;
        }
        slot = JsonCodec<T>::decode(value);
    }

    JsonObjectReader& add(std::string_view name, void* target, ReadInto reader, bool required)
    {
        assert(count_ < capacity);
        members_[count_++] =
            Member{.name = name, .target = target, .readInto = reader, .required = required, .seen = false};
        return *this;
    }

    JsonValue& value_;
    std::array<Member, capacity> members_;
    std::size_t count_ = 0;
    // The fault of each member whose last value did not read, by member index.
    std::vector<std::pair<std::size_t, JsonDecodingError>> faults_;
};

} // namespace oxbeam
