/*
 * Runs MacAppUpdater's installer download against the local HTTPS server and judges it by status
 * text, progress, the paths handed to the opener and what is left in the installer folder. A
 * typical case registers a response, calls announce() so that a real check makes an update
 * available, then starts the download and waits with finishDownload(), because the work runs on
 * the event loop. Responses that the server holds back freeze a transfer halfway, so the state in
 * between can be examined. The `opened` list belongs to the fixture and outlives an updater, so a
 * test that starts several downloads clears it where its content matters.
 */
#include "UpdaterFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <sys/stat.h>

namespace oxbeam::testing {
namespace {

const QString verified = "Проверка SHA-256 пройдена. Открытие установщика...";
const QString checksumFailed = "Ошибка контрольной суммы SHA-256! Файл удалён.";
// Only the start of a message: a description follows the colon, so the tests use startsWith() or
// append the reason they expect.
const QString downloadFailed = "Ошибка загрузки обновления: ";

// Builds a repeatable pattern, so a digest taken from a second call with the same size also fits
// `body`. The i / 7 term breaks the 256-byte period that the product alone would have: byte 0 is
// 0, but byte 256 is 36. A lost or shifted block therefore shows up in comparisons.
QByteArray installerBytes(int size = 128 * 1024)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

// Gives 64 lower-case hex digits; the digest test varies the case and the blanks around them.
QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class DownloadTest : public UpdaterFixture {
protected:
    // Announces 1.4.0 whose installer is served at `path` (an address on the local server).
    void announce(MacAppUpdater& updater, const QString& path, const QJsonObject& overrides = {})
    {
        // The digest of `body` is the default, so a test that serves `body` passes verification
        // unless it overrides sha256.
        QJsonObject entry = platformEntry({{"downloadUrl", server->url(path)}, {"sha256", digestOf(body)}});
        // insert() replaces an existing key, so an override wins over the default. A JSON null is
        // stored as null and does not remove the key.
        for (auto it = overrides.begin(); it != overrides.end(); ++it) entry.insert(it.key(), it.value());
        serveManifest(updater, manifestWithLinux(entry));
        updater.checkForUpdates(true);
        // ASSERT macros need a function that returns void and leave only that function, so a
        // failure here is recorded while the calling test goes on.
        ASSERT_TRUE(finishCheck(updater));
        ASSERT_TRUE(updater.availableUpdate().has_value());
    }

    QStringList storedFiles() const
    {
        // Hidden entries are included because partial files have names that start with a dot, and
        // System adds links whose target is gone. Folders count too, and a missing installer
        // folder gives an empty list.
        return QDir(installerFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QByteArray body = installerBytes();
};

TEST_F(DownloadTest, verifiedInstallerIsStoredPrivatelyAndOpened)
{
    auto updater = makeUpdater();
    // The server sends 65,536 of 131,072 bytes and then waits. The fraction is exactly 0.5, which
    // a double holds without rounding, so the comparison with == below can succeed.
    server->respond("/downloads/Oxbeam-1.4.0.dmg", held(body, body.size() / 2));
    announce(*updater, "/downloads/Oxbeam-1.4.0.dmg");
    // Attached after announce(), so the spies record the download alone and not the check before
    // it.
    QSignalSpy progress(updater.get(), &MacAppUpdater::downloadProgressChanged);
    QSignalSpy downloading(updater.get(), &MacAppUpdater::isDownloadingChanged);

    updater->downloadAndLaunchInstaller();
    EXPECT_TRUE(updater->isDownloading());
    EXPECT_EQ(updater->statusMessage(), "Загрузка установщика v1.4.0...");
    // Half the bytes are all the server gives until released.
    ASSERT_TRUE(QTest::qWaitFor([&] { return updater->downloadProgress() == 0.5; }, waitLimitMs));
    // With half the body missing the digest cannot be known yet, so nothing may have been handed
    // to the opener.
    EXPECT_TRUE(opened.isEmpty());
    server->releaseHeld();
    ASSERT_TRUE(finishDownload(*updater));

    const QString stored = installerFolder() + "/Oxbeam-1.4.0.dmg";
    EXPECT_EQ(updater->statusMessage(), verified);
    EXPECT_EQ(opened, QStringList{stored});
    EXPECT_EQ(updater->downloadProgress(), 1.0);
    EXPECT_EQ(storedFiles(), QStringList{"Oxbeam-1.4.0.dmg"}) << "no partial file is left behind";
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), body);
    struct stat info {};
    // lstat() describes the entry itself and does not follow a link, so this also proves nothing
    // else stands in for the folder. The mask drops the file type bits; 0700 leaves access to the
    // owner alone.
    ASSERT_EQ(::lstat(QFile::encodeName(installerFolder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    double last = 0;
    // Repeated values are allowed, but the fraction may never fall or pass 1.0.
    for (const auto& arguments : progress) {
        const double fraction = arguments[0].toDouble();
        EXPECT_GE(fraction, last);
        EXPECT_LE(fraction, 1.0);
        last = fraction;
    }
    // One change to true at the start and one back to false at the end, with no flicker between
    // them.
    ASSERT_EQ(downloading.size(), 2);
    EXPECT_FALSE(downloading[1][0].toBool());
    EXPECT_TRUE(updater->availableUpdate().has_value()) << "the banner keeps offering it";
}

// Case and surrounding blanks in the announced digest do not matter. A blank, empty or null digest
// fails exactly as a wrong one does: the check is never skipped for want of a value.
TEST_F(DownloadTest, digestDecidesWhetherTheFileIsOpened)
{
    struct Case {
        const char* name;
        // A JSON value rather than a string, so that null can be a case as well.
        QJsonValue sha256;
        bool passes;
    };
    const QString right = digestOf(installerBytes());
    const Case cases[] = {
        {"upper-case digest", right.toUpper(), true},
        {"digest with blanks around", "  " + right + "\n", true},
        {"wrong digest", digestOf("something else"), false},
        {"blank digest", " \n\t", false},
        {"empty digest", "", false},
        {"no digest", QJsonValue::Null, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        auto updater = makeUpdater();
        server->respond("/Oxbeam.dmg", answer(200, body));
        announce(*updater, "/Oxbeam.dmg", {{"sha256", c.sha256}});
        updater->downloadAndLaunchInstaller();
        ASSERT_TRUE(finishDownload(*updater));
        if (c.passes) {
            EXPECT_EQ(updater->statusMessage(), verified);
            EXPECT_EQ(opened.size(), 1);
            EXPECT_EQ(storedFiles(), QStringList{"Oxbeam.dmg"});
            // The folder is shared by all rounds, and the failing cases expect it to be empty.
            QFile::remove(installerFolder() + "/Oxbeam.dmg");
        } else {
            EXPECT_EQ(updater->statusMessage(), checksumFailed);
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_TRUE(storedFiles().isEmpty());
            EXPECT_EQ(updater->downloadProgress(), 1.0) << "all bytes arrived; only the check failed";
        }
    }
}

TEST_F(DownloadTest, withoutALengthProgressJumpsToOneOnlyWhenVerified)
{
    auto updater = makeUpdater();
    // The last argument leaves out the length. Without a total there is nothing to divide the
    // received bytes by.
    server->respond("/Oxbeam.dmg", held(body, body.size() / 2, false));
    announce(*updater, "/Oxbeam.dmg");
    QSignalSpy progress(updater.get(), &MacAppUpdater::downloadProgressChanged);
    updater->downloadAndLaunchInstaller();
    // Whatever part has arrived so far, no fraction may be reported for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requestedPaths().contains("/Oxbeam.dmg"); }, waitLimitMs));
    server->releaseHeld();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), verified);
    // A single signal in the whole run: none for the first half, and 1.0 at the end.
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress[0][0].toDouble(), 1.0);
}

// A 404 whose body arrives whole counts as a finished transfer, so it is the digest that rejects
// it. A body that ends early is reported as a failed download instead, whatever the status code.
// Neither leaves a file or opens one.
TEST_F(DownloadTest, errorPageIsStoredThenFailsVerificationButACutTransferFails)
{
    HttpResponse pageWithoutLength = answer(404, "<html>not here</html>");
    // The same page without its length, to show that the outcome does not depend on the length
    // being announced.
    pageWithoutLength.withLength = false;
    struct Case {
        const char* name;
        HttpResponse response;
        QString message; // exact, or the start when it ends in a description
        bool exact;
    };
    const Case cases[] = {
        {"error page", answer(404, "<html>not here</html>"), checksumFailed, true},
        {"error page without a length", pageWithoutLength, checksumFailed, true},
        {"error page cut short", cutShort(404, "<html>not"), downloadFailed, false},
        {"installer cut short", cutShort(200, body.left(1000)), downloadFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto updater = makeUpdater();
        server->respond("/Oxbeam.dmg", c.response);
        announce(*updater, "/Oxbeam.dmg");
        updater->downloadAndLaunchInstaller();
        ASSERT_TRUE(finishDownload(*updater));
        if (c.exact) {
            EXPECT_EQ(updater->statusMessage(), c.message);
        } else {
            EXPECT_TRUE(updater->statusMessage().startsWith(c.message)) << updater->statusMessage().toStdString();
            EXPECT_GT(updater->statusMessage().size(), c.message.size()) << "a description follows";
        }
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(storedFiles().isEmpty());
    }
}

TEST_F(DownloadTest, hostileFileNamesFallBackToTheVersionName)
{
    // Once percent-decoded, the last path segments hold separators, the name "..", a leading dot,
    // a backslash, a NUL, a line break or a right-to-left override; "/" gives no name at all. None
    // of them may become a file name.
    const char* paths[] = {
        "/dl/..%2F..%2Fevil.dmg", "/dl/%2E%2E", "/dl/.hidden.dmg", "/dl/a%5Cb.dmg",
        "/dl/a%00b.dmg", "/dl/line%0Abreak.dmg", "/dl/%E2%80%AEgmd.exe", "/",
    };
    // Answers whatever request path these addresses turn into. announce() then registers the
    // manifest under its own path.
    server->respondToAll(answer(200, body));
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        opened.clear();
        auto updater = makeUpdater();
        announce(*updater, path);
        updater->downloadAndLaunchInstaller();
        ASSERT_TRUE(finishDownload(*updater));
        EXPECT_EQ(updater->statusMessage(), verified);
        // The fallback is "Oxbeam-" plus the announced version, without an extension.
        EXPECT_EQ(opened, QStringList{installerFolder() + "/Oxbeam-1.4.0"});
        EXPECT_EQ(storedFiles(), QStringList{"Oxbeam-1.4.0"});
        QFile::remove(installerFolder() + "/Oxbeam-1.4.0");
    }
    // The two expected entries are the fixture's settings file and the temporary folder given to
    // the updater.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"settings.ini", "tmp"}))
        << "nothing was written outside the installer folder";
}

TEST_F(DownloadTest, hostileVersionInTheFallbackNameIsCleaned)
{
    auto updater = makeUpdater();
    server->respondToAll(answer(200, body));
    // The path "/" yields no file name, so the version is used. Each slash in it becomes an
    // underscore while the dots stay: "9.0/../../x" ends up as "9.0_.._.._x", a single path
    // component.
    announce(*updater, "/", {{"version", "9.0/../../x"}});
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), verified);
    EXPECT_EQ(storedFiles(), QStringList{"Oxbeam-9.0_.._.._x"});
}

TEST_F(DownloadTest, newDownloadReplacesTheStoredFileButNeverAFolder)
{
    auto updater = makeUpdater();
    server->respond("/Oxbeam.dmg", answer(200, body));
    announce(*updater, "/Oxbeam.dmg");
    // The updater has not downloaded yet, so the test creates the folder itself to plant the old
    // file.
    ASSERT_TRUE(QDir().mkpath(installerFolder()));
    {
        // The inner scope closes the file, which flushes the old content to disk before the
        // download replaces it.
        QFile old(installerFolder() + "/Oxbeam.dmg");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old installer");
    }
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), verified);
    QFile replaced(installerFolder() + "/Oxbeam.dmg");
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), body);
    replaced.close();

    ASSERT_TRUE(QFile::remove(installerFolder() + "/Oxbeam.dmg"));
    // Now a folder has the name the installer needs. The download must fail rather than remove it.
    ASSERT_TRUE(QDir(installerFolder()).mkdir("Oxbeam.dmg"));
    opened.clear();
    // No second announce() is needed, since a successful download keeps the update available.
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_TRUE(updater->statusMessage().startsWith(downloadFailed)) << updater->statusMessage().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QFileInfo(installerFolder() + "/Oxbeam.dmg").isDir());
    EXPECT_EQ(storedFiles(), QStringList{"Oxbeam.dmg"}) << "the partial file is gone";
}

