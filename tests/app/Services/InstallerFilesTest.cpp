/*
 * Tests for the steps around an update download: turning byte counts into progress, choosing the
 * installer's file name, preparing a private folder for it and hashing the finished file. The name
 * tests are tables of input and expected result. The folder tests share a fixture with a fresh
 * temporary directory and check real permissions, links and owners on disk, so they rely on POSIX
 * calls. Two of them change TMPDIR for the whole process and put it back before they check
 * anything.
 */
#include "Services/DownloadProgressDelegate.h"
#include "Services/InstallerFileName.h"
#include "Services/InstallerFolder.h"
#include "Services/MacAppUpdater.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace oxbeam {
namespace {

// Uses lstat, so a symbolic link reports its own mode and not its target's. A path that cannot be
// read gives 0, which equals none of the modes expected below. The mask keeps the setuid, setgid
// and sticky bits, so a stray one also breaks a comparison with 0700.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// A fraction is held within 0 to 1: 150 of 100 gives 1.0 and -5 of 100 gives 0.0. A total of 0 or
// -1 gives no call at all, which differs from 0 of 100, where 0.0 is reported.
TEST(DownloadProgressDelegate, reportsClampedFractionsOnlyWithAKnownTotal)
{
    struct Case {
        std::int64_t written;
        std::int64_t expected;
        std::optional<double> reported;
    };
    const Case cases[] = {
        {50, 100, 0.5}, {0, 100, 0.0}, {100, 100, 1.0}, {150, 100, 1.0}, {-5, 100, 0.0},
        {10, 0, std::nullopt}, {10, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.written) + "/" + std::to_string(c.expected));
        std::vector<double> seen;
        DownloadProgressDelegate delegate;
        delegate.onProgress = [&](double fraction) { seen.push_back(fraction); };
        delegate.didWriteData(c.written, c.expected);
        if (c.reported) {
            // Comparing the whole vector also proves that one write leads to exactly one call.
            // Exact equality works because 0.5, 0.0 and 1.0 have exact double values.
            EXPECT_EQ(seen, std::vector<double>{*c.reported});
        } else {
            EXPECT_TRUE(seen.empty());
        }
    }
    DownloadProgressDelegate unset;
    unset.didWriteData(1, 2); // no receiver: nothing happens
}

TEST(InstallerFileName, usesOnlyAPlainLastPathComponent)
{
    struct Case {
        const char* url;
        QString name;
    };
    const QString fallback = "Oxbeam-1.4.0";
    // The name is judged after percent-decoding: "a%2Fb.dmg" becomes "a/b.dmg", holds a separator
    // and is dropped for the fallback, while "My%20App.dmg" merely gains a blank. The query and
    // fragment play no part, and a trailing slash is skipped, so "/dl/" gives "dl".
    const Case cases[] = {
        {"https://h.test/dl/Oxbeam-1.4.0-arm.dmg", "Oxbeam-1.4.0-arm.dmg"},
        {"https://h.test/dl/My%20App.dmg", "My App.dmg"},
        {"https://h.test/dl/x.dmg?name=../../evil#frag", "x.dmg"},
        {"https://h.test/dl/", "dl"},
        {"https://h.test/", fallback},
        {"https://h.test", fallback},
        {"https://h.test/dl/..%2F..%2Fevil.dmg", fallback},
        {"https://h.test/dl/a%2Fb.dmg", fallback},
        {"https://h.test/dl/%2E%2E", fallback},
        {"https://h.test/dl/..", fallback},
        {"https://h.test/dl/.", fallback},
        {"https://h.test/dl/.hidden.dmg", fallback},
        {"https://h.test/dl/a%5Cb.dmg", fallback},
        {"https://h.test/dl/a%00b.dmg", fallback},
        {"https://h.test/dl/a%0Ab.dmg", fallback},
        {"https://h.test/dl/a%7Fb.dmg", fallback},
        {"https://h.test/dl/%E2%80%AEgmd.exe", fallback}, // right-to-left override
        {"https://h.test/dl/a%E2%80%A8b", fallback},       // line separator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(installerFileName(QUrl(QString::fromUtf8(c.url)), "1.4.0"), c.name);
    }
    // The limit is 255: 300 letters plus ".dmg" make 304 and fall back, while 251 plus 4 make
    // exactly 255 and are kept.
    const QString longName = QString(300, u'a') + ".dmg";
    EXPECT_EQ(installerFileName(QUrl("https://h.test/" + longName), "1.4.0"), fallback);
    EXPECT_EQ(installerFileName(QUrl("https://h.test/" + QString(251, u'a') + ".dmg"), "1.4.0"),
              QString(251, u'a') + ".dmg");
}

// The version goes into the fallback name, so it is cleaned as well: each slash, backslash or line
// break becomes an underscore. The dots of "../../x" may stay, since after "Oxbeam-" they neither
// lead the name nor form a path step.
TEST(InstallerFileName, fallbackNameIsMadePlainToo)
{
    const QUrl noName("https://h.test/");
    EXPECT_EQ(installerFileName(noName, "../../x\n"), "Oxbeam-.._.._x_");
    EXPECT_EQ(installerFileName(noName, "1\\2"), "Oxbeam-1_2");
    EXPECT_EQ(installerFileName(noName, ""), "Oxbeam-");
    const QString longVersion = installerFileName(noName, QString(400, u'9'));
    EXPECT_TRUE(isPlainFileName(longVersion));
    EXPECT_TRUE(longVersion.startsWith("Oxbeam-9") && longVersion.endsWith("9"));
    EXPECT_LE(longVersion.toUtf8().size(), 255);
    // Each of these characters takes three bytes in UTF-8. After the 7 bytes of "Oxbeam-", 82 of
    // them reach byte 253, so a plain cut at 255 would split the next one.
    EXPECT_TRUE(isPlainFileName(installerFileName(noName, QString(200, QChar(0x4e2d))))) << "multi-byte cut";
}

