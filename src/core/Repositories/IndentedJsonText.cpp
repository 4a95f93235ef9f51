/*
 * Shifts the JSON writer's finished text to the right by copying it line by line with the same run
 * of spaces before each line.
 */
#include "Repositories/IndentedJsonText.h"

#include "Models/JsonText.h"

#include <algorithm>

namespace oxbeam {

std::string indentedJsonText(const nlohmann::json& value, int depth)
{
    const std::string text = writeJsonText(value);
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    // Line breaks in the text are layout only: those inside strings are escaped.
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::string out;
    // The first line needs an indent too, hence the + 1: at depth 2 with 3 breaks, 4 * 4 = 16
    // spaces are added.
    out.reserve(text.size() + indent.size() * (breaks + 1));
    out += indent;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
        out.append(text, start, at + 1 - start);
        out += indent;
        start = at + 1;
    }
    out.append(text, start, std::string::npos);
    return out;
}

} // namespace oxbeam
