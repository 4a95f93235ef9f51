/*
 * Runs the whole application against a local HTTPS server and watches the update banner through
 * checking, announcing, downloading and failing. A test first tells the server what to answer,
 * then starts a check from the updater, the menu or the launch setting, and waits in the event
 * loop until the updater is idle or the banner shows. The application poses as version 1.2.0 build
 * 10, and the served versions are chosen around that. Other tests look at the banner's place,
 * colours and icon.
 */
#include "ShellFixture.h"

#include "DesignSystem/AppIconView.h"
#include "DesignSystem/AppIcons.h"
#include "DesignSystem/AppPalette.h"
#include "Services/MacAppUpdater.h"
#include "UpdateBanner.h"
#include "app/Services/UpdaterFixture.h"
#include "core/Models/TestRecords.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace oxbeam::testing {
namespace {

// The application against a local HTTPS update server that it trusts.
class Banner : public ShellFixture {
protected:
    // The server must be listening before its address is asked for, and the address must be in the
    // updater's settings before a test first uses the application.
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(testCertificate().isValid()) << testCertificate().error.toStdString();
        server = std::make_unique<LocalHttpsServer>(testCertificate());
        ASSERT_TRUE(server->isListening());
        updaterSettings->setValue(MacAppUpdater::manifestUrlKey, server->url("/update.json"));
    }

    // Adds to the base options a TLS configuration that accepts the test certificate, and a fixed
    // running version. With 1.2.0 build 10, the answer 1.2.0 build 10 is current, while 1.2.0
    // build 11 and 1.3.0 build 7 are updates.
    KorvaneMacAppOptions options() override
    {
        KorvaneMacAppOptions result = ShellFixture::options();
        result.updater.sslConfiguration = trustingTestCertificate();
        result.updater.bundle = BundleVersionInfo{QStringLiteral("1.2.0"), QStringLiteral("10")};
        return result;
    }

    // Sets the manifest for the next check and starts nothing itself. The digest is a fixed text
    // of 64 characters, not worked out from any served file, so a download is not expected to pass
    // the digest check.
    void serve(const QString& version, int build)
    {
        const QJsonObject entry{{"version", version}, {"buildNumber", build},
                                {"downloadUrl", server->url("/Oxbeam.dmg")}, {"sha256", QString(64, u'0')}};
        server->respond("/update.json", answer(200, manifestWithLinux(platformEntry(entry))));
    }

    // Starts a check and turns the event loop until it ends. False means that the time ran out;
    // true says that the check is over, not that it succeeded, so tests look at the updater or the
    // banner afterwards.
    bool check()
    {
        app().updater()->checkForUpdates(true);
        return QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, waitLimitMs);
    }

    UpdateBanner& banner() { return *content().banner(); }

    std::unique_ptr<LocalHttpsServer> server;
};

TEST_F(Banner, HiddenUntilANewerVersionIsAnnounced)
{
    EXPECT_FALSE(banner().isVisible());
    serve("1.2.0", 10);
    ASSERT_TRUE(check());
    EXPECT_FALSE(banner().isVisible());

    // The build number is lower than the running 10, but the higher version decides: builds matter
    // between equal versions.
    serve("1.3.0", 7);
    ASSERT_TRUE(check());
    ASSERT_TRUE(app().updater()->availableUpdate().has_value());
    EXPECT_TRUE(banner().isVisible());
    EXPECT_EQ(banner().textLabel()->text(), QStringLiteral("Доступно обновление v1.3.0 (build 7)"));
    EXPECT_TRUE(banner().downloadButton()->isVisible());
    EXPECT_EQ(banner().downloadButton()->text(), QStringLiteral("Скачать и установить"));
    EXPECT_FALSE(banner().progressBar()->isVisible());

    // A later check that finds the running version current takes the banner away.
    serve("1.2.0", 10);
    ASSERT_TRUE(check());
    EXPECT_FALSE(app().updater()->availableUpdate().has_value());
    EXPECT_FALSE(banner().isVisible());
}

TEST_F(Banner, ShowsTheVersionTextUnchanged)
{
    MacPlatformUpdateInfo info;
    info.version = QStringLiteral("v2.0");
    // Too big for 32 bits, so the number must be carried and printed at full width. The text also
    // puts its own "v" before the version without looking for one, which turns "v2.0" into
    // "vv2.0".
    info.buildNumber = 1234567890123;
    EXPECT_EQ(UpdateBanner::announcement(info), QStringLiteral("Доступно обновление vv2.0 (build 1234567890123)"));
}

TEST_F(Banner, StaysOnTopOfALiveMatchOnTheElevatedCardColour)
{
    serve("2.0.0", 1);
    ASSERT_TRUE(check());
    content().onStartMatch(test::testSnapshot({test::testId(1)}));
    ASSERT_EQ(content().mainArea(), ContentView::MainArea::liveMatch);
    EXPECT_TRUE(banner().isVisible());
    // An empty name matches any stacked widget, so the search is kept to direct children;
    // otherwise one nested inside a screen could be found instead.
    auto* area = content().findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(banner().geometry().top(), 0);
    // QRect::bottom() is the last row inside the rectangle: a banner 40 high at top 0 has bottom
    // 39, and the area below starts at 40.
    EXPECT_EQ(area->geometry().top(), banner().geometry().bottom() + 1);
    EXPECT_EQ(banner().width(), content().width());
    const QImage picture = banner().grab().toImage();
    QApplication::processEvents();
    app().window()->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/app-window-banner.png"));
    // Row 2 lies inside the top margin of 10, where no text, icon or button covers the card
    // colour.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 2)), AppPalette::dark().elevatedCard);
    EXPECT_EQ(banner().layout()->contentsMargins(), QMargins(16, 10, 16, 10));
    EXPECT_EQ(banner().progressBar()->width(), 140);
}

