/*
 * Makes writes of the data file fail through a fake file system and checks that a banner reports
 * it, that play goes on in memory, and that a later successful write clears it. SaveFailure passes
 * its FaultyFileSystem to the application through options(), so flipping writesFail changes what
 * the running store meets. Writes finish apart from the calls that cause them: waitForWrites()
 * brings the store to a known point, and qWaitFor runs events until the banner follows. What was
 * really saved is read back from the file and decoded.
 */
#include "ShellFixture.h"

#include "DesignSystem/AppPalette.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/JsonLocalBackupBundle.h"
#include "SaveFailureBanner.h"
#include "UpdateBanner.h"
#include "core/Models/TestRecords.h"
#include "core/Repositories/StoreTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <system_error>
#include <thread>

namespace oxbeam::testing {
namespace {

// Milliseconds, and an upper bound: qWaitFor returns as soon as its condition holds.
constexpr int waitLimit = 10'000;

// The application on a data folder whose disk can be made full.
class SaveFailure : public ShellFixture {
protected:
    KorvaneMacAppOptions options() override
    {
        KorvaneMacAppOptions result = ShellFixture::options();
        result.storeFileSystem = &disk;
        return result;
    }

    SaveFailureBanner& banner() { return *content().saveFailureBanner(); }
    DesktopDataStore& store() { return *app().store(); }
    // Reads the file and not the store's memory, so whatever is found here was really written. The
    // store must have a file path. Opening is checked with EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    LocalBackupBundle fileContents()
    {
        QFile file(QString::fromStdString(*store().storeFilePath()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return decodeBackupBundle(file.readAll().toStdString());
    }
    static MatchStateSnapshot liveMatch(std::uint8_t n)
    {
        auto match = test::testSnapshot({test::testId(1), test::testId(2)});
        match.id = test::testId(n);
        return match;
    }

    storetest::FaultyFileSystem disk;
};

TEST_F(SaveFailure, TheBannerShowsTheReasonPlayGoesOnAndSavingAgainTakesItAway)
{
    // Lets the writes of the start itself finish while the disk still works, so the failure below
    // comes from the match.
    store().waitForWrites();
    QApplication::processEvents();
    EXPECT_FALSE(banner().isVisible());

    disk.writesFail = true;
    auto match = liveMatch(10);
    store().upsertMatch(match);
    content().onStartMatch(match);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner().isVisible(); }, waitLimit));
    // The reason is taken from the system's own message for a full disk, so the test does not
    // depend on the platform's wording.
    const QString expected = QStringLiteral("Не удалось сохранить данные: ")
                             + QString::fromStdString(std::error_code(ENOSPC, std::system_category()).message());
    EXPECT_EQ(banner().textLabel()->text(), expected);
    EXPECT_EQ(banner().saveAgainButton()->text(), QStringLiteral("Сохранить снова"));
    EXPECT_FALSE(banner().saveAgainButton()->accessibleName().isEmpty());

    // Above the live match, which stays usable beneath it.
    ASSERT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    // Direct children only: a stacked widget inside one of the screens would otherwise be found as
    // well.
    auto* area = content().findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(content().banner()->isVisible());
    EXPECT_EQ(banner().geometry().top(), 0);
    // QRect::bottom() is the last row inside the rectangle. A banner 40 pixels high at top 0 has
    // its bottom at 39, so the area has to start at 40, with no gap or overlap.
    EXPECT_EQ(area->geometry().top(), banner().geometry().bottom() + 1);
    EXPECT_TRUE(content().liveScreen()->isVisible());
    EXPECT_TRUE(content().liveScreen()->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    match.currentRound = 2; // the next darts are stored as usual, in memory for now
    store().upsertMatch(match);
    // The store's memory takes the change although the disk refuses it.
    EXPECT_EQ(store().matches().front(), match);

    QApplication::processEvents();
    app().window()->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/app-window-save-failure-dark.png"));
    const QImage picture = banner().grab().toImage();
    // One pixel near the top edge, in the middle column, stands for the banner's background.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 2)), AppPalette::dark().elevatedCard);
    setTheme(AppThemePreference::light);
    QApplication::processEvents();
    app().window()->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/app-window-save-failure-light.png"));

    // Room on the disk again: one click saves everything and the banner goes.
    store().waitForWrites(); // the failing writes of the darts above are over
    EXPECT_TRUE(banner().isVisible());
    disk.writesFail = false;
    QTest::mouseClick(banner().saveAgainButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !banner().isVisible(); }, waitLimit));
    EXPECT_FALSE(store().lastWrite().failed);
    const auto saved = fileContents();
    EXPECT_EQ(saved.matches, store().matches());
    EXPECT_EQ(saved.matches.front(), match);
    EXPECT_EQ(saved.settings, store().settings());
    EXPECT_EQ(storetest::idsOf(saved.players), storetest::idsOf(store().players()));
}

TEST_F(SaveFailure, ALaterChangeThatIsWrittenAlsoEndsTheFailure)
{
    store().waitForWrites();
    disk.writesFail = true;
    // Storing a player unchanged is still enough to cause a write, which is all the failure needs.
    store().upsertPlayer(store().players().front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner().isVisible(); }, waitLimit));

    disk.writesFail = false;
    // Nobody clicks the button here: the successful write of another change takes the banner away
    // by itself.
    store().upsertMatch(liveMatch(11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !banner().isVisible(); }, waitLimit));
    EXPECT_EQ(fileContents().matches.size(), 1u);
}

TEST_F(SaveFailure, QuittingWaitsForTheLastWriteAndRetriesOneThatFailed)
{
    // Both outlive the block below, whose end destroys the application. The file is read, and the
    // thread joined, after that.
    QString dataFile;
    std::thread release;
    {
        // A separate application instead of app(), which would run on until the fixture is
        // destroyed and so could not be seen quitting.
        KorvaneMacApp running(options());
        ASSERT_TRUE(running.start());
        dataFile = QString::fromStdString(*running.store()->storeFilePath());
        running.store()->waitForWrites();
        disk.writesFail = true;
        running.store()->upsertMatch(liveMatch(12));
        running.store()->waitForWrites();
        ASSERT_TRUE(running.store()->lastWrite().failed);
        disk.writesFail = false;
        disk.hold(); // the last attempt is still running when quitting starts
        running.store()->upsertMatch(liveMatch(13));
        disk.waitUntilHeld();
        // Quitting is expected to block this thread on the held write, so another thread has to
        // release it. It starts after the asserts of the block: an early return with an unjoined
        // thread would end the whole test program.
        release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            disk.release();
        });
    }
    release.join();
    QFile file(dataFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto saved = decodeBackupBundle(file.readAll().toStdString());
    // Match 13 was stored last and comes first. Match 12, whose own write had failed, must be in
    // the file too.
    EXPECT_EQ(storetest::idsOf(saved.matches), (std::vector<Uuid>{test::testId(13), test::testId(12)}));
}

} // namespace
} // namespace oxbeam::testing
