/*
 * Builds a prominent button's style sheet from the tint alone, with fixed padding and weight.
 */
#include "DesignSystem/ProminentButtonStyle.h"

namespace oxbeam {

QString prominentButtonStyleSheet(const QColor& tint)
{
    QColor faint = tint;
    faint.setAlphaF(0.35f);
    // The normal, hover and pressed colours are written as #RRGGBB, which drops any alpha in the
    // tint; the disabled fill needs the ARGB form to keep its 0.35 opacity.
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; border-radius: 6px;"
                          " padding: 5px 12px; font-weight: 600; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { background-color: %4; color: rgba(255, 255, 255, 150); }"
                          "QPushButton:focus { outline: none; }")
        .arg(tint.name(), tint.lighter(110).name(), tint.darker(115).name(), faint.name(QColor::HexArgb));
}

} // namespace oxbeam
