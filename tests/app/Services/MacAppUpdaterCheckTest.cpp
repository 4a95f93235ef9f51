/*
 * Exercises the update check from end to end: an updater fetches a manifest from a local HTTPS
 * server, and the tests look at its status text, its announced update and the signals it emits. A
 * typical test sets the server's answer, starts a check, waits for it with finishCheck() and then
 * compares. Between them the tests cover announcements, silent checks, failures that must keep an
 * earlier announcement, address and redirect rules, stalls and the size limit. The server comes
 * from the fixture, and replacing its route between two checks changes what the same updater sees
 * next.
 */
#include "UpdaterFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <algorithm>

namespace oxbeam::testing {
namespace {

using CheckTest = UpdaterFixture;

// The common start of messages that continue with a description. Some tests compare only this
// start, because the rest comes from elsewhere and may vary.
const QString failedCheck = "Не удалось проверить обновления: ";

// The Russian note wins although an English one is there. The checking signal must fire exactly
// twice, first with true and then with false.
TEST_F(CheckTest, newerVersionIsAnnouncedWithRussianNotes)
{
    auto updater = makeUpdater();
    const QJsonObject entry = platformEntry({{"releaseNotes", QJsonObject{{"en", "Faster"}, {"ru", "Быстрее"}}}});
    serveManifest(*updater, manifestWithLinux(entry));
    QSignalSpy checking(updater.get(), &MacAppUpdater::isCheckingChanged);
    QSignalSpy announced(updater.get(), &MacAppUpdater::availableUpdateChanged);

    updater->checkForUpdates(false);
    // Read before any waiting: the state and the message change within the call itself, not when
    // the answer comes.
    EXPECT_TRUE(updater->isChecking());
    EXPECT_EQ(updater->statusMessage(), "Проверка обновлений...");
    ASSERT_TRUE(finishCheck(*updater));

    EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). Быстрее");
    ASSERT_TRUE(updater->availableUpdate().has_value());
    EXPECT_EQ(updater->availableUpdate()->version, "1.4.0");
    EXPECT_EQ(updater->availableUpdate()->buildNumber, 42);
    EXPECT_EQ(announced.size(), 1);
    ASSERT_EQ(checking.size(), 2);
    EXPECT_TRUE(checking[0][0].toBool());
    EXPECT_FALSE(checking[1][0].toBool());

    // The same entry again is no change.
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(announced.size(), 1);
}

// The notes fall back from Russian to English and then to nothing; German or Turkish alone is not
// shown. The version is printed as the manifest has it after a fixed "v", hence "vv2.0.0". That
// case is also newer despite its low build 7, so the version outranks the build, while "1.2" with
// build 11 wins by its build alone.
TEST_F(CheckTest, announcementTextFollowsTheEntry)
{
    struct Case {
        const char* name;
        QJsonObject overrides;
        QString message;
    };
    const Case cases[] = {
        {"english notes only", {{"releaseNotes", QJsonObject{{"en", "Faster"}, {"de", "Schneller"}}}},
         "Доступна версия v1.4.0 (build 42). Faster"},
        {"no notes keep the trailing blank", {}, "Доступна версия v1.4.0 (build 42). "},
        {"null notes", {{"releaseNotes", QJsonValue::Null}}, "Доступна версия v1.4.0 (build 42). "},
        {"other languages only", {{"releaseNotes", QJsonObject{{"tr", "Hızlı"}}}}, "Доступна версия v1.4.0 (build 42). "},
        {"version text shown unchanged", {{"version", "v2.0.0"}, {"buildNumber", 7}}, "Доступна версия vv2.0.0 (build 7). "},
        {"equal version, higher build", {{"version", "1.2"}, {"buildNumber", 11}}, "Доступна версия v1.2 (build 11). "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto updater = makeUpdater();
        serveManifest(*updater, manifestWithLinux(platformEntry(c.overrides)));
        updater->checkForUpdates(false);
        ASSERT_TRUE(finishCheck(*updater));
        EXPECT_EQ(updater->statusMessage(), c.message);
        EXPECT_TRUE(updater->availableUpdate().has_value());
    }
}

// A successful check that finds nothing newer withdraws the earlier offer. Failed checks, tested
// next, leave it in place.
TEST_F(CheckTest, currentVersionClearsAnEarlierAnnouncement)
{
    auto updater = makeUpdater();
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    ASSERT_TRUE(updater->availableUpdate().has_value());

    serveManifest(*updater, manifestWithLinux(platformEntry({{"version", "1.2.0"}, {"buildNumber", 10}})));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), "Установлена актуальная версия v1.2.0.");
    EXPECT_FALSE(updater->availableUpdate().has_value());
}

