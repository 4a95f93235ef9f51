#include "Models/JsonText.h"

#include "Models/JsonDecodingError.h"

namespace oxbeam {

nlohmann::json parseJsonText(std::string_view text)
{
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonDecodingError("not valid JSON at byte " + std::to_string(error.byte));
    }
}

std::string writeJsonText(const nlohmann::json& value)
{
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace oxbeam
