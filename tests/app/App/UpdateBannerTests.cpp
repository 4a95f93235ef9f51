#include "ShellFixture.h"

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
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(testCertificate().isValid()) << testCertificate().error.toStdString();
        server = std::make_unique<LocalHttpsServer>(testCertificate());
        ASSERT_TRUE(server->isListening());
        updaterSettings->setValue(MacAppUpdater::manifestUrlKey, server->url("/update.json"));
    }

    KorvaneMacAppOptions options() override
    {
        KorvaneMacAppOptions result = ShellFixture::options();
        result.updater.sslConfiguration = trustingTestCertificate();
        result.updater.bundle = BundleVersionInfo{QStringLiteral("1.2.0"), QStringLiteral("10")};
        return result;
    }

    void serve(const QString& version, int build)
    {
        const QJsonObject entry{{"version", version}, {"buildNumber", build},
                                {"downloadUrl", server->url("/Oxbeam.dmg")}, {"sha256", QString(64, u'0')}};
        server->respond("/update.json", answer(200, manifestWithLinux(platformEntry(entry))));
    }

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
    auto* area = content().findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(banner().geometry().top(), 0);
    EXPECT_EQ(area->geometry().top(), banner().geometry().bottom() + 1);
    EXPECT_EQ(banner().width(), content().width());
    const QImage picture = banner().grab().toImage();
    QApplication::processEvents();
    app().window()->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/app-window-banner.png"));
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 2)), AppPalette::dark().elevatedCard);
    EXPECT_EQ(banner().layout()->contentsMargins(), QMargins(16, 10, 16, 10));
    EXPECT_EQ(banner().progressBar()->width(), 140);
}

TEST_F(Banner, WhileDownloadingShowsProgressInsteadOfTheButton)
{
    serve("2.0.0", 1);
    ASSERT_TRUE(check());
    server->respond("/Oxbeam.dmg", held(QByteArray(4000, 'x'), 1000));
    QTest::mouseClick(banner().downloadButton(), Qt::LeftButton);
    ASSERT_TRUE(app().updater()->isDownloading());
    EXPECT_FALSE(banner().downloadButton()->isVisible());
    EXPECT_TRUE(banner().progressBar()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner().progressBar()->value() == 250; }, waitLimitMs));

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
    serve("1.2.0", 11);
    app().checkForUpdatesAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().updater()->isChecking(); }, waitLimitMs));
    EXPECT_TRUE(banner().isVisible());
    EXPECT_TRUE(app().updater()->statusMessage().startsWith(QStringLiteral("Доступна версия v1.2.0 (build 11). ")));
}

TEST_F(Banner, TheLaunchCheckAnnouncesSilently)
{
    updaterSettings->setValue(MacAppUpdater::autoCheckOnLaunchKey, true);
    serve("3.0.0", 1);
    app();
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner().isVisible(); }, waitLimitMs));
    EXPECT_EQ(server->requestedPaths(), QStringList{"/update.json"});
}

TEST_F(Banner, WithTheLaunchCheckOffNoRequestIsMade)
{
    serve("3.0.0", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().hasRunLaunchTask(); }, waitLimitMs));
    EXPECT_FALSE(app().updater()->isChecking());
    EXPECT_TRUE(server->requestedPaths().isEmpty());
    EXPECT_EQ(server->connectionAttempts(), 0);
    EXPECT_FALSE(banner().isVisible());
}

} // namespace
} // namespace oxbeam::testing