TEST_F(CheckTest, failedChecksKeepAnEarlierAnnouncement)
{
    // Another platform's newer installer is no update for this build.
    const QByteArray missingLinux =
        manifestWith(QJsonObject{{"macos", platformEntry({{"version", "9.0.0"}})}, {"windows", platformEntry()}});
    // Version 9.0.0 differs from the 1.4.0 announced first, so wrongly accepting any of these
    // bodies would change the announced update and be noticed.
    const QByteArray newer = manifestWithLinux(platformEntry({{"version", "9.0.0"}}));
    struct Case {
        const char* name;
        HttpResponse response;
        QString message; // exact, or the start when it ends in a description
        bool exact;
    };
    // The manifest is judged as a whole: an empty windows entry fails the check even though the
    // linux entry is complete. The build number must be a JSON number, so "43" in quotes is not
    // converted. An error status counts before the body, which is why a valid manifest sent with
    // 500 is not used.
    const Case cases[] = {
        {"404", answer(404, "gone"), "Ошибка сервера обновлений: HTTP 404", true},
        {"500 with a valid manifest body", answer(500, newer), "Ошибка сервера обновлений: HTTP 500", true},
        // A transfer that breaks off is a failed request, whatever status came first.
        {"404 cut short", cutShort(404, "gone"), failedCheck, false},
        {"500 cut short", cutShort(500, newer), failedCheck, false},
        {"200 cut short", cutShort(200, newer), failedCheck, false},
        {"no linux entry", answer(200, missingLinux), "В update.json отсутствует секция linux.", true},
        {"not JSON", answer(200, "<html>"), failedCheck, false},
        {"linux entry without downloadUrl",
         answer(200, manifestWithLinux(QJsonObject{{"version", "9.0.0"}, {"buildNumber", 1}})), failedCheck, false},
        {"another platform's entry incomplete",
         answer(200, manifestWith(QJsonObject{{"linux", platformEntry({{"version", "9.0.0"}})}, {"windows", QJsonObject{}}})),
         failedCheck, false},
        {"build number as text", answer(200, manifestWithLinux(platformEntry({{"buildNumber", "43"}}))), failedCheck, false},
    };
    // Each case runs two checks on one updater. The first announces 1.4.0; the second gets the bad
    // answer and must change the message only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto updater = makeUpdater();
        serveManifest(*updater, manifestWithLinux(platformEntry()));
        updater->checkForUpdates(false);
        ASSERT_TRUE(finishCheck(*updater));
        const auto announced = updater->availableUpdate();
        ASSERT_TRUE(announced.has_value());

        server->respond("/update.json", c.response);
        updater->checkForUpdates(false);
        ASSERT_TRUE(finishCheck(*updater));
        if (c.exact) {
            EXPECT_EQ(updater->statusMessage(), c.message);
        } else {
            EXPECT_TRUE(updater->statusMessage().startsWith(c.message)) << updater->statusMessage().toStdString();
            // The text must be longer than the prefix, so an empty description also fails the
            // test.
            EXPECT_GT(updater->statusMessage().size(), c.message.size()) << "a description follows";
        }
        EXPECT_EQ(updater->availableUpdate(), announced);
    }
}

