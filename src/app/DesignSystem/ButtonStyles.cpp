/*
 * Turns small look structs into Qt style sheet text for single push buttons. Callers take a
 * ready-made look built from the palette or a tint, or fill one themselves, and pass it to the
 * matching style sheet function. An optional colour is left out by being invalid, and that state
 * then gets a fallback or no rule. Nothing is cached, so a theme change needs the text built and
 * set again.
 */
#include "DesignSystem/ButtonStyles.h"

namespace oxbeam {

namespace {

// Keeps the alpha, as #AARRGGBB; the plain #RRGGBB form would make the translucent looks opaque.
QString hex(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

} // namespace

QString prominentButtonStyleSheet(const QColor& tint, const ProminentButtonLook& look)
{
    QColor disabledFill = look.disabledFill;
    // The fallback replaces the tint's alpha: #2060A0 becomes #592060a0, as 0.35 of 255 is 89, or
    // 0x59.
    if (!disabledFill.isValid()) {
        disabledFill = tint;
        disabledFill.setAlphaF(0.35f);
    }
    QString disabled = QStringLiteral("background-color: %1;").arg(hex(disabledFill));
    if (look.disabledText.isValid()) disabled += QStringLiteral(" color: %1;").arg(hex(look.disabledText));
    // One arg() call fills all the placeholders, so inserted text is not scanned again. The
    // pressed rule follows the hover rule because a button held under the mouse matches both and
    // the later one wins.
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; border-radius: 6px;"
                          " padding: %4 %5; font-weight: %6; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { %7 }")
        .arg(hex(tint), hex(tint.lighter(look.hoverLighter)), hex(tint.darker(115)), px(look.verticalPadding),
             px(look.horizontalPadding), look.fontWeight, disabled);
}

ProminentButtonLook paleDisabledProminentLook(const QColor& tint, int horizontalPadding)
{
    // The tint's own alpha is dropped for 110. The label colour is cleared explicitly because the
    // struct's default is a valid translucent white; fields not named here keep their defaults.
    return {.horizontalPadding = horizontalPadding,
            .disabledFill = QColor(tint.red(), tint.green(), tint.blue(), 110),
            .disabledText = {}};
}

ProminentButtonLook keyProminentLook(const AppPalette& palette, int horizontalPadding)
{
    return {.verticalPadding = 4,
            .horizontalPadding = horizontalPadding,
            .fontWeight = QStringLiteral("bold"),
            .hoverLighter = 112,
            .disabledFill = palette.elevatedCard,
            .disabledText = palette.secondaryText};
}

BorderedButtonLook keyBorderedLook(const AppPalette& palette)
{
    // The accent's alpha is scaled, not replaced: an opaque accent gives 0.7 on hover and 0.25
    // when pressed, one at 0.5 gives 0.35 and 0.125.
    QColor hover = palette.accent;
    hover.setAlphaF(static_cast<float>(hover.alphaF() * 0.7));
    QColor pressed = palette.accent;
    pressed.setAlphaF(static_cast<float>(pressed.alphaF() * 0.25));
    return {.fill = palette.elevatedCard,
            .text = palette.primaryText,
            .outline = palette.border,
            .hoverOutline = hover,
            .hoverFill = {},
            .pressedFill = pressed,
            .disabledText = palette.secondaryText,
            .verticalPadding = 4,
            .horizontalPadding = 10};
}

BorderedButtonLook borderedButtonLook(const AppPalette& palette, int verticalPadding, int horizontalPadding)
{
    // One faint colour serves as both the outline and the disabled label.
    QColor outline = palette.secondaryText;
    outline.setAlphaF(0.35f);
    return {.fill = palette.elevatedCard,
            .text = palette.primaryText,
            .outline = outline,
            .hoverOutline = palette.accent,
            .hoverFill = {},
            .pressedFill = palette.secondaryBackground,
            .disabledText = outline,
            .verticalPadding = verticalPadding,
            .horizontalPadding = horizontalPadding};
}

QString borderedButtonStyleSheet(const BorderedButtonLook& look)
{
    // Fill, text and outline are written without a validity check, so a look has to set all three.
    QString sheet = QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                   " border-radius: 6px; padding: %4 %5; }")
                        .arg(hex(look.fill), hex(look.text), hex(look.outline), px(look.verticalPadding),
                             px(look.horizontalPadding));
    if (look.hoverOutline.isValid())
        sheet += QStringLiteral("QPushButton:hover { border-color: %1; }").arg(hex(look.hoverOutline));
    if (look.hoverFill.isValid())
        sheet += QStringLiteral("QPushButton:hover { background-color: %1; }").arg(hex(look.hoverFill));
    // Stays after the hover fill, which would otherwise win while the button is held down.
    if (look.pressedFill.isValid())
        sheet += QStringLiteral("QPushButton:pressed { background-color: %1; }").arg(hex(look.pressedFill));
    if (look.disabledText.isValid())
        sheet += QStringLiteral("QPushButton:disabled { color: %1; }").arg(hex(look.disabledText));
    return sheet;
}

QString borderedButtonStyleSheet(const AppPalette& palette, int verticalPadding, int horizontalPadding)
{
    return borderedButtonStyleSheet(borderedButtonLook(palette, verticalPadding, horizontalPadding));
}

QString segmentButtonStyleSheet(const SegmentButtonLook& look, bool first, bool last)
{
    // A lone segment is both first and last and gets four round corners; the first of several gets
    // 6px on the left and 0px on the right, so neighbours meet squarely.
    const QString left = first ? QStringLiteral("6px") : QStringLiteral("0px");
    const QString right = last ? QStringLiteral("6px") : QStringLiteral("0px");
    QString sheet = QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                   " padding: %5 %6;"
                                   " border-top-left-radius: %7; border-bottom-left-radius: %7;"
                                   " border-top-right-radius: %8; border-bottom-right-radius: %8; }"
                                   "QPushButton:checked { background-color: %4; color: white; border-color: %4; }")
                        .arg(hex(look.fill), hex(look.text), hex(look.outline), hex(look.chosen),
                             px(look.verticalPadding), px(look.horizontalPadding), left, right);
    // Limited to unchecked segments, since this later rule would otherwise cover the chosen colour
    // under the mouse.
    if (look.hoverFill.isValid())
        sheet += QStringLiteral("QPushButton:hover:!checked { background-color: %1; }").arg(hex(look.hoverFill));
    return sheet;
}

} // namespace oxbeam
