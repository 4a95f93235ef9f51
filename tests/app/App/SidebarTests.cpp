#include "ShellFixture.h"

#include "DesignSystem/AppIcons.h"
#include "ScreenPlaceholder.h"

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
        // A section still standing in shows its title in the same language.
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(content().sectionScreen(desktopSectionRows[i].section), nullptr);
            auto* screen = qobject_cast<ScreenPlaceholder*>(content().sectionScreen(desktopSectionRows[i].section));
            if (!screen) continue;
            EXPECT_EQ(screen->title(), c.expected[i]);
        }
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
        EXPECT_EQ(content().sidebar()->item(i)->data(Qt::UserRole).toInt(), static_cast<int>(sections[i]));
    }
}

TEST_F(Sidebar, SelectionAndSectionStayBound)
{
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
    const QPoint selectedRow = list.visualItemRect(list.item(2)).center();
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
        EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(2)}) << c.what;
    }
    list.setFocus();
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
    EXPECT_FALSE(splitter->childrenCollapsible());
}

} // namespace
} // namespace oxbeam::testing
