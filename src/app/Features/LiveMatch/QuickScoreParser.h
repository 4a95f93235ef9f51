#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace oxbeam {

// Reads the quick-score field: white space and line breaks around the text are ignored, the
// rest must be one optional "+" or "-" followed by ASCII digits only, within the signed
// 64-bit range. Anything else (empty, inner blanks, letters, other scripts' digits, a second
// sign) reads as nothing. The range is left to the engine, so 4294967476 stays 4294967476.
std::optional<std::int64_t> parseQuickScore(const QString& text);

} // namespace oxbeam
