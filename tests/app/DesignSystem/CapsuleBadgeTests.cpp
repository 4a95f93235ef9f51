/*
 * Checks the badge's geometry through its margins and size hint, then its painting by grabbing it
 * into an image and sampling single pixels. The icon's room is made by widening the left margin,
 * so the text layout needs no knowledge of the icon.
 */
#include "DesignSystem/CapsuleBadge.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace oxbeam {
namespace {

TEST(CapsuleBadge, PadsItsTextAndMakesRoomForAnIconBeforeIt)
{
    const QFont font;
    CapsuleBadge plain(QStringLiteral("BYE"), font, Qt::black, Qt::yellow, 6, 2);
    EXPECT_FALSE(plain.hasIcon());
    EXPECT_EQ(plain.text(), QStringLiteral("BYE"));
    EXPECT_EQ(plain.accessibleName(), QStringLiteral("BYE"));
    EXPECT_EQ(plain.contentsMargins(), QMargins(6, 2, 6, 2));

    QPixmap icon(10, 10);
    icon.fill(Qt::red);
    CapsuleBadge withIcon(QStringLiteral("BYE"), font, Qt::black, Qt::yellow, 6, 2, icon);
    EXPECT_TRUE(withIcon.hasIcon());
    // Left margin: padding 6, icon width 10 and a gap of 4 give 20; the other sides keep their
    // padding.
    EXPECT_EQ(withIcon.contentsMargins(), QMargins(6 + 10 + 4, 2, 6, 2));
    EXPECT_EQ(withIcon.sizeHint().width(), plain.sizeHint().width() + 14);
}

TEST(CapsuleBadge, PaintsRoundEndsInItsFillAndTheIconInsideThePadding)
{
    QPixmap icon(6, 6);
    icon.fill(Qt::red);
    CapsuleBadge badge(QStringLiteral("Winner"), QFont(), Qt::black, Qt::blue, 10, 5, icon);
    badge.resize(badge.sizeHint());
    const QImage image = badge.grab().toImage();
    const int middle = image.height() / 2;
    EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::blue)) << "the corner is outside the capsule";
    // Row 1 lies within the top padding of 5, so no letter can cover the sampled pixel.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 1), QColor(Qt::blue));
    // With a padding of 10 and a width of 6 the icon covers columns 10 to 15, so 12 hits it and 8
    // is still fill.
    EXPECT_EQ(image.pixelColor(12, middle), QColor(Qt::red)) << "the icon starts after the padding";
    EXPECT_EQ(image.pixelColor(8, middle), QColor(Qt::blue));
}

} // namespace
} // namespace oxbeam
