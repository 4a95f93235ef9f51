/*
 * Checks how a card picks its outline from the highlight flag, the optional colour and the palette
 * found above it, and how it frames its content. The last test renders a bare card into an image
 * and samples the centre, a corner and the edge.
 */
#include "DesignSystem/AppPaletteEnvironment.h"
#include "DesignSystem/DartsCard.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLayout>

namespace oxbeam {
namespace {

TEST(DartsCard, OutlineFollowsHighlightAndColour)
{
    struct Case {
        bool highlighted;
        std::optional<QColor> color;
        QColor expectedColor;
        qreal expectedWidth;
    };
    const AppPalette light = AppPalette::light();
    const Case cases[] = {
        {false, std::nullopt, light.border, 1.0},
        {false, QColor(Qt::red), light.border, 1.0}, // a colour alone does not highlight
        {true, std::nullopt, light.accent, 2.0},
        {true, QColor(Qt::red), QColor(Qt::red), 2.0},
    };
    QWidget window;
    setAppPalette(&window, light);
    for (const Case& c : cases) {
        // Parenting the card to the window puts it under the light palette and lets the window
        // delete it.
        DartsCard* card = dartsCard(new QLabel(QStringLiteral("x")), c.highlighted, c.color, &window);
        EXPECT_EQ(card->outlineColor(), c.expectedColor);
        EXPECT_EQ(card->outlineWidth(), c.expectedWidth);
        EXPECT_EQ(card->fillColor(), light.secondaryBackground);
    }
}

TEST(DartsCard, HasSixteenPointsOfMarginAroundItsContent)
{
    auto* label = new QLabel(QStringLiteral("content"));
    DartsCard card(label);
    const QMargins margins = card.layout()->contentsMargins();
    EXPECT_EQ(margins, QMargins(16, 16, 16, 16));
    EXPECT_EQ(card.content(), label);
}

TEST(DartsCard, WithoutAPaletteAboveItDrawsDarkWithRoundedCorners)
{
    DartsCard card;
    card.resize(120, 80);
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent makes an unpainted pixel recognisable by its zero alpha.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the whole rectangle, corners
    // included, before the card paints.
    card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    EXPECT_EQ(QColor(image.pixel(60, 40)), AppPalette::dark().secondaryBackground);
    // The corner lies outside the radius-16 rounding and stays unpainted.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    // The edge carries the faint white outline over the fill.
    const QColor edge(image.pixel(60, 0));
    // White at 8% over a red of 38 gives about 55 where the outline fully covers the pixel.
    EXPECT_GT(edge.red(), AppPalette::dark().secondaryBackground.red());
}

} // namespace
} // namespace oxbeam