TEST_F(DownloadTest, linkInPlaceOfTheInstallerFolderIsRefused)
{
    auto updater = makeUpdater();
    server->respond("/Oxbeam.dmg", answer(200, body));
    announce(*updater, "/Oxbeam.dmg");
    const QString elsewhere = folder.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The parent must exist before the link can be made, while the installer folder itself must
    // not, as link() does not overwrite.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("tmp")));
    ASSERT_TRUE(QFile::link(elsewhere, installerFolder()));

    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_TRUE(updater->statusMessage().startsWith(downloadFailed)) << updater->statusMessage().toStdString();
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // filter() matches substrings, so the manifest request made by announce() does not count here.
    EXPECT_TRUE(server->requestedPaths().filter("Oxbeam.dmg").isEmpty()) << "nothing was fetched";
}

TEST_F(DownloadTest, stalledDownloadFailsAndLeavesNothing)
{
    auto updater = makeUpdater(stallingAfter(std::chrono::milliseconds(1500)));  // room for the announcing check
    // The body is never released, so only the updater's own stall limit can end this download.
    server->respond("/Oxbeam.dmg", held(body, 1000));
    announce(*updater, "/Oxbeam.dmg");
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), downloadFailed + "сервер не отвечает, время ожидания истекло");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(storedFiles().isEmpty());

    // Ready for the next try (its outcome under this short limit is not the point).
    server->respond("/Oxbeam.dmg", answer(200, body));
    updater->downloadAndLaunchInstaller();
    EXPECT_TRUE(updater->isDownloading());
    EXPECT_EQ(updater->statusMessage(), "Загрузка установщика v1.4.0...");
    // A new attempt starts from zero, not from the fraction that the stalled one had reached.
    EXPECT_EQ(updater->downloadProgress(), 0.0);
    ASSERT_TRUE(finishDownload(*updater));
}

