#include "DesignSystem/ButtonStyles.h"

namespace oxbeam {

QString prominentButtonStyleSheet(const QColor& tint)
{
    QColor faint = tint;
    faint.setAlphaF(0.35f);
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; border-radius: 6px;"
                          " padding: 5px 12px; font-weight: 600; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { background-color: %4; color: rgba(255, 255, 255, 150); }")
        .arg(tint.name(), tint.lighter(110).name(), tint.darker(115).name(), faint.name(QColor::HexArgb));
}

QString borderedButtonStyleSheet(const AppPalette& palette, int verticalPadding, int horizontalPadding)
{
    QColor outline = palette.secondaryText;
    outline.setAlphaF(0.35f);
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                          " padding: %6px %7px; }"
                          "QPushButton:hover { border-color: %4; }"
                          "QPushButton:pressed { background-color: %5; }"
                          "QPushButton:disabled { color: %3; }")
        .arg(palette.elevatedCard.name(), palette.primaryText.name(), outline.name(QColor::HexArgb),
             palette.accent.name(), palette.secondaryBackground.name(), QString::number(verticalPadding),
             QString::number(horizontalPadding));
}

} // namespace oxbeam