// Silence concerns the messages alone: isChecking() still turns true during the check. A newer
// version is announced even in a silent check, which the last part verifies.
TEST_F(CheckTest, silentCheckSpeaksOnlyOfANewerVersion)
{
    struct Case {
        const char* name;
        QByteArray body;
        int status;
    };
    const Case quiet[] = {
        {"current", manifestWithLinux(platformEntry({{"version", "1.2.0"}, {"buildNumber", 10}})), 200},
        {"404", "gone", 404},
        {"undecodable", "{", 200},
        {"no linux entry", manifestWith(QJsonObject{{"macos", platformEntry({{"version", "9.0.0"}})}}), 200},
    };
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.name);
        auto updater = makeUpdater();
        // Counting the signals also catches a message that was set and then cleared, which the
        // final empty text would not show.
        QSignalSpy messages(updater.get(), &MacAppUpdater::statusMessageChanged);
        serveManifest(*updater, c.body, c.status);
        updater->checkForUpdates(true);
        EXPECT_TRUE(updater->isChecking());
        ASSERT_TRUE(finishCheck(*updater));
        EXPECT_EQ(messages.size(), 0);
        EXPECT_TRUE(updater->statusMessage().isEmpty());
        EXPECT_FALSE(updater->availableUpdate().has_value());
    }

    auto updater = makeUpdater();
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    updater->checkForUpdates(true);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). ");
    EXPECT_TRUE(updater->availableUpdate().has_value());
}

TEST_F(CheckTest, manifestAddressMustBeHttps)
{
    // These fail for different reasons: another scheme, no scheme, no text at all and a blank
    // inside the host name.
    const QString addresses[] = {
        server->url("/update.json").replace("https://", "http://"),
        "ftp://127.0.0.1/update.json",
        "127.0.0.1/update.json",
        "",
        "https://exa mple.com/update.json",
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        auto updater = makeUpdater();
        QSignalSpy checking(updater.get(), &MacAppUpdater::isCheckingChanged);
        updater->setManifestUrl(address);

        // The silent call goes first, while the status is still empty; after the loud one an empty
        // text could no longer be expected.
        updater->checkForUpdates(true);
        EXPECT_TRUE(updater->statusMessage().isEmpty());
        updater->checkForUpdates(false);
        EXPECT_EQ(updater->statusMessage(), "Некорректный URL манифеста (требуется HTTPS).");
        // The address is refused before the check begins, so the checking state never changes.
        EXPECT_EQ(checking.size(), 0);
    }
    QTest::qWait(50); // a stray request would have reached the server by now
    // Handshakes are counted and not requests, so even a connection that never got as far as a
    // path would show.
    EXPECT_EQ(server->connectionAttempts(), 0);
}

TEST_F(CheckTest, addressWithBlanksAroundWorksAndSchemeCaseIsIgnored)
{
    auto updater = makeUpdater();
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    // Replaces the address set by serveManifest(). The blanks and line breaks around it must be
    // trimmed, and the upper-case scheme must still pass as HTTPS.
    updater->setManifestUrl("  \n" + server->url("/update.json").replace("https", "HTTPS") + "\t\n");
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). ");
}

TEST_F(CheckTest, secondCheckWhileOneRunsDoesNothing)
{
    // The server never answers, so the short stall limit is what ends this check. Until then it is
    // reliably still running when the other calls come.
    auto updater = makeUpdater(stallingAfter(std::chrono::milliseconds(300)));
    server->respond("/update.json", silence());
    updater->setManifestUrl(server->url("/update.json"));
    updater->checkForUpdates(false);
    // The spies are created after the first check has started, so anything they record comes from
    // the two calls that should do nothing.
    QSignalSpy messages(updater.get(), &MacAppUpdater::statusMessageChanged);
    QSignalSpy checking(updater.get(), &MacAppUpdater::isCheckingChanged);

    updater->checkForUpdates(false);
    updater->checkForUpdates(true);
    EXPECT_EQ(messages.size(), 0);
    EXPECT_EQ(checking.size(), 0);
    EXPECT_EQ(updater->statusMessage(), "Проверка обновлений...");

    ASSERT_TRUE(finishCheck(*updater));
    // One recorded path shows that the ignored calls were not queued and sent later either.
    EXPECT_EQ(server->requestedPaths().size(), 1);
}

