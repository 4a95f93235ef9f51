/*
 * Tests the update card against the local HTTPS server, from editing its settings to opening a
 * downloaded installer. The server can hold a response part way, which freezes a check or download
 * long enough to look at the buttons, status text and progress bar. Releasing it lets the updater
 * finish, after which the card must offer its actions again. Failed checks must show the updater's
 * own message and offer no download.
 */
#include "SettingsFixture.h"

#include <QCryptographicHash>
#include <QSignalSpy>

namespace oxbeam::testing {
namespace {

using UpdateCard = SettingsFixture;

TEST_F(UpdateCard, ShowsTheVersionAndStoresItsTwoSettingsOnEveryEdit)
{
    EXPECT_EQ(view().versionLabel()->text(), "Текущая версия: v1.2.0 (Build 10)");
    EXPECT_EQ(view().manifestField()->text(), server->url("/update.json"));
    EXPECT_EQ(view().manifestField()->placeholderText(), MacAppUpdater::defaultManifestUrl());
    EXPECT_FALSE(view().downloadButton()->isVisible()) << "nothing announced yet";
    EXPECT_FALSE(view().progressBar()->isVisible());
    EXPECT_FALSE(view().updateStatusLabel()->isVisible());

    view().manifestField()->clear();
    QTest::keyClicks(view().manifestField(), "https://h");
    EXPECT_EQ(updater->manifestUrl(), "https://h");
    EXPECT_EQ(settings->value(MacAppUpdater::manifestUrlKey).toString(), "https://h");
    QTest::keyClick(view().manifestField(), Qt::Key_Backspace);
    EXPECT_EQ(settings->value(MacAppUpdater::manifestUrlKey).toString(), "https://");

    ASSERT_FALSE(view().autoCheckToggle()->isChecked());
    click(view().autoCheckToggle());
    EXPECT_TRUE(updater->autoCheckOnLaunch());
    EXPECT_TRUE(settings->value(MacAppUpdater::autoCheckOnLaunchKey).toBool());

    // Changed elsewhere, the card follows without writing back.
    updater->setManifestUrl("https://other.test/u.json");
    EXPECT_EQ(view().manifestField()->text(), "https://other.test/u.json");
    EXPECT_EQ(savesWritten(), 0) << "the update settings are not in the data file";
}

TEST_F(UpdateCard, ChecksDownloadsWithProgressAndVerifiesTheDigest)
{
    QByteArray installer(64 * 1024, '\0');
    // The bytes run through all 256 values before they repeat, for example i = 37 gives 259,
    // stored as 3. Unlike a block of zeros, this lets the digest notice a shifted or misplaced
    // part.
    for (int i = 0; i < installer.size(); ++i) installer[i] = static_cast<char>(i * 7);
    // toHex() gives lower case, so the digest is raised to upper case on purpose: the download
    // must pass with it in that form.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().toUpper());
    // The server sends 10 bytes and holds the rest, which keeps the check running while the card
    // is examined.
    server->respond("/update.json", held(manifestWithLinux(platformEntry({{"downloadUrl", server->url("/Oxbeam-1.4.0.deb")},
                                                                          {"sha256", digest}})),
                                         10));

    click(view().checkButton());
    EXPECT_TRUE(updater->isChecking());
    EXPECT_FALSE(view().checkButton()->isEnabled()) << "no second check while one runs";
    EXPECT_EQ(view().updateStatusLabel()->text(), "Проверка обновлений...");
    EXPECT_TRUE(view().updateStatusLabel()->isVisible());
    // The click only starts the request, so the test waits until it has reached the server before
    // releasing the response.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requestedPaths().contains("/update.json"); }, waitLimitMs));
    server->releaseHeld();
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_TRUE(view().checkButton()->isEnabled());
    EXPECT_EQ(view().updateStatusLabel()->text(), "Доступна версия v1.4.0 (build 42). ");
    ASSERT_TRUE(view().downloadButton()->isVisible());

    server->respond("/Oxbeam-1.4.0.deb", held(installer, installer.size() / 4));
    click(view().downloadButton());
    EXPECT_TRUE(updater->isDownloading());
    EXPECT_FALSE(view().downloadButton()->isEnabled());
    EXPECT_TRUE(view().progressBar()->isVisible());
    EXPECT_EQ(view().updateStatusLabel()->text(), "Загрузка установщика v1.4.0...");
    // A quarter of the file has arrived, 16384 of 65536 bytes, and the bar shows 250, so it counts
    // in thousandths.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().progressBar()->value() == 250; }, waitLimitMs));
    // A check may still run during a download.
    EXPECT_TRUE(view().checkButton()->isEnabled());

    server->releaseHeld();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(view().updateStatusLabel()->text(), "Проверка SHA-256 пройдена. Открытие установщика...");
    // Comparing the whole list shows that exactly one file was opened, under the name from the
    // download address.
    EXPECT_EQ(opened, QStringList{installerFolder() + "/Oxbeam-1.4.0.deb"});
    EXPECT_FALSE(view().progressBar()->isVisible());
    EXPECT_TRUE(view().downloadButton()->isVisible());
    EXPECT_TRUE(view().downloadButton()->isEnabled()) << "offered again";
}

TEST_F(UpdateCard, FailuresShowAsTheUpdaterSaysThem)
{
    updater->setManifestUrl("http://127.0.0.1/update.json");
    settle();
    click(view().checkButton());
    EXPECT_EQ(view().updateStatusLabel()->text(), "Некорректный URL манифеста (требуется HTTPS).");
    // An http address is refused before anything is sent, so the server has seen no request.
    EXPECT_TRUE(server->requestedPaths().isEmpty());

    // Version 9.0.0 is newer than the running 1.2.0, but it is listed only for macos and must not
    // be offered here.
    serveManifest(*updater, manifestWith(QJsonObject{{"macos", platformEntry({{"version", "9.0.0"}})}}));
    click(view().checkButton());
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(view().updateStatusLabel()->text(), "В update.json отсутствует секция linux.");
    EXPECT_FALSE(view().downloadButton()->isVisible());
}

} // namespace
} // namespace oxbeam::testing
