#include "AppInstanceLock.h"
#include "ShellFixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include "Repositories/DesktopDataStore.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace oxbeam::testing {
namespace {

class SecondCopy : public ShellFixture {};

QStringList folderListing(const QString& path)
{
    QStringList result;
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)) {
        result << info.fileName() + u' ' + QString::number(info.size()) + u' '
                      + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return result;
}

TEST_F(SecondCopy, IsToldOxbeamRunsAndTouchesNothing)
{
    app();
    ASSERT_TRUE(app().window()->isVisible());
    const QString data = app().dataFolder();
    const QStringList before = folderListing(data);

    KorvaneMacApp second(options());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(notices, QStringList{KorvaneMacApp::alreadyRunningMessage()});
    EXPECT_TRUE(KorvaneMacApp::alreadyRunningMessage().contains(QStringLiteral("already running")));
    EXPECT_EQ(second.window(), nullptr);
    EXPECT_EQ(second.updater(), nullptr);
    EXPECT_EQ(folderListing(data), before);
}

TEST_F(SecondCopy, StartsOnceTheFirstHasQuit)
{
    {
        KorvaneMacApp first(options());
        ASSERT_TRUE(first.start());
    }
    KorvaneMacApp next(options());
    EXPECT_TRUE(next.start());
    EXPECT_TRUE(notices.isEmpty());
}

std::string bytesOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString lockPathIn(const QTemporaryDir& folder)
{
    return QDir(folder.path()).filePath(AppInstanceLock::lockFileName());
}

// Whatever a lock file left behind holds, it keeps no later copy out: only a live lock does.
TEST(AppInstanceLock, ALeftOverLockFileNeverBlocksAStart)
{
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    gone.kill();
    ASSERT_TRUE(gone.waitForFinished());

    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"a copy that died", QByteArray::number(deadPid) + "\nOxbeam\n" + QSysInfo::machineHostName().toUtf8() + '\n'},
        {"an empty file (power cut during start)", QByteArray()},
        {"another host's lock", "4242\nOxbeam\nsome-other-host\n0123456789abcdef\n"},
        // In a sandbox the app may always run as the same small pid: the file names us.
        {"our own pid", QByteArray::number(QCoreApplication::applicationPid()) + "\nOxbeam\n"
                            + QSysInfo::machineHostName().toUtf8() + '\n'},
        {"a lock in another format", "garbage\0\xff\xfe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile leftOver(lockPathIn(folder));
        ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
        leftOver.write(c.content);
        leftOver.close();

        AppInstanceLock lock(bytesOf(folder.path()));
        EXPECT_EQ(lock.acquire(), AppInstanceLock::Outcome::acquired);
        EXPECT_TRUE(lock.isHeld());
    }
}

TEST(AppInstanceLock, ALongRunningCopysLockNeverCountsAsStale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AppInstanceLock first(bytesOf(folder.path()));
    ASSERT_EQ(first.acquire(), AppInstanceLock::Outcome::acquired);

    // As if the first copy had been running for two hours.
    QFile file(lockPathIn(folder));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    file.close();

    AppInstanceLock second(bytesOf(folder.path()));
    EXPECT_EQ(second.acquire(), AppInstanceLock::Outcome::heldByAnotherCopy);
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(QFileInfo::exists(lockPathIn(folder)));
}

// A copy really running in another process keeps us out until it ends, and its end,
// even by SIGKILL, frees the folder at once.
TEST(AppInstanceLock, ALiveSecondProcessHoldsTheLockUntilItDies)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("--exclusive"), QStringLiteral("--nonblock"), QStringLiteral("--no-fork"),
                                           lockPathIn(folder), QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("echo locked; exec sleep 20")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAll().trimmed(), QByteArray("locked"));

    AppInstanceLock blocked(bytesOf(folder.path()));
    EXPECT_EQ(blocked.acquire(), AppInstanceLock::Outcome::heldByAnotherCopy);
    EXPECT_FALSE(blocked.isHeld());

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    AppInstanceLock next(bytesOf(folder.path()));
    EXPECT_EQ(next.acquire(), AppInstanceLock::Outcome::acquired);
}

TEST(AppInstanceLock, AFolderThatCannotHoldALockDoesNotBlockTheRun)
{
    AppInstanceLock lock("/proc/no-such-folder-for-oxbeam");
    EXPECT_EQ(lock.acquire(), AppInstanceLock::Outcome::unavailable);
}

// A home folder whose name is not valid UTF-8 (older systems, mounted disks): the app must
// find the user's data file under those exact bytes, not make a new folder beside it.
TEST_F(SecondCopy, FindsTheDataFolderUnderANameThatIsNotUtf8)
{
    const QByteArray base = QFile::encodeName(folder.path()) + "/h\xE9me";
    ASSERT_EQ(::mkdir(base.constData(), 0700), 0);
    const QByteArray dataFolder = base + "/Oxbeam";
    ASSERT_EQ(::mkdir(dataFolder.constData(), 0700), 0);
    {
        // The user's data, written by an earlier run: one player named Ada.
        DesktopDataStore seed(DesktopDataStore::Location::folder(dataFolder.toStdString()));
        PlayerProfile ada = seed.players().front();
        ada.displayName = "Ada";
        seed.upsertPlayer(ada);
    }

    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const bool had = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", base);
    // The user's own folder: no data folder is given.
    KorvaneMacAppOptions opts;
    opts.updater.settings = updaterSettings;
    opts.updater.temporaryFolder = folder.filePath(QStringLiteral("tmp"));
    opts.showAlreadyRunning = [this](const QString& message) { notices.append(message); };
    KorvaneMacApp started(opts);
    const bool ok = started.start();
    if (had) {
        qputenv("XDG_DATA_HOME", saved);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(started.dataFolderPath(), dataFolder.toStdString());
    bool foundAda = false;
    for (const PlayerProfile& player : started.store()->players()) foundAda |= player.displayName == "Ada";
    EXPECT_TRUE(foundAda);
    EXPECT_EQ(::access((dataFolder + "/oxbeam.lock").constData(), F_OK), 0);
    // Nothing was made under an altered name.
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(folder.path()).toStdString())) {
        if (entry.is_directory()) made.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(made, std::vector<std::string>{"h\xE9me"});
    started.window()->close();
    // QTemporaryDir cannot remove a name that is not UTF-8.
    std::filesystem::remove_all(base.toStdString());
}

} // namespace
} // namespace oxbeam::testing
