#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace oxbeam {

// writeJsonText's text of a value that stands `depth` levels deep in a larger document, with
// that depth's indentation before the first line and after every line break, so that pieces
// written separately join to exactly the text of the whole document.
std::string indentedJsonText(const nlohmann::json& value, int depth);

} // namespace oxbeam
