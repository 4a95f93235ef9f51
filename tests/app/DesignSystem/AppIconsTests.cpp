#include "DesignSystem/AppIcons.h"

#include <gtest/gtest.h>

#include <QImage>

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
                if (pixel.alpha() == 255 && pixel.rgb() == tint.rgb()) ++tinted;
                if (pixel.alpha() == 0) ++clear;
            }
        }
        EXPECT_GT(tinted, 40) << name;
        EXPECT_GT(clear, 40) << name;
        EXPECT_FALSE(AppIcons::icon(name, tint).isNull()) << name;
    }
}

TEST(AppIcons, UnknownNamesGiveNothing)
{
    EXPECT_FALSE(AppIcons::has("no.such.icon"));
    EXPECT_TRUE(AppIcons::pixmap("no.such.icon", Qt::white, 24).isNull());
    EXPECT_TRUE(AppIcons::icon("no.such.icon", Qt::white).isNull());
}

} // namespace
} // namespace oxbeam
