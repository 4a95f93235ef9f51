#pragma once

#include <QString>

#include <string>

namespace oxbeam {

// Keeps a second copy of the application off the data folder: both would load the same
// data file and each would overwrite the other's changes. The lock is an exclusive
// flock() on "oxbeam.lock" in the data folder, held on an open descriptor for the whole
// run. The kernel drops it when the process ends, however it ends, so a crash, a power
// cut, a reused pid or a lock file written on another host never keeps a later copy out;
// what the file holds does not matter.
class AppInstanceLock {
public:
    enum class Outcome {
        acquired,
        heldByAnotherCopy,
        // The lock file cannot be made (no folder, no access): the run goes on unlocked,
        // since such a folder cannot be written by any copy anyway.
        unavailable,
    };

    // `folder` is the data folder as the file system names it (bytes, not text).
    explicit AppInstanceLock(std::string folder);
    ~AppInstanceLock();
    AppInstanceLock(const AppInstanceLock&) = delete;
    AppInstanceLock& operator=(const AppInstanceLock&) = delete;

    Outcome acquire();
    bool isHeld() const { return descriptor_ >= 0; }
    const std::string& lockFilePath() const { return path_; }

    static QString lockFileName() { return QStringLiteral("oxbeam.lock"); }

private:
    std::string path_;
    int descriptor_ = -1;
};

} // namespace oxbeam
