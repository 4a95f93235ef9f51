/*
 * Creates and checks folders with POSIX calls, so that links, owners and mode bits can be seen
 * directly. Both public helpers build a path and pass it to ensurePrivateFolder(), which creates
 * what is missing and then checks the last folder, whether new or old.
 */
#include "Services/InstallerFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace oxbeam {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setError(QString* error, QString text)
{
    if (error) *error = std::move(text);
}

// Works from the end of the path upwards: for /tmp/oxbeam-501/OxbeamUpdates it first makes sure of
// /tmp/oxbeam-501. The recursion stops at an entry that exists or just below the root.
bool makeFolders(const QByteArray& path, QString* error)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0) return true; // checked by the caller
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0 && !makeFolders(path.left(slash), error)) return false;
    // EEXIST means the entry appeared after the lstat above; the caller's checks then judge it.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        setError(error, QStringLiteral("не удалось создать папку «%1»: %2")
                            .arg(QFile::decodeName(path), systemError(errno)));
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> ensurePrivateFolder(const QString& path, QString* error)
{
    // Cleaning also removes a trailing slash, with which lstat would follow a link instead of
    // reporting it.
    const QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray native = QFile::encodeName(cleaned);
    if (!makeFolders(native, error)) return std::nullopt;

    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        setError(error, QStringLiteral("папка «%1» недоступна: %2").arg(cleaned, systemError(errno)));
        return std::nullopt;
    }
    // A link fails here too, since lstat describes the link itself. This must come before chmod,
    // which follows links.
    if (!S_ISDIR(info.st_mode)) {
        setError(error, QStringLiteral("«%1» не является папкой").arg(cleaned));
        return std::nullopt;
    }
    if (info.st_uid != ::geteuid()) {
        setError(error, QStringLiteral("папка «%1» принадлежит другому пользователю").arg(cleaned));
        return std::nullopt;
    }
    // Mode 0755 leaves 055 under the mask and is narrowed; 0700 leaves 0 and needs no call.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        setError(error, QStringLiteral("не удалось закрыть доступ к папке «%1»: %2").arg(cleaned, systemError(errno)));
        return std::nullopt;
    }
    return cleaned;
}

std::optional<QString> userTemporaryFolder(QString* error)
{
    // The updater names its files as text, so a TMPDIR whose bytes would not come back
    // unchanged from text (not valid UTF-8) is not used: the folder would be made under
    // an altered name. /tmp then serves, as when TMPDIR is not set.
    QString base = QStringLiteral("/tmp");
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir && tmpdir[0] == '/') {
        const QString decoded = QFile::decodeName(tmpdir);
        if (QFile::encodeName(decoded) == QByteArray(tmpdir)) base = decoded;
    }
    return ensurePrivateFolder(base + QStringLiteral("/oxbeam-") + QString::number(::getuid()), error);
}

std::optional<QString> prepareInstallerFolder(const QString& temporaryFolder, QString* error)
{
    return ensurePrivateFolder(temporaryFolder + QStringLiteral("/OxbeamUpdates"), error);
}

} // namespace oxbeam
