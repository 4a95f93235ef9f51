/*
 * Starts the application and checks how its data store is tied to the window. One test looks at
 * where the store's file lies, one at whether saved settings shape the next window that opens, and
 * one at how store changes come out as Qt signals of the context. The order matters in the last
 * two: settings are saved before the fixture's application is looked at, and the signal spies are
 * attached before the store is changed.
 */
#include "ShellFixture.h"

#include "Repositories/DesktopDataStore.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace oxbeam::testing {
namespace {

class StoreBinding : public ShellFixture {};

TEST_F(StoreBinding, TheStoreLivesOnTheDataFolderAndSeedsItsPlayers)
{
    DesktopDataStore* store = app().store();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(&context().store(), store);
    ASSERT_TRUE(store->storeFilePath().has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*store->storeFilePath())).absolutePath(),
              QFileInfo(app().dataFolder()).absoluteFilePath());
    store->waitForWrites(); // the seeding save runs on the store's writer thread
    EXPECT_TRUE(QFileInfo::exists(app().dataFolder() + QStringLiteral("/store.json")));
    EXPECT_EQ(store->players().size(), 2u);
    // Made for this user alone, like the store would make it.
    EXPECT_EQ(QFileInfo(app().dataFolder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(StoreBinding, TheWindowOpensInTheStoredLanguageAndTheme)
{
    {
        // The block destroys this first application before the checks below look at the fixture's
        // own, so the language and theme must come from what was saved.
        KorvaneMacApp first(options());
        ASSERT_TRUE(first.start());
        AppSettingsModel settings = first.store()->settings();
        settings.languageCode = AppLanguageCode::en;
        settings.themePreference = AppThemePreference::light;
        first.store()->setSettings(settings);
        first.store()->saveAll();
    }
    EXPECT_EQ(content().sidebar()->item(0)->text(), QStringLiteral("Home"));
    EXPECT_EQ(context().palette(), AppPalette::light());
    EXPECT_EQ(app().window()->palette().color(QPalette::Window), AppPalette::light().primaryBackground);
}

TEST_F(StoreBinding, StoreAnnouncementsReachTheScreensAsSignals)
{
    QSignalSpy players(&context(), &AppContext::playersChanged);
    QSignalSpy matches(&context(), &AppContext::matchesChanged);
    QSignalSpy tournaments(&context(), &AppContext::tournamentsChanged);
    QSignalSpy settings(&context(), &AppContext::settingsChanged);
    DesktopDataStore& store = *app().store();
    // The player is written back unchanged and the ids below are default ones, yet one signal per
    // call is expected. Settings differ: an equal value gives none.
    store.upsertPlayer(store.players().front());
    store.deleteMatch(Uuid{});
    store.deleteTournament(Uuid{});
    EXPECT_EQ(players.count(), 1);
    EXPECT_EQ(matches.count(), 1);
    EXPECT_EQ(tournaments.count(), 1);

    // An equal settings value stays silent; a different one is heard and relabels.
    context().setSettings(store.settings());
    EXPECT_EQ(settings.count(), 0);
    setLanguage(AppLanguageCode::tr);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(store.settings().languageCode, AppLanguageCode::tr);
    EXPECT_EQ(content().sidebar()->item(0)->text(), QStringLiteral("Ana Sayfa"));
}

} // namespace
} // namespace oxbeam::testing