TEST_F(Banner, ItsIconIsDrawnForTheScaleItIsPaintedAt)
{
    // Not a picture made once at the scale known when the banner was built: the icon is
    // drawn afresh for the scale of each paint (a window moved to another screen).
    AppIconView* icon = banner().iconView();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(18, 18));
    // The list comes back to 1.0 after other scales, so a picture kept from an earlier scale would
    // be noticed.
    for (qreal scale : {1.0, 2.0, 1.5, 1.0}) {
        EXPECT_EQ(icon->icon().pixmap(QSize(18, 18), scale).toImage(),
                  AppIcons::pixmap("arrow.down.circle.fill", AppPalette::dark().accent, 18, scale).toImage())
            << scale;
    }
    const QImage painted = icon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Drawn for the ratio the widget really has, so the comparison also holds on a scaled screen.
    const QImage exact = AppIcons::pixmap("arrow.down.circle.fill", AppPalette::dark().accent, 18,
                                          icon->devicePixelRatioF())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(painted.size(), exact.size());
    int opaque = 0;
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x) {
            if (qAlpha(exact.pixel(x, y)) != 255) continue; // edges blend with the banner
            ++opaque;
            EXPECT_EQ(painted.pixel(x, y), exact.pixel(x, y)) << x << "," << y;
        }
    }
    // Keeps the loop above from passing with nothing compared, as it would if the icon were blank.
    EXPECT_GT(opaque, 100);
    // And in the light theme's accent after a theme change.
    setTheme(AppThemePreference::light);
    const QImage light = icon->icon().pixmap(QSize(18, 18), 2.0).toImage();
    EXPECT_EQ(light, AppIcons::pixmap("arrow.down.circle.fill", AppPalette::light().accent, 18, 2.0).toImage());
}

TEST_F(Banner, TheProgressBarHasAnAccessibleName)
{
    EXPECT_EQ(banner().progressBar()->accessibleName(), QStringLiteral("Загрузка обновления"));
    EXPECT_FALSE(banner().downloadButton()->text().isEmpty());
}

TEST_F(Banner, WhileDownloadingShowsProgressInsteadOfTheButton)
{
    serve("2.0.0", 1);
    ASSERT_TRUE(check());
    // The answer stops after 1000 of its 4000 bytes, which keeps the download running for as long
    // as the test needs. A quarter done shows as 250, so the bar counts in thousandths.
    server->respond("/Oxbeam.dmg", held(QByteArray(4000, 'x'), 1000));
    QTest::mouseClick(banner().downloadButton(), Qt::LeftButton);
    ASSERT_TRUE(app().updater()->isDownloading());
    EXPECT_FALSE(banner().downloadButton()->isVisible());
    EXPECT_TRUE(banner().progressBar()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner().progressBar()->value() == 250; }, waitLimitMs));

    // Sends the rest, so that the download can finish and its digest be compared.
    server->releaseHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isDownloading(); }, waitLimitMs));
    // The digest did not match: nothing opened, and the banner offers the download again.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(banner().isVisible());
    EXPECT_TRUE(banner().downloadButton()->isVisible());
    EXPECT_FALSE(banner().progressBar()->isVisible());
}

TEST_F(Banner, TheMenuCheckFindsTheUpdateAndSaysSo)
{
    // The same version with build 11 against the running 10: the build number alone makes this an
    // update.
    serve("1.2.0", 11);
    app().checkForUpdatesAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, waitLimitMs));
    EXPECT_TRUE(banner().isVisible());
    EXPECT_TRUE(app().updater()->statusMessage().startsWith(QStringLiteral("Доступна версия v1.2.0 (build 11). ")));
}

TEST_F(Banner, TheLaunchCheckAnnouncesSilently)
{
    // Has to be set before app() is first used below, because the check under test belongs to the
    // launch.
    updaterSettings->setValue(MacAppUpdater::autoCheckOnLaunchKey, true);
    serve("3.0.0", 1);
    app();
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner().isVisible(); }, waitLimitMs));
    // The manifest alone was fetched: announcing an update must not begin its download.
    EXPECT_EQ(server->requestedPaths(), QStringList{"/update.json"});
}

TEST_F(Banner, WithTheLaunchCheckOffNoRequestIsMade)
{
    // A newer version is on offer, so a hidden banner means that nobody asked for it, not that
    // there was nothing to find.
    serve("3.0.0", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().hasRunLaunchTask(); }, waitLimitMs));
    EXPECT_FALSE(app().updater()->isChecking());
    EXPECT_TRUE(server->requestedPaths().isEmpty());
    // Counts connections too, so one that was opened without sending a request would also be
    // noticed.
    EXPECT_EQ(server->connectionAttempts(), 0);
    EXPECT_FALSE(banner().isVisible());
}

} // namespace
} // namespace oxbeam::testing
