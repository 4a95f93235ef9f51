#include "AppInstanceLock.h"

#include <QDir>
#include <QLockFile>

namespace oxbeam {

AppInstanceLock::AppInstanceLock(const QString& folder)
    : path_(QDir(folder).filePath(lockFileName())), lock_(std::make_unique<QLockFile>(path_))
{
    // QLockFile would by default call a lock older than 30 seconds stale and let a second
    // copy take it while the first still runs. Only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
}

AppInstanceLock::~AppInstanceLock() = default;

AppInstanceLock::Outcome AppInstanceLock::acquire()
{
    if (lock_->isLocked()) return Outcome::acquired;
    if (lock_->tryLock(0)) return Outcome::acquired;
    return lock_->error() == QLockFile::LockFailedError ? Outcome::heldByAnotherCopy : Outcome::unavailable;
}

bool AppInstanceLock::isHeld() const
{
    return lock_->isLocked();
}

} // namespace oxbeam
