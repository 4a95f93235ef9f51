/*
 * Turns a text role into a font by copying the application's font and replacing its pixel size and
 * weight, so the family carries over.
 */
#include "DesignSystem/TextStyle.h"

#include <QApplication>

namespace oxbeam {

namespace {

struct Metrics {
    int pixels;
    QFont::Weight weight;
};

Metrics metricsOf(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle: return {26, QFont::Normal};
    case TextStyle::title: return {22, QFont::Normal};
    case TextStyle::title2: return {17, QFont::Normal};
    case TextStyle::title3: return {15, QFont::Normal};
    case TextStyle::headline: return {13, QFont::DemiBold};
    case TextStyle::body: return {13, QFont::Normal};
    case TextStyle::callout: return {12, QFont::Normal};
    case TextStyle::subheadline: return {11, QFont::Normal};
    case TextStyle::footnote: return {10, QFont::Normal};
    case TextStyle::caption: return {10, QFont::Normal};
    case TextStyle::caption2: return {10, QFont::Normal};
    }
    // Reached only by a value outside the enum, which gets the body metrics.
    return {13, QFont::Normal};
}

} // namespace

QFont textStyleFont(TextStyle style)
{
    return textStyleFont(style, metricsOf(style).weight);
}

// The size still comes from the role and only the weight from the caller: headline with
// QFont::Normal gives the same font as body.
QFont textStyleFont(TextStyle style, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(metricsOf(style).pixels);
    font.setWeight(weight);
    return font;
}

} // namespace oxbeam
