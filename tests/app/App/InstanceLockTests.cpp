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

TEST(AppInstanceLock, TakesOverALockLeftByACopyThatDied)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    gone.kill();
    ASSERT_TRUE(gone.waitForFinished());

    QFile leftOver(QDir(folder.path()).filePath(AppInstanceLock::lockFileName()));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                   + QSysInfo::machineHostName().toUtf8() + '\n');
    leftOver.close();

    AppInstanceLock lock(folder.path());
    EXPECT_EQ(lock.acquire(), AppInstanceLock::Outcome::acquired);
    EXPECT_TRUE(lock.isHeld());
}

TEST(AppInstanceLock, ALongRunningCopysLockNeverCountsAsStale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AppInstanceLock first(folder.path());
    ASSERT_EQ(first.acquire(), AppInstanceLock::Outcome::acquired);

    // As if the first copy had been running for two hours.
    QFile file(first.lockFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    file.close();

    AppInstanceLock second(folder.path());
    EXPECT_EQ(second.acquire(), AppInstanceLock::Outcome::heldByAnotherCopy);
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(QFileInfo::exists(first.lockFilePath()));
}

TEST(AppInstanceLock, AFolderThatCannotHoldALockDoesNotBlockTheRun)
{
    AppInstanceLock lock(QStringLiteral("/proc/no-such-folder-for-oxbeam"));
    EXPECT_EQ(lock.acquire(), AppInstanceLock::Outcome::unavailable);
}

} // namespace
} // namespace oxbeam::testing
