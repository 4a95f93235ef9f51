#pragma once

#include "Models/JsonCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace oxbeam {

// Builds one record object. nlohmann::json keeps members sorted by name, which is the order
// the data file is written in.
class JsonObjectWriter {
public:
    template <class T>
    JsonObjectWriter& put(std::string_view name, const T& value)
    {
        object_[std::string(name)] = JsonCodec<T>::encode(value);
        return *this;
    }

    // An absent value leaves the member out; it is never written as null.
    template <class T>
    JsonObjectWriter& putOptional(std::string_view name, const std::optional<T>& value)
    {
        if (value) put(name, *value);
        return *this;
    }

    nlohmann::json take() { return std::move(object_); }

private:
    nlohmann::json object_ = nlohmann::json::object();
};

} // namespace oxbeam
