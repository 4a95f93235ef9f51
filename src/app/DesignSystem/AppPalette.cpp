/*
 * Supplies the dark and light colour sets as shared constants, each built on the first call and
 * then returned by reference.
 */
#include "DesignSystem/AppPalette.h"

#include "DesignSystem/ColorFromHex.h"

namespace oxbeam {

const AppPalette& AppPalette::dark()
{
    // Values fill the struct by position, and all are QColor, so reordering the fields would swap
    // colours without a compile error.
    static const AppPalette palette{
        colorFromHex(u"#101820"), colorFromHex(u"#26323D"), colorFromHex(u"#1A2530"),
        colorFromHex(u"#35C681"), colorFromHex(u"#EF5350"), colorFromHex(u"#F5C56D"),
        colorFromHex(u"#FFFFFF"), colorFromHex(u"#A6B3BF"), QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.08f),
    };
    return palette;
}

const AppPalette& AppPalette::light()
{
    static const AppPalette palette{
        colorFromHex(u"#F3F6FA"), colorFromHex(u"#FFFFFF"), colorFromHex(u"#E8EEF5"),
        colorFromHex(u"#1E9E63"), colorFromHex(u"#D93835"), colorFromHex(u"#D69E2E"),
        colorFromHex(u"#101820"), colorFromHex(u"#526373"), QColor::fromRgbF(0.0f, 0.0f, 0.0f, 0.08f),
    };
    return palette;
}

} // namespace oxbeam
