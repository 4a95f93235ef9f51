/*
 * Builds style sheets for three kinds of button from the palette. The colours are written into the
 * text as fixed values, so after a palette change the button has to be styled again; each call
 * replaces the button's previous sheet.
 */
#include "Features/LiveMatch/LiveButtonStyle.h"

#include <QPushButton>

namespace oxbeam {

namespace {

QString rgba(QColor color, qreal alpha = 1.0)
{
    // Scales the colour's own alpha instead of replacing it: 0.5 with a factor of 0.7 becomes
    // 0.35.
    color.setAlphaF(static_cast<float>(color.alphaF() * alpha));
    return color.name(QColor::HexArgb);
}

} // namespace

void styleBorderedButton(QPushButton* button, const AppPalette& palette)
{
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                       " padding: 4px 10px; }"
                       "QPushButton:hover { border-color: %4; }"
                       "QPushButton:pressed { background-color: %5; }"
                       "QPushButton:disabled { color: %6; }")
            .arg(rgba(palette.elevatedCard), rgba(palette.primaryText), rgba(palette.border),
                 rgba(palette.accent, 0.7), rgba(palette.accent, 0.25), rgba(palette.secondaryText)));
}

void styleProminentButton(QPushButton* button, const AppPalette& palette, const QColor& tint, int horizontalPadding)
{
    // Order matters: among equally specific rules the later one wins. A pressed button is usually
    // hovered too, so the pressed rule has to follow the hover rule.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; border: none; border-radius: 6px;"
                       " padding: 4px %6px; font-weight: bold; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:pressed { background-color: %3; }"
                       "QPushButton:disabled { background-color: %4; color: %5; }")
            .arg(rgba(tint), rgba(tint.lighter(112)), rgba(tint.darker(115)), rgba(palette.elevatedCard),
                 rgba(palette.secondaryText), QString::number(horizontalPadding)));
}

void styleSegmentButton(QPushButton* button, const AppPalette& palette, bool first, bool last)
{
    // Only the outer ends of a row are rounded, so neighbours meet with straight edges; a lone
    // segment, both first and last, gets four round corners.
    const QString left = first ? QStringLiteral("6px") : QStringLiteral("0px");
    const QString right = last ? QStringLiteral("6px") : QStringLiteral("0px");
    // The hover rule leaves out checked buttons, as it would otherwise cover their accent fill.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; padding: 4px 10px;"
                       " border-top-left-radius: %6; border-bottom-left-radius: %6;"
                       " border-top-right-radius: %7; border-bottom-right-radius: %7; }"
                       "QPushButton:checked { background-color: %4; color: white; border-color: %4; }"
                       "QPushButton:hover:!checked { background-color: %5; }")
            .arg(rgba(palette.elevatedCard), rgba(palette.primaryText), rgba(palette.border), rgba(palette.accent),
                 rgba(palette.accent, 0.18), left, right));
}

} // namespace oxbeam
