#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace oxbeam {

// Keeps a second copy of the application off the data folder: both would load the same
// data file and each would overwrite the other's changes. The lock is a QLockFile in the
// data folder, held for the whole run; one left behind by a copy that crashed is taken
// over. A running copy's lock never goes stale by age.
class AppInstanceLock {
public:
    enum class Outcome {
        acquired,
        heldByAnotherCopy,
        // The lock file cannot be made (no folder, no access): the run goes on unlocked,
        // since such a folder cannot be written by any copy anyway.
        unavailable,
    };

    explicit AppInstanceLock(const QString& folder);
    ~AppInstanceLock();
    AppInstanceLock(const AppInstanceLock&) = delete;
    AppInstanceLock& operator=(const AppInstanceLock&) = delete;

    Outcome acquire();
    bool isHeld() const;
    QString lockFilePath() const { return path_; }

    static QString lockFileName() { return QStringLiteral("oxbeam.lock"); }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace oxbeam
