#include "Models/JsonObjectReader.h"

namespace oxbeam {

JsonObjectReader::JsonObjectReader(const nlohmann::json& value)
    : object_(value)
{
    if (!value.is_object()) throwWrongJsonType("an object", value);
}

const nlohmann::json* JsonObjectReader::find(std::string_view name) const
{
    const auto found = object_.find(name);
    return found == object_.end() ? nullptr : &*found;
}

} // namespace oxbeam
