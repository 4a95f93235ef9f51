#include "Models/JsonText.h"

#include "Models/JsonDecodingError.h"

namespace oxbeam {

nlohmann::json parseJsonText(std::string_view text)
{
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonDecodingError("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double is reported as out of range, not as a parse error.
        throw JsonDecodingError("not valid JSON: a number is out of range");
    }
}

std::string writeJsonText(const nlohmann::json& value)
{
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace oxbeam
