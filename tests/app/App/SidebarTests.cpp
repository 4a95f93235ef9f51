/*
 * Checks the section list of the main window: labels, icons, accessible name, focus ring,
 * selection and width. Some tests read the list's items, others grab what the viewport paints and
 * compare pixels, because a correct item can still be drawn wrongly. The list's current row and
 * the section in WindowState have to follow each other in both directions. setLanguage and
 * setTheme change the running application, so the list must update in place.
 */
#include "ShellFixture.h"

#include "DesignSystem/AppIcons.h"

#include <QApplication>
#include <QListWidget>
#include <QSplitter>
#include <QTest>

namespace oxbeam::testing {
namespace {

class Sidebar : public ShellFixture {};

QStringList labels(QListWidget& list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i) result << list.item(i)->text();
    return result;
}

TEST_F(Sidebar, FiveSectionsLabelledInTheChosenLanguage)
{
    struct Case {
        AppLanguageCode lang;
        QStringList expected;
    };
    const Case cases[] = {
        {AppLanguageCode::ru, {"Главная", "Турниры", "Статистика", "История матчей", "Настройки"}},
        {AppLanguageCode::en, {"Home", "Tournaments", "Statistics", "Match History", "Settings"}},
        {AppLanguageCode::tr, {"Ana Sayfa", "Turnuvalar", "İstatistik", "Maç Geçmişi", "Ayarlar"}},
    };
    // A new store speaks Russian.
    EXPECT_EQ(labels(*content().sidebar()), cases[0].expected);
    for (const Case& c : cases) {
        setLanguage(c.lang);
        EXPECT_EQ(labels(*content().sidebar()), c.expected);
        // The section screens have to exist after each change of language too, not just after the
        // start.
        for (int i = 0; i < 5; ++i) ASSERT_NE(content().sectionScreen(desktopSectionRows[i].section), nullptr);
    }
}

TEST_F(Sidebar, RowsCarryTheirIconsAndSections)
{
    const std::string_view icons[] = {"house.fill", "trophy.fill", "chart.bar.fill", "clock.fill", "gearshape.fill"};
    const DesktopSection sections[] = {DesktopSection::home, DesktopSection::tournaments, DesktopSection::statistics,
                                       DesktopSection::history, DesktopSection::settings};
    ASSERT_EQ(content().sidebar()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(desktopSectionRows[i].iconName, icons[i]);
        EXPECT_EQ(desktopSectionRows[i].section, sections[i]);
        EXPECT_TRUE(AppIcons::has(icons[i]));
        EXPECT_FALSE(content().sidebar()->item(i)->icon().isNull());
        // Each item carries its section as an int under Qt::UserRole, which must agree with the
        // row table.
        EXPECT_EQ(content().sidebar()->item(i)->data(Qt::UserRole).toInt(), static_cast<int>(sections[i]));
    }
}

// Whether `needle` appears somewhere inside `haystack`, pixel for pixel.
bool contains(const QImage& haystack, const QImage& needle)
{
    // Both images get the same format, so that equal colours give equal pixel values.
    const QImage hay = haystack.convertToFormat(QImage::Format_ARGB32);
    const QImage pin = needle.convertToFormat(QImage::Format_ARGB32);
    // Tries each position where the needle fits completely: one 18 pixels high in a row 30 pixels
    // high is tried at tops 0 to 12. A needle larger than the haystack enters no loop and counts
    // as not found.
    for (int top = 0; top + pin.height() <= hay.height(); ++top) {
        for (int left = 0; left + pin.width() <= hay.width(); ++left) {
            bool same = true;
            // The first differing pixel clears `same`, which ends both inner loops and moves on to
            // the next position. A needle without opaque pixels would match at once.
            for (int y = 0; same && y < pin.height(); ++y) {
                for (int x = 0; same && x < pin.width(); ++x) {
                    const QRgb want = pin.pixel(x, y);
                    // Only the icon's opaque pixels: the edges blend with the row behind.
                    if (qAlpha(want) == 255) same = hay.pixel(left + x, top + y) == want;
                }
            }
            if (same) return true;
        }
    }
    return false;
}

TEST_F(Sidebar, IconsAreDrawnAtTheirExactSizeForTheScale)
{
    QListWidget& list = *content().sidebar();
    EXPECT_EQ(list.iconSize(), QSize(18, 18));
    const QColor accent = context().palette().accent;
    // What the row paints is the 18 px drawing itself, not the 20 px one shrunk.
    const QRect row = list.visualItemRect(list.item(1)); // not selected: plain background
    const QImage painted = list.viewport()->grab(row).toImage();
    // The expected drawing uses the scale of the grabbed picture, as a search pixel for pixel
    // works only when both have the same resolution.
    EXPECT_TRUE(contains(painted, AppIcons::pixmap("trophy.fill", accent, 18, painted.devicePixelRatio()).toImage()));
    // At any other scale the row's icon gives the drawing for exactly that many pixels.
    for (qreal scale : {1.25, 1.5, 2.0, 3.0}) {
        // The size stays 18 by 18 in logical pixels while the scale sets the real ones: 27 at 1.5,
        // 36 at 2.0. A drawing stretched from another size would differ.
        EXPECT_EQ(list.item(1)->icon().pixmap(QSize(18, 18), scale).toImage(),
                  AppIcons::pixmap("trophy.fill", accent, 18, scale).toImage())
            << scale;
    }
}

TEST_F(Sidebar, HasAnAccessibleNameInTheLanguage)
{
    EXPECT_EQ(content().sidebar()->accessibleName(), QStringLiteral("Разделы"));
    setLanguage(AppLanguageCode::en);
    EXPECT_EQ(content().sidebar()->accessibleName(), QStringLiteral("Sections"));
    setLanguage(AppLanguageCode::tr);
    // Turkish uses the English name here, although its row labels are translated.
    EXPECT_EQ(content().sidebar()->accessibleName(), QStringLiteral("Sections"));
}

// Pictures to look at: <build>/tests/sidebar-focus-dark.png and -light.png.
TEST_F(Sidebar, TheFocusedRowShowsAnAccentRing)
{
    for (const auto& [theme, name] : {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(theme);
        QListWidget& list = *content().sidebar();
        // A widget has the keyboard focus only while its window is active, so the window comes
        // first.
        QApplication::setActiveWindow(app().window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(app().window()));
        // Moves the focus off the list for the "before" picture; in the second round the list
        // still has it from the first.
        content().sectionScreen(DesktopSection::home)->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(list.hasFocus());
        const QRect row = list.visualItemRect(list.item(0));
        const QImage unfocused = list.viewport()->grab(row).toImage();
        list.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(list.hasFocus());
        const QImage focused = list.viewport()->grab(row).toImage();
        focused.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/sidebar-focus-%1.png").arg(QLatin1String(name)));

        const QColor accent = context().palette().accent;
        int ring = 0;
        int before = 0;
        // Along the row's middle line the ring crosses both ends (the icon, in the accent
        // too, sits further in).
        for (int x : {0, 1, 2, 3, focused.width() - 4, focused.width() - 3, focused.width() - 2, focused.width() - 1}) {
            // Each comparison adds 1 or 0, over eight columns: four at either end of the row.
            ring += QColor(focused.pixel(x, focused.height() / 2)) == accent;
            before += QColor(unfocused.pixel(x, unfocused.height() / 2)) == accent;
        }
        // A ring one pixel wide is met once at the left end and once at the right, which makes 2;
        // a thicker one gives more.
        EXPECT_GE(ring, 2) << name;
        // Without the focus these columns must be free of the accent, or the count above could not
        // tell a ring from the background.
        EXPECT_EQ(before, 0) << name;
        EXPECT_NE(focused, unfocused) << name;
    }
}

TEST_F(Sidebar, SelectionAndSectionStayBound)
{
    // First from the list to the state, then from the state to the list.
    content().sidebar()->setCurrentRow(2);
    EXPECT_EQ(state().selectedSection(), DesktopSection::statistics);
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::statistics));

