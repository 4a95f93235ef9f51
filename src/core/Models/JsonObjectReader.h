#pragma once

#include "Models/JsonCodec.h"
#include "Models/JsonDecodingError.h"

#include <optional>
#include <string>
#include <string_view>

namespace oxbeam {

// Reads the members of one record object. Members with other names are ignored.
class JsonObjectReader {
public:
    // Throws when the value is not a JSON object.
    explicit JsonObjectReader(const nlohmann::json& value);

    // A missing member, null or a value of the wrong type is an error.
    template <class T>
    T required(std::string_view name) const
    {
        const auto* member = find(name);
        if (member == nullptr) {
            JsonDecodingError error("required member is missing");
            error.prependMember(name);
            throw error;
        }
        return readJsonMember(name, [&] { return JsonCodec<T>::decode(*member); });
    }

    // A missing member or null gives no value; anything else must read as T.
    template <class T>
    std::optional<T> optional(std::string_view name) const
    {
        const auto* member = find(name);
        if (member == nullptr || member->is_null()) return std::nullopt;
        return readJsonMember(name, [&] { return JsonCodec<T>::decode(*member); });
    }

private:
    const nlohmann::json* find(std::string_view name) const;

    const nlohmann::json& object_;
};

} // namespace oxbeam
