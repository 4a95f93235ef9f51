/*
 * Pins down the colours of the two built-in palettes and the way a widget finds the palette it
 * draws with. The lookup starts at the widget itself and climbs its parents until one carries a
 * setting, with the dark palette as the answer when none does. The widget tests set palettes at
 * different heights of a small tree and read them back from the leaf.
 */
#include "DesignSystem/AppPalette.h"
#include "DesignSystem/AppPaletteEnvironment.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>

namespace oxbeam {
namespace {

// Eight colours are compared here; the ninth, the translucent border, is checked in the next test.
TEST(AppPalette, DarkAndLightHoldTheirNineColours)
{
    const AppPalette& dark = AppPalette::dark();
    EXPECT_EQ(dark.primaryBackground, QColor(0x10, 0x18, 0x20));
    EXPECT_EQ(dark.secondaryBackground, QColor(0x26, 0x32, 0x3D));
    EXPECT_EQ(dark.elevatedCard, QColor(0x1A, 0x25, 0x30));
    EXPECT_EQ(dark.accent, QColor(0x35, 0xC6, 0x81));
    EXPECT_EQ(dark.error, QColor(0xEF, 0x53, 0x50));
    EXPECT_EQ(dark.warningGold, QColor(0xF5, 0xC5, 0x6D));
    EXPECT_EQ(dark.primaryText, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(dark.secondaryText, QColor(0xA6, 0xB3, 0xBF));

    const AppPalette& light = AppPalette::light();
    EXPECT_EQ(light.primaryBackground, QColor(0xF3, 0xF6, 0xFA));
    EXPECT_EQ(light.secondaryBackground, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(light.elevatedCard, QColor(0xE8, 0xEE, 0xF5));
    EXPECT_EQ(light.accent, QColor(0x1E, 0x9E, 0x63));
    EXPECT_EQ(light.error, QColor(0xD9, 0x38, 0x35));
    EXPECT_EQ(light.warningGold, QColor(0xD6, 0x9E, 0x2E));
    EXPECT_EQ(light.primaryText, QColor(0x10, 0x18, 0x20));
    EXPECT_EQ(light.secondaryText, QColor(0x52, 0x63, 0x73));
}

TEST(AppPalette, BordersArePureWhiteAndBlackAtEightPercent)
{
    const QColor darkBorder = AppPalette::dark().border;
    const QColor lightBorder = AppPalette::light().border;
    // rgb() reports an opaque alpha in its top byte, so the mask leaves just red, green and blue.
    EXPECT_EQ(darkBorder.rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(lightBorder.rgb() & 0xFFFFFF, 0x000000u);
    // The tolerance is tighter than 8-bit alpha allows: 20/255 is about 0.0784, which is 0.0016
    // off.
    EXPECT_NEAR(darkBorder.alphaF(), 0.08, 0.001);
    EXPECT_NEAR(lightBorder.alphaF(), 0.08, 0.001);
}

TEST(AppPaletteEnvironment, WidgetsWithoutAnySettingDrawDark)
{
    QWidget lone;
    EXPECT_EQ(appPalette(&lone), AppPalette::dark());
    EXPECT_EQ(appPalette(nullptr), AppPalette::dark());
}

TEST(AppPaletteEnvironment, TheNearestAncestorsPaletteApplies)
{
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* leaf = new QWidget(panel);
    setAppPalette(&window, AppPalette::light());
    EXPECT_EQ(appPalette(leaf), AppPalette::light());

    setAppPalette(panel, AppPalette::dark());
    EXPECT_EQ(appPalette(leaf), AppPalette::dark());
    EXPECT_EQ(appPalette(&window), AppPalette::light());

    // Moved under another window, a widget draws with that window's palette.
    QWidget other;
    setAppPalette(&other, AppPalette::light());
    // The move also hands ownership of the leaf to the other window.
    leaf->setParent(&other);
    EXPECT_EQ(appPalette(leaf), AppPalette::light());
}

} // namespace
} // namespace oxbeam
