#pragma once

#include "Models/Date.h"
#include "Models/EnumText.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonValue.h"
#include "Models/Uuid.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oxbeam {

// How one kind of value is written to and read from JSON:
//   static nlohmann::json encode(const T&);
//   static T decode(JsonValue&);   // throws JsonDecodingError
// Reading is strict: no conversion between JSON types (a Boolean or a fraction is no integer,
// a number is no text, null is no value at all). Every record specialises it next to its form.
template <class T>
struct JsonCodec;

template <class T>
nlohmann::json toJson(const T& value)
{
    return JsonCodec<T>::encode(value);
}

// A short, one-line rendering of a JSON value for error texts.
std::string describeJson(const nlohmann::json& value);

// Runs read() and adds the step to the path of any decoding error it throws.
template <class Read>
auto readJsonMember(std::string_view name, Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (JsonDecodingError& error) {
        error.prependMember(name);
        throw;
    }
}

template <class Read>
auto readJsonKey(std::string_view name, Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (JsonDecodingError& error) {
        error.prependKey(name);
        throw;
    }
}

template <class Read>
auto readJsonElement(std::size_t index, Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (JsonDecodingError& error) {
        error.prependIndex(index);
        throw;
    }
}

template <>
struct JsonCodec<std::int64_t> {
    static nlohmann::json encode(std::int64_t value) { return value; }
    static std::int64_t decode(JsonValue& value) { return value.integer(); }
};

// Any JSON number; integers are exact up to 2^53 as everywhere else.
template <>
struct JsonCodec<double> {
    static nlohmann::json encode(double value) { return value; }
    static double decode(JsonValue& value) { return value.number(); }
};

template <>
struct JsonCodec<bool> {
    static nlohmann::json encode(bool value) { return value; }
    static bool decode(JsonValue& value) { return value.boolean(); }
};

template <>
struct JsonCodec<std::string> {
    static nlohmann::json encode(const std::string& value) { return value; }
    static std::string decode(JsonValue& value) { return value.string(); }
};

// Written upper case; read in either case.
template <>
struct JsonCodec<Uuid> {
    static nlohmann::json encode(const Uuid& value) { return value.uuidString(); }
    static Uuid decode(JsonValue& value);
};

// "YYYY-MM-DDTHH:MM:SSZ" only (see IsoDate.h).
template <>
struct JsonCodec<Date> {
    static nlohmann::json encode(Date value);
    static Date decode(JsonValue& value);
};

// The exact raw text; any other text is unreadable.
template <TextEnum E>
struct JsonCodec<E> {
    static nlohmann::json encode(E value) { return std::string(rawValue(value)); }
    static E decode(JsonValue& value)
    {
        const std::string_view text = value.text();
        if (const auto item = fromRawValue<E>(text)) return *item;
        throw JsonDecodingError(describeJson(std::string(text)) + " is not " + articleFor(enumTypeName<E>())
                                + std::string(enumTypeName<E>()));
    }

private:
    static std::string articleFor(std::string_view name)
    {
        // "an X01OutRule" as it is read aloud.
        const bool vowelSound =
            !name.empty() && std::string_view("AEIOUX").find(name.front()) != std::string_view::npos;
        return vowelSound ? "an " : "a ";
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static nlohmann::json encode(const std::vector<T>& items)
    {
        auto array = nlohmann::json::array();
        for (const auto& item : items) array.push_back(JsonCodec<T>::encode(item));
        return array;
    }

    static std::vector<T> decode(JsonValue& value)
    {
        std::vector<T> items;
        value.forEachElement([&](JsonValue& element, std::size_t i) {
            items.push_back(readJsonElement(i, [&] { return JsonCodec<T>::decode(element); }));
        });
        return items;
    }
};

// Integer member names in their plain decimal form: -?(0|[1-9][0-9]*), no sign on zero, within
// 64 bits. Only that one spelling is read, so two member names never mean the same key.
std::optional<std::int64_t> decimalJsonKey(std::string_view name);

// An object with one member per entry, named by the key in decimal digits.
template <class V>
struct JsonCodec<std::map<std::int64_t, V>> {
    static nlohmann::json encode(const std::map<std::int64_t, V>& entries)
    {
        auto object = nlohmann::json::object();
        for (const auto& [key, item] : entries) object[std::to_string(key)] = JsonCodec<V>::encode(item);
        return object;
    }

    // A repeated name keeps its last value; of several faults the one of the first name in
    // name order is reported.
    static std::map<std::int64_t, V> decode(JsonValue& value)
    {
        std::map<std::int64_t, V> entries;
        std::map<std::string, JsonDecodingError, std::less<>> faults;
        std::string_view previous;
        value.forEachMember([&](std::string_view name, JsonValue& member) {
            // The writer puts the names in text order, each once.
            if (!previous.empty() && name <= previous) value.context().writerSpelling = false;
            previous = name;
            const auto key = decimalJsonKey(name);
            try {
                if (!key) throw JsonDecodingError(describeJson(std::string(name)) + " is not a decimal integer key");
                entries.insert_or_assign(*key, JsonCodec<V>::decode(member));
                if (!faults.empty()) {
                    if (const auto fault = faults.find(name); fault != faults.end()) faults.erase(fault);
                }
            } catch (JsonDecodingError& error) {
                if (key) entries.erase(*key);
                faults.insert_or_assign(std::string(name), std::move(error));
            }
        });
        if (!faults.empty()) {
            auto& [name, error] = *faults.begin();
            error.prependKey(name);
            throw error;
        }
        return entries;
    }
};

// An array that alternates each key's UUID text and that key's value: [key, value, key, value, ...],
// in key order when written. An odd length, a key that is not a UUID text or a repeated key is
// unreadable.
template <class V>
struct JsonCodec<std::map<Uuid, V>> {
    static nlohmann::json encode(const std::map<Uuid, V>& entries)
    {
        auto array = nlohmann::json::array();
        for (const auto& [key, item] : entries) {
            array.push_back(key.uuidString());
            array.push_back(JsonCodec<V>::encode(item));
        }
        return array;
    }

    static std::map<Uuid, V> decode(JsonValue& value)
    {
        const std::size_t size = value.elementCount();
        if (size % 2 != 0) {
            throw JsonDecodingError("has " + std::to_string(size)
                                    + " elements; expected pairs of a UUID key and its value");
        }
        std::map<Uuid, V> entries;
        std::optional<Uuid> key;
        value.forEachElement([&](JsonValue& element, std::size_t i) {
            if (i % 2 == 0) {
                key = readJsonElement(i, [&] {
                    const Uuid id = JsonCodec<Uuid>::decode(element);
                    if (entries.count(id) != 0) {
                        throw JsonDecodingError("the key " + id.uuidString() + " occurs more than once");
                    }
                    // The writer puts the keys in order.
                    if (!entries.empty() && id < entries.rbegin()->first) value.context().writerSpelling = false;
                    return id;
                });
            } else {
                entries.emplace(*key, readJsonElement(i, [&] { return JsonCodec<V>::decode(element); }));
            }
        });
        return entries;
    }
};

} // namespace oxbeam
