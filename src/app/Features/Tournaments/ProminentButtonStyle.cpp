/*
 * Fills a style sheet template with four shades derived from one tint.
 */
#include "Features/Tournaments/ProminentButtonStyle.h"

namespace oxbeam {

QString prominentButtonStyle(const QColor& tint)
{
    // The disabled shade keeps the tint's colour at alpha 110 of 255: #ff0000 becomes #6eff0000.
    // The other shades are written without alpha.
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; border-radius: 6px;"
                          " padding: 5px 14px; font-weight: 600; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { background-color: %4; }")
        .arg(tint.name(), tint.lighter(110).name(), tint.darker(115).name(),
             QColor(tint.red(), tint.green(), tint.blue(), 110).name(QColor::HexArgb));
}

} // namespace oxbeam