    state().setSelectedSection(DesktopSection::history);
    EXPECT_EQ(content().sidebar()->currentRow(), 3);
    EXPECT_EQ(content().currentSectionScreen(), content().sectionScreen(DesktopSection::history));
}

TEST_F(Sidebar, TheSelectedRowCannotBeDeselected)
{
    state().setSelectedSection(DesktopSection::statistics);
    QListWidget& list = *content().sidebar();
    QWidget* rows = list.viewport();
    // visualItemRect gives viewport coordinates, which is why the clicks below go to the viewport
    // and not to the list.
    const QPoint selectedRow = list.visualItemRect(list.item(2)).center();
    // Five pixels above the viewport's lower edge, which needs a window tall enough to leave room
    // under the last row.
    const QPoint belowTheRows(rows->width() / 2, rows->height() - 5);
    struct Case {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QPoint where;
    };
    const Case cases[] = {
        {"ctrl-click on the selected row", Qt::ControlModifier, selectedRow},
        {"click below the rows", Qt::NoModifier, belowTheRows},
        {"ctrl-click below the rows", Qt::ControlModifier, belowTheRows},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(rows, Qt::LeftButton, c.modifiers, c.where);
        EXPECT_EQ(state().selectedSection(), DesktopSection::statistics) << c.what;
        // Checked apart from the section: the state could stay right while the row lost its
        // highlight.
        EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(2)}) << c.what;
    }
    list.setFocus();
    // Qt's item views can toggle the current item with Ctrl+Space, a way to deselect without the
    // mouse. Keys go to the list itself, not its viewport.
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(2)}) << "ctrl-space";

    // A click on another row still moves the selection there.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(4)).center());
    EXPECT_EQ(state().selectedSection(), DesktopSection::settings);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(4)});
}

TEST_F(Sidebar, IsAtLeast190WideAndStartsAt220)
{
    EXPECT_EQ(content().sidebar()->minimumWidth(), 190);
    EXPECT_EQ(content().sidebar()->width(), 220);
    auto* splitter = qobject_cast<QSplitter*>(content().sidebar()->parentWidget());
    ASSERT_NE(splitter, nullptr);
    // A collapsible child of a QSplitter can be dragged down to nothing despite its minimum width,
    // so the 190 above holds only with this switched off.
    EXPECT_FALSE(splitter->childrenCollapsible());
}

} // namespace
} // namespace oxbeam::testing
