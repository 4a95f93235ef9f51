#pragma once

#include "DesignSystem/AppPalette.h"

#include <QColor>
#include <QString>

namespace oxbeam {

// Style sheets for single push buttons (leaf widgets only, so the rest keeps the theme).

// How a prominent button differs between the places that use one. The defaults are the
// common look; an invalid disabled text colour leaves the label of a disabled button to the palette.
struct ProminentButtonLook {
    int verticalPadding = 5;
    int horizontalPadding = 12;
    QString fontWeight = QStringLiteral("600");
    int hoverLighter = 110;
    // Invalid: the tint, faint (35 % opaque).
    QColor disabledFill;
    QColor disabledText = QColor(255, 255, 255, 150);
};

// The bordered prominent look: filled with the tint, white bold label, rounded; a disabled
// one keeps the tint faintly so it still reads as the main action.
QString prominentButtonStyleSheet(const QColor& tint, const ProminentButtonLook& look = {});

// A prominent look whose disabled face is the tint at 110/255 and whose label is left to the
// palette (the tournaments and settings screens).
ProminentButtonLook paleDisabledProminentLook(const QColor& tint, int horizontalPadding);

// The keys of the live screen's number grid and quick-score row: tighter padding, a bold
// label, and a disabled key that sinks into the card.
ProminentButtonLook keyProminentLook(const AppPalette& palette, int horizontalPadding = 12);

// The colours and padding of a bordered button; an invalid colour leaves that state as it is.
struct BorderedButtonLook {
    QColor fill;
    QColor text;
    QColor outline;
    QColor hoverOutline;
    QColor hoverFill;
    QColor pressedFill;
    QColor disabledText;
    int verticalPadding = 5;
    int horizontalPadding = 12;
};

// The common bordered look: the elevated card colour with a faint outline that takes the
// accent on hover.
BorderedButtonLook borderedButtonLook(const AppPalette& palette, int verticalPadding = 5, int horizontalPadding = 12);

// The live screen's keys: the palette's border as outline, an accent-tinted hover and press.
BorderedButtonLook keyBorderedLook(const AppPalette& palette);

QString borderedButtonStyleSheet(const BorderedButtonLook& look);
QString borderedButtonStyleSheet(const AppPalette& palette, int verticalPadding = 5, int horizontalPadding = 12);

// A checkable segment of a row of joined segments: `first`/`last` round the outer corners;
// a valid `hoverFill` tints an unchosen segment under the mouse.
struct SegmentButtonLook {
    QColor fill;
    QColor text;
    QColor outline;
    QColor chosen;
    QColor hoverFill;
    int verticalPadding = 4;
    int horizontalPadding = 10;
};

QString segmentButtonStyleSheet(const SegmentButtonLook& look, bool first, bool last);

} // namespace oxbeam