// The stall limit covers both waiting for the headers and waiting for the body. Each failure must
// leave the updater able to start again, so three checks run on the same object.
TEST_F(CheckTest, stalledServerEndsInFailureAndTheUpdaterIsReadyAgain)
{
    auto updater = makeUpdater(stallingAfter(std::chrono::milliseconds(300)));
    server->respond("/update.json", silence());
    updater->setManifestUrl(server->url("/update.json"));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), failedCheck + "сервер не отвечает, время ожидания истекло");

    // Headers, then a body that never comes.
    server->respond("/update.json", held(manifestWithLinux(platformEntry()), 5));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), failedCheck + "сервер не отвечает, время ожидания истекло");

    // Ready again: a new check starts (its outcome under this short limit is not the point).
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    updater->checkForUpdates(false);
    EXPECT_TRUE(updater->isChecking());
    EXPECT_EQ(updater->statusMessage(), "Проверка обновлений...");
    ASSERT_TRUE(finishCheck(*updater));
}

TEST_F(CheckTest, untrustedCertificateIsNeverAccepted)
{
    auto updater = makeUpdater(untrusting());
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_TRUE(updater->statusMessage().startsWith(failedCheck)) << updater->statusMessage().toStdString();
    EXPECT_FALSE(updater->availableUpdate().has_value());
    // The client gives up during the handshake, so no HTTP request is sent and the server records
    // no path.
    EXPECT_TRUE(server->requestedPaths().isEmpty());
}

// Two hops: /moved.json leads to /update.json within HTTPS and is followed, then the next step
// points to plain HTTP and is refused. The recorded paths prove that the check failed at the
// second redirect and not at the first.
TEST_F(CheckTest, redirectToPlainHttpIsRefused)
{
    auto updater = makeUpdater();
    const QByteArray downgrade = server->url("/plain.json").replace("https://", "http://").toUtf8();
    server->respond("/update.json", redirectTo(302, downgrade));
    // A relative Location is resolved against the address of the current request, so this hop
    // stays on HTTPS.
    server->respond("/moved.json", redirectTo(301, "/update.json"));
    updater->setManifestUrl(server->url("/moved.json"));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_TRUE(updater->statusMessage().startsWith(failedCheck)) << updater->statusMessage().toStdString();
    EXPECT_EQ(server->requestedPaths(), QStringList({"/moved.json", "/update.json"}));
}

TEST_F(CheckTest, redirectWithinHttpsIsFollowed)
{
    auto updater = makeUpdater();
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    server->respond("/old.json", redirectTo(301, "/update.json"));
    updater->setManifestUrl(server->url("/old.json"));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). ");
}

TEST_F(CheckTest, destroyingTheUpdaterMidCheckIsQuiet)
{
    auto updater = makeUpdater();
    server->respond("/update.json", silence());
    updater->setManifestUrl(server->url("/update.json"));
    updater->checkForUpdates(false);
    // Waits until the server has read the request, so the updater is destroyed with a request
    // really under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server->requestedPaths().isEmpty(); }, waitLimitMs));
    updater.reset();
    QTest::qWait(10); // lets a stray callback run, if there were one
}

} // namespace
} // namespace oxbeam::testing

