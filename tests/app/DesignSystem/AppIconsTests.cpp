/*
 * Checks the icon drawing by comparing pixels: the tint, the size for a given scale, the look in
 * each mode, and unknown names. AppIcons::pixmap() draws one picture for a size and scale, and
 * AppIcons::icon() gives a QIcon whose output must equal that picture. The tests therefore use the
 * first as the reference for the second, after a separate test has checked that the drawings are
 * neither blank nor filled solid.
 */
#include "DesignSystem/AppIcons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace oxbeam {
namespace {

TEST(AppIcons, EveryShellIconIsDrawnInItsTint)
{
    const QColor tint(0x35, 0xC6, 0x81);
    for (const char* name : {"house.fill", "trophy.fill", "chart.bar.fill", "clock.fill",
                             "gearshape.fill", "arrow.down.circle.fill"}) {
        ASSERT_TRUE(AppIcons::has(name)) << name;
        const QImage image = AppIcons::pixmap(name, tint, 24).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24)) << name;
        int tinted = 0;
        int clear = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Edge pixels that are partly covered count as neither tinted nor clear. Of the
                // 576 pixels, more than 40 of each kind must remain, which rules out an empty
                // picture and a filled square.
                if (pixel.alpha() == 255 && pixel.rgb() == tint.rgb()) ++tinted;
                if (pixel.alpha() == 0) ++clear;
            }
        }
        EXPECT_GT(tinted, 40) << name;
        EXPECT_GT(clear, 40) << name;
        EXPECT_FALSE(AppIcons::icon(name, tint).isNull()) << name;
    }
}

// The icon drawn for a size and scale is the drawing made for exactly those device pixels,
// not another size of it scaled.
TEST(AppIcons, AnIconIsDrawnAtTheExactDevicePixelSizeOfEachUse)
{
    const QColor tint(0x1E, 0x9E, 0x63);
    const QIcon icon = AppIcons::icon("house.fill", tint);
    struct Case {
        int size;
        qreal scale;
        int pixels;
    };
    // The pixel count is the size times the scale: 18 at 1.5 gives 27, and 22 at 2.0 gives 44.
    for (const Case& c : {Case{18, 1.0, 18}, Case{18, 2.0, 36}, Case{18, 1.5, 27}, Case{18, 3.0, 54},
                          Case{13, 1.0, 13}, Case{22, 2.0, 44}}) {
        const QPixmap shown = icon.pixmap(QSize(c.size, c.size), c.scale);
        EXPECT_EQ(shown.size(), QSize(c.pixels, c.pixels)) << c.size << " at " << c.scale;
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), c.scale);
        EXPECT_EQ(shown.toImage(), AppIcons::pixmap("house.fill", tint, c.size, c.scale).toImage())
            << c.size << " at " << c.scale;
    }
}

TEST(AppIcons, PaintedIntoAPainterItTakesThePaintersScale)
{
    const QColor tint(0x35, 0xC6, 0x81);
    const QIcon icon = AppIcons::icon("gearshape.fill", tint);
    for (qreal scale : {1.0, 1.25, 2.0}) {
        // Rounded because a scale may not give whole pixels: 18 at 1.25 is 22.5, which becomes 23.
        const int pixels = qRound(18 * scale);
        QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set before the painter starts, the painter works in logical units, and
        // the 18 by 18 rectangle below covers the icon at each scale.
        canvas.setDevicePixelRatio(scale);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(0, 0, 18, 18));
        painter.end();
        // QImage equality also compares the format, so the reference is converted to the canvas's
        // own.
        QImage expected = AppIcons::pixmap("gearshape.fill", tint, 18, scale).toImage().convertToFormat(canvas.format());
        expected.setDevicePixelRatio(scale);
        EXPECT_EQ(canvas, expected) << scale;
    }
}

TEST(AppIcons, SelectedRowsKeepTheTintAndDisabledOnesFade)
{
    const QColor tint(0x35, 0xC6, 0x81);
    const QIcon icon = AppIcons::icon("clock.fill", tint);
    const QImage normal = icon.pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    EXPECT_EQ(icon.pixmap(QSize(18, 18), 1.0, QIcon::Selected).toImage(), normal);
    // Active has to match as well; otherwise the icon would change under the mouse.
    EXPECT_EQ(icon.pixmap(QSize(18, 18), 1.0, QIcon::Active).toImage(), normal);
    const QImage disabled = icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    EXPECT_NE(disabled, normal);
    const QPoint centre(9, 3); // inside the clock face
    EXPECT_EQ(normal.pixelColor(centre).alpha(), 255);
    // 102 is 40 % of the full alpha of 255; the margin of 2 leaves room for rounding.
    EXPECT_NEAR(disabled.pixelColor(centre).alpha(), 102, 2);
}

TEST(AppIcons, UnknownNamesGiveNothing)
{
    EXPECT_FALSE(AppIcons::has("no.such.icon"));
    // A name that is not known gives null results, which callers can test for with has() or
    // isNull().
    EXPECT_TRUE(AppIcons::pixmap("no.such.icon", Qt::white, 24).isNull());
    EXPECT_TRUE(AppIcons::icon("no.such.icon", Qt::white).isNull());
}

} // namespace
} // namespace oxbeam
