#pragma once

// Reading records back in the JSON tests.

#include "Models/JsonCodec.h"
#include "Models/JsonDecodingError.h"
#include "Models/JsonText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace oxbeam {

// A JSON value as the text of a document, read back as a T.
template <class T>
T fromJson(const nlohmann::json& value)
{
    return decodeJsonText<T>(value.dump());
}

} // namespace oxbeam

namespace oxbeam::jsontest {

// The record written to text and read back.
template <class T>
T throughText(const T& record)
{
    return decodeJsonText<T>(writeJsonText(toJson(record)));
}

// The error text of reading `document` as a T.
template <class T>
std::string decodingError(const nlohmann::json& document)
{
    try {
        (void)fromJson<T>(document);
    } catch (const JsonDecodingError& error) {
        return error.what();
    }
    return "(read without error)";
}

} // namespace oxbeam::jsontest
