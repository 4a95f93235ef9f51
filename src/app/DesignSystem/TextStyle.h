#pragma once

#include <QFont>

namespace oxbeam {

// Text sizes by role, in the desktop's default family. The screens name a role; the
// sizes follow the usual desktop scale (body 13 pixels).
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2,
};

QFont textStyleFont(TextStyle style);
QFont textStyleFont(TextStyle style, QFont::Weight weight);

} // namespace oxbeam