// Each test gets its own directory, removed with the fixture. A failed assertion in SetUp keeps
// the test body from running.
class InstallerFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temporary.isValid()); }
    QString path(const QString& relative) const { return temporary.filePath(relative); }
    QTemporaryDir temporary;
};

// Parents that had to be created are private too, not just the last folder. The second call
// returns the same path, so callers may prepare the folder repeatedly, and the error argument may
// be left out.
TEST_F(InstallerFolderTest, isCreatedPrivateWithItsParents)
{
    QString error;
    const auto folder = prepareInstallerFolder(path("a/b"), &error);
    ASSERT_TRUE(folder.has_value()) << error.toStdString();
    EXPECT_EQ(*folder, path("a/b/OxbeamUpdates"));
    EXPECT_EQ(modeOf(*folder), 0700u);
    EXPECT_EQ(modeOf(path("a")), 0700u);
    EXPECT_EQ(prepareInstallerFolder(path("a/b")), folder) << "an existing one is fine";
}

TEST_F(InstallerFolderTest, existingOpenFolderIsNarrowed)
{
    ASSERT_TRUE(QDir().mkpath(path("OxbeamUpdates")));
    // An explicit chmod is not subject to the umask, so the folder really starts out open to
    // everyone.
    ASSERT_EQ(::chmod(QFile::encodeName(path("OxbeamUpdates")).constData(), 0777), 0);
    ASSERT_TRUE(prepareInstallerFolder(temporary.path()).has_value());
    EXPECT_EQ(modeOf(path("OxbeamUpdates")), 0700u);
}

TEST_F(InstallerFolderTest, linkOrFileInItsPlaceIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(path("target")));
    // The target gets a mode other than 0700, so following the link and narrowing the folder
    // behind it would show up below.
    ASSERT_EQ(::chmod(QFile::encodeName(path("target")).constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkpath(path("link")));
    ASSERT_TRUE(QFile::link(path("target"), path("link/OxbeamUpdates")));
    QString error;
    EXPECT_FALSE(prepareInstallerFolder(path("link"), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(modeOf(path("target")), 0755u) << "the link's target is left alone";

    ASSERT_TRUE(QDir().mkpath(path("file")));
    QFile file(path("file/OxbeamUpdates"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(prepareInstallerFolder(path("file")).has_value());
}

TEST_F(InstallerFolderTest, folderOfAnotherUserIsRefused)
{
    // Handing a folder to another owner takes root, so the test is skipped for ordinary users.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand a folder to another user";
    ASSERT_TRUE(QDir().mkpath(path("OxbeamUpdates")));
    ASSERT_EQ(::chown(QFile::encodeName(path("OxbeamUpdates")).constData(), 65534, 65534), 0);
    QString error;
    EXPECT_FALSE(prepareInstallerFolder(temporary.path(), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(InstallerFolderTest, userTemporaryFolderIsPerUserUnderTmpdir)
{
    const QByteArray saved = qgetenv("TMPDIR");
    // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
    // decides whether to restore or to unset.
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto folder = userTemporaryFolder();
    // Restored before the assertions, because a failing ASSERT returns at once and would leave
    // TMPDIR changed for later tests.
    if (hadTmpdir) {
        qputenv("TMPDIR", saved);
    } else {
        qunsetenv("TMPDIR");
    }
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, path("oxbeam-" + QString::number(::getuid())));
    EXPECT_EQ(modeOf(*folder), 0700u);
}

// A TMPDIR that is not valid UTF-8 cannot be named as text without altering it: the
// updater then uses /tmp rather than make a folder under the altered name.
TEST_F(InstallerFolderTest, aTmpdirThatIsNotUtf8IsNotUsedUnderAnAlteredName)
{
    // In UTF-8 the byte E9 must be followed by continuation bytes, and "m" is not one. The path is
    // kept as raw bytes and created with mkdir, since passing it through a QString would alter it.
    const QByteArray odd = QFile::encodeName(temporary.path()) + "/t\xE9mp";
    ASSERT_EQ(::mkdir(odd.constData(), 0700), 0);
    const QByteArray saved = qgetenv("TMPDIR");
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", odd);
    const auto folder = userTemporaryFolder();
    if (hadTmpdir) {
        qputenv("TMPDIR", saved);
    } else {
        qunsetenv("TMPDIR");
    }
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, QStringLiteral("/tmp/oxbeam-") + QString::number(::getuid()));
    // Only the odd folder itself is there: nothing was made beside it.
    std::size_t entries = 0;
    // Counting needs no conversion of the names to text. A folder made under an altered name would
    // raise the count to 2.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(temporary.path()).toStdString())) ++entries;
    EXPECT_EQ(entries, 1u);
    ::rmdir(odd.constData());
}

TEST(Sha256Hex, digestsWholeFilesInLowerCaseHex)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    struct Case {
        QByteArray content;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {QByteArray(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digest);
        QFile file(temporary.filePath("f"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        // The result is an optional, so a failed read also counts as unequal to the expected
        // digest.
        EXPECT_EQ(MacAppUpdater::sha256Hex(file.fileName()), QString::fromLatin1(c.digest));
    }
    QString error;
    EXPECT_FALSE(MacAppUpdater::sha256Hex(temporary.filePath("missing"), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(MacAppUpdater::sha256Hex(temporary.path()).has_value()) << "a folder is no file";
}

} // namespace
} // namespace oxbeam