TEST_F(DownloadTest, connectionFailureIsReported)
{
    auto updater = makeUpdater();
    // The address is well-formed HTTPS, so it passes the address check and the failure comes from
    // connecting: nothing is expected to listen on port 1.
    announce(*updater, "/Oxbeam.dmg", {{"downloadUrl", "https://127.0.0.1:1/Oxbeam.dmg"}});
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_TRUE(updater->statusMessage().startsWith(downloadFailed)) << updater->statusMessage().toStdString();
    EXPECT_GT(updater->statusMessage().size(), downloadFailed.size());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(storedFiles().isEmpty());
}

TEST_F(DownloadTest, downloadAddressMustBeHttpsAsGiven)
{
    // A plain HTTP address, a leading blank, a local file and an empty text. Unlike the digest,
    // the address is not trimmed first.
    const QString addresses[] = {
        server->url("/Oxbeam.dmg").replace("https://", "http://"),
        " " + server->url("/Oxbeam.dmg"),
        "file:///etc/passwd",
        "",
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        auto updater = makeUpdater();
        announce(*updater, "/Oxbeam.dmg", {{"downloadUrl", address}});
        QSignalSpy downloading(updater.get(), &MacAppUpdater::isDownloadingChanged);
        updater->downloadAndLaunchInstaller();
        EXPECT_EQ(updater->statusMessage(), "Некорректный HTTPS-адрес загрузчика.");
        // The refusal comes before the download state is entered, so there is not even a brief
        // change to true.
        EXPECT_EQ(downloading.size(), 0);
    }
    EXPECT_TRUE(server->requestedPaths().filter("Oxbeam.dmg").isEmpty());
}

