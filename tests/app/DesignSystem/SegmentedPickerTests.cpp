/*
 * Drives a picker of three score segments with real mouse clicks and with calls from code, and
 * listens to its chosen signal through a QSignalSpy. Picking from code moves the selection without
 * a signal, while a click does both. The later tests cover indexes outside the segments, the
 * accessible names built from title and text, and the preferred width.
 */
#include "DesignSystem/SegmentedPicker.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace oxbeam {
namespace {

QStringList scores()
{
    return {QStringLiteral("301"), QStringLiteral("501"), QStringLiteral("701")};
}

TEST(SegmentedPicker, OnlyAClickReportsAndAtMostOneSegmentIsChosen)
{
    SegmentedPicker picker(scores());
    QSignalSpy chosen(&picker, &SegmentedPicker::chosen);
    picker.show();

    EXPECT_EQ(picker.currentIndex(), -1) << "none chosen until told";
    picker.setCurrentIndex(1);
    EXPECT_EQ(picker.currentIndex(), 1);
    EXPECT_EQ(chosen.count(), 0) << "setting from code is silent";

    QTest::mouseClick(picker.segment(2), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
    EXPECT_EQ(picker.currentIndex(), 2);
    EXPECT_FALSE(picker.segment(1)->isChecked()) << "the segments are exclusive";
}

TEST(SegmentedPicker, AnIndexOutsideTheSegmentsShowsNoneChosenAndAClickStillWorks)
{
    SegmentedPicker picker(scores());
    QSignalSpy chosen(&picker, &SegmentedPicker::chosen);
    picker.show();
    // The segments are 0 to 2, so these are one below the range, the first index past it and one
    // far out. Choosing segment 0 first gives each round a selection to clear.
    for (const int index : {-1, 3, 170}) {
        picker.setCurrentIndex(0);
        picker.setCurrentIndex(index);
        EXPECT_EQ(picker.currentIndex(), -1) << index;
        for (int i = 0; i < picker.count(); ++i) EXPECT_FALSE(picker.segment(i)->isChecked()) << index;
    }
    QTest::mouseClick(picker.segment(0), Qt::LeftButton);
    EXPECT_EQ(picker.currentIndex(), 0);
    QTest::mouseClick(picker.segment(1), Qt::LeftButton);
    EXPECT_EQ(picker.currentIndex(), 1) << "the group is exclusive again after showing none";
    EXPECT_FALSE(picker.segment(0)->isChecked());
    // Just the two clicks are counted; the six calls from code in the loop added nothing.
    EXPECT_EQ(chosen.count(), 2);
}

TEST(SegmentedPicker, NamesItsSegmentsAfterItsTitleOrName)
{
    SegmentedPicker plain(scores());
    EXPECT_EQ(plain.segment(1)->accessibleName(), QStringLiteral("501"));
    EXPECT_EQ(plain.titleLabel(), nullptr);

    SegmentedPicker titled(QStringList(2, QString()));
    titled.setTitle(QStringLiteral("Input"));
    titled.setSegmentText(0, QStringLiteral("Dartboard"));
    ASSERT_NE(titled.titleLabel(), nullptr);
    EXPECT_EQ(titled.titleLabel()->text(), QStringLiteral("Input"));
    EXPECT_EQ(titled.accessibleName(), QStringLiteral("Input"));
    EXPECT_EQ(titled.segment(0)->accessibleName(), QStringLiteral("Input: Dartboard"));

    // The name takes the place of the title as prefix, and segments that already have text are
    // renamed at once.
    titled.setName(QStringLiteral("Mode"));
    EXPECT_EQ(titled.segment(0)->accessibleName(), QStringLiteral("Mode: Dartboard"));
}

TEST(SegmentedPicker, TakesItsPreferredWidthWhenThereIsRoomAndNoMore)
{
    SegmentedPicker picker({QStringLiteral("a"), QStringLiteral("b")});
    const int natural = picker.sizeHint().width();
    picker.setPreferredWidth(natural + 100);
    // The hint grows to the wish, and the maximum stops a wide layout from stretching it further.
    EXPECT_EQ(picker.sizeHint().width(), natural + 100);
    EXPECT_EQ(picker.maximumWidth(), natural + 100);
}

} // namespace
} // namespace oxbeam
