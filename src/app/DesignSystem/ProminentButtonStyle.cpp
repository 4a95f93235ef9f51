#include "DesignSystem/ProminentButtonStyle.h"

namespace oxbeam {

QString prominentButtonStyleSheet(const QColor& fill)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none;"
                          " border-radius: 6px; padding: 5px 12px; font-weight: 600; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }")
        .arg(fill.name(), fill.lighter(110).name(), fill.darker(115).name());
}

} // namespace oxbeam