TEST_F(DownloadTest, nothingAnnouncedOrAlreadyDownloadingDoesNothing)
{
    auto updater = makeUpdater();
    QSignalSpy messages(updater.get(), &MacAppUpdater::statusMessageChanged);
    updater->downloadAndLaunchInstaller();
    EXPECT_EQ(messages.size(), 0);
    EXPECT_FALSE(updater->isDownloading());

    // Ten bytes and then a pause keep the first download running while the second call and the
    // check are made.
    server->respond("/Oxbeam.dmg", held(body, 10));
    announce(*updater, "/Oxbeam.dmg");
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(updater->isDownloading());
    // Counted after the first call, which sets a status message of its own; the ignored call must
    // add none.
    const qsizetype before = messages.size();
    updater->downloadAndLaunchInstaller();
    EXPECT_EQ(messages.size(), before);

    // A check may run beside the download.
    updater->checkForUpdates(false);
    EXPECT_TRUE(updater->isChecking());
    ASSERT_TRUE(finishCheck(*updater));
    EXPECT_TRUE(updater->isDownloading());

    server->releaseHeld();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), verified);
    // One request in total proves that the second call did not fetch the file again.
    EXPECT_EQ(server->requestedPaths().filter("Oxbeam.dmg").size(), 1);
}

TEST_F(DownloadTest, destroyingTheUpdaterMidDownloadLeavesNoPartialFile)
{
    auto updater = makeUpdater();
    server->respond("/Oxbeam.dmg", held(body, 1000));
    announce(*updater, "/Oxbeam.dmg");
    updater->downloadAndLaunchInstaller();
    // Progress above zero means bytes have arrived, so there is a partial file for the destructor
    // to clean up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return updater->downloadProgress() > 0; }, waitLimitMs));
    ASSERT_EQ(storedFiles().size(), 1) << "the partial file";
    updater.reset();
    // qWait() runs the event loop, which gives deferred deletions and queued calls their turn
    // before the folder is examined.
    QTest::qWait(10);
    EXPECT_TRUE(storedFiles().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DownloadTest, redirectsStayOnHttpsAndTheNameComesFromTheAnnouncedAddress)
{
    auto updater = makeUpdater();
    // The redirect target has a fuller name than the announced address, yet the stored file is
    // called "latest".
    server->respond("/latest", redirectTo(302, "/files/Oxbeam-1.4.0-build42.dmg"));
    server->respond("/files/Oxbeam-1.4.0-build42.dmg", answer(200, body));
    announce(*updater, "/latest");
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), verified);
    EXPECT_EQ(storedFiles(), QStringList{"latest"});

    const QByteArray downgrade = server->url("/Oxbeam.dmg").replace("https://", "http://").toUtf8();
    server->respond("/plain", redirectTo(302, downgrade));
    opened.clear();
    // The same updater checks again, so the new address takes the place of the first one.
    announce(*updater, "/plain");
    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_TRUE(updater->statusMessage().startsWith(downloadFailed)) << updater->statusMessage().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    // Only the file from the first half remains; the refused redirect added nothing.
    EXPECT_EQ(storedFiles(), QStringList{"latest"});
}

