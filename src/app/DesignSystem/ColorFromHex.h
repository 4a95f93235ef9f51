#pragma once

#include <QColor>
#include <QStringView>

#include <string_view>

namespace oxbeam {

// The colour of a "#RRGGBB" text. Never fails: any text that does not come out six
// characters long once trimmed gives the fallback colour RGB 53, 198, 129.
QColor colorFromHex(QStringView text);
QColor colorFromHex(std::string_view utf8);

} // namespace oxbeam