namespace oxbeam::testing {
namespace {

// A valid manifest padded with an unknown key to about `size` bytes.
QByteArray paddedManifest(qsizetype size)
{
    // Built complete apart from the padding, so its compact size can be measured first.
    QJsonObject manifest{{"appId", "oxbeam"}, {"channel", "stable"},
                         {"platforms", QJsonObject{{MacAppUpdater::platformKey, platformEntry()}}}};
    const qsizetype base = QJsonDocument(manifest).toJson(QJsonDocument::Compact).size();
    // The added key costs 13 bytes besides its value: a comma, "padding" in quotes, a colon and
    // two quotes. Subtracting 14 therefore leaves the result one byte under the size, 1048575 for
    // 1 MiB. A size below the base gives no padding, and the manifest then comes out larger than
    // asked.
    manifest.insert("padding", QString(std::max<qsizetype>(0, size - base - 14), u'x'));
    return QJsonDocument(manifest).toJson(QJsonDocument::Compact);
}

// Guards both sides of the limit, with and without an announced length. A body without a length is
// counted as it arrives, while one that announces too much can be refused from its header.
TEST_F(CheckTest, manifestAnswersAreReadUpToOneMebibyte)
{
    const QByteArray justFits = paddedManifest(1024 * 1024);
    ASSERT_LE(justFits.size(), 1024 * 1024);
    ASSERT_GT(justFits.size(), 1024 * 1024 - 64);
    const QByteArray tooLarge = paddedManifest(2 * 1024 * 1024);
    const QString tooLargeText = failedCheck + "ответ сервера больше 1 МиБ, манифест не прочитан";

    struct Case {
        const char* name;
        HttpResponse response;
        bool fails;
    };
    // The two held answers would stall if the check waited for their end. One sends 1.5 MiB, which
    // passes the limit; the other sends 10 bytes, but its Content-Length already names 2097151.
    const Case cases[] = {
        {"1 MiB with its length", answer(200, justFits), false},
        {"1 MiB without a length", [&] { HttpResponse r = answer(200, justFits); r.withLength = false; return r; }(), false},
        {"2 MiB with its length", answer(200, tooLarge), true},
        // The rest is never sent: the check must not wait for it or hold it.
        {"2 MiB without a length, stopped at the limit", held(tooLarge, 3 * 512 * 1024, false), true},
        {"a length over the limit, body held back", held(tooLarge, 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new updater for each case, so an announcement from a fitting manifest cannot carry
        // over into a failing one.
        auto updater = makeUpdater();
        server->respond("/update.json", c.response);
        updater->setManifestUrl(server->url("/update.json"));
        updater->checkForUpdates(false);
        ASSERT_TRUE(finishCheck(*updater));
        if (c.fails) {
            EXPECT_EQ(updater->statusMessage(), tooLargeText);
            EXPECT_FALSE(updater->availableUpdate().has_value());
        } else {
            EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). ");
        }
    }

    // Silent, a too large answer says nothing, like any failed launch check.
    auto updater = makeUpdater();
    serveManifest(*updater, tooLarge);
    // The limit must not turn into a visible message in a silent check, and the same updater is
    // used again below.
    updater->checkForUpdates(true);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_TRUE(updater->statusMessage().isEmpty());
    // And the next check reads a normal manifest again.
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). ");
}

// The status is known before the body: an error page over the limit still names it.
TEST_F(CheckTest, errorStatusWithAnAnswerOverTheLimitIsReportedByItsNumber)
{
    const QByteArray tooLarge = paddedManifest(2 * 1024 * 1024);
    struct Case {
        const char* name;
        HttpResponse response;
        int status;
    };
    const Case cases[] = {
        {"404 with its length", answer(404, tooLarge), 404},
        {"503 without a length, stopped at the limit",
         [&] {
             // held() builds a 200 answer, so the status is changed afterwards. The 1.5 MiB sent
             // at once are enough to pass the limit while the connection stays open.
             HttpResponse r = held(tooLarge, 3 * 512 * 1024, false);
             r.status = 503;
             return r;
         }(),
         503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto updater = makeUpdater();
        server->respond("/update.json", c.response);
        updater->setManifestUrl(server->url("/update.json"));
        updater->checkForUpdates(false);
        ASSERT_TRUE(finishCheck(*updater));
        // The number must win over the text about the 1 MiB limit, although both conditions hold.
        EXPECT_EQ(updater->statusMessage(), "Ошибка сервера обновлений: HTTP " + QString::number(c.status));
        EXPECT_FALSE(updater->isChecking());
    }
}

TEST_F(CheckTest, redirectWithABodyIsFollowedToTheManifestAlone)
{
    auto updater = makeUpdater();
    serveManifest(*updater, manifestWithLinux(platformEntry()));
    HttpResponse moved = redirectTo(301, "/update.json");
    // If these bytes were kept in front of the manifest that follows, the joined text would not be
    // valid JSON and the check would fail.
    moved.body = "<html><body>Moved Permanently</body></html>";
    server->respond("/old.json", moved);
    updater->setManifestUrl(server->url("/old.json"));
    updater->checkForUpdates(false);
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_EQ(updater->statusMessage(), "Доступна версия v1.4.0 (build 42). ");
}

} // namespace
} // namespace oxbeam::testing