TEST_F(DownloadTest, partFileOfAnInterruptedDownloadIsRemovedAtTheNextDownload)
{
    auto updater = makeUpdater();
    server->respond("/Oxbeam.dmg", answer(200, body));
    announce(*updater, "/Oxbeam.dmg");
    // What a download cut off by a crash leaves behind, beside things that are not ours to remove.
    ASSERT_TRUE(QDir().mkpath(installerFolder()));
    {
        // A regular file with the ".part-" prefix is the only one of the three planted entries
        // that may go.
        QFile stale(installerFolder() + "/.part-3fa9c2");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(64 * 1024, 'p'));
    }
    const QString elsewhere = folder.filePath("elsewhere.txt");
    {
        QFile target(elsewhere);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("keep");
    }
    // The link and the folder below share the prefix, so matching by name alone would remove them
    // too.
    ASSERT_TRUE(QFile::link(elsewhere, installerFolder() + "/.part-link"));
    ASSERT_TRUE(QDir(installerFolder()).mkdir(".part-folder"));

    updater->downloadAndLaunchInstaller();
    ASSERT_TRUE(finishDownload(*updater));
    EXPECT_EQ(updater->statusMessage(), verified);
    // entryList() sorts by name, so the expected order is fixed. The stale file is absent and the
    // new installer is present.
    EXPECT_EQ(storedFiles(), QStringList({".part-folder", ".part-link", "Oxbeam.dmg"}));
    EXPECT_TRUE(QFileInfo::exists(elsewhere)) << "a link's target is never touched";
}

} // namespace
} // namespace oxbeam::testing
