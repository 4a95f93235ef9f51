#include "Services/MacAppUpdater.h"

#include "Services/DecimalInteger.h"
#include "Services/DownloadProgressDelegate.h"
#include "Services/InstallerFileName.h"
#include "Services/InstallerFolder.h"
#include "Services/MacUpdateManifest.h"
#include "Services/ReplyStallWatch.h"
#include "Services/SemVer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

#ifndef OXBEAM_VERSION
#define OXBEAM_VERSION ""
#endif
#ifndef OXBEAM_BUILD_NUMBER
#define OXBEAM_BUILD_NUMBER ""
#endif

namespace oxbeam {

namespace {

bool isHttpsUrl(const QUrl& url)
{
    return url.isValid() && !url.scheme().isEmpty()
        && url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0;
}

// Qt turns an HTTP status of 400 and above into one of these errors. Any other error is a
// failure of the transfer itself (connection, TLS, a refused redirect, a body cut short)
// and fails the request whatever status had arrived before it.
bool isErrorOfTheStatus(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
    case QNetworkReply::UnknownContentError:
        return true;
    default:
        return false;
    }
}

// The server answered in full with a status outside 200...299 (its body is still readable).
bool answeredWithErrorStatus(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || !isErrorOfTheStatus(reply->error())) return false;
    const int code = status.toInt();
    return code < 200 || code > 299;
}

// A manifest is a few kilobytes; a larger answer is not read on.
constexpr qint64 manifestSizeLimit = 1024 * 1024;

QString manifestTooLargeDescription()
{
    return QStringLiteral("ответ сервера больше 1 МиБ, манифест не прочитан");
}

QString stallDescription()
{
    return QStringLiteral("сервер не отвечает, время ожидания истекло");
}

// Every failure of a download, the folder, the move or the read of the installer.
QString downloadFailedMessage(const QString& description)
{
    return QStringLiteral("Ошибка загрузки обновления: ") + description;
}

// Stored names never start with a dot, so a part file cannot be mistaken for one.
QString partFilePrefix()
{
    return QStringLiteral(".part-");
}

// A download cut off by a crash or a power cut leaves its part file behind. Only one download
// runs at a time (and only one copy of the app), so every part file found before a new one
// starts is such a leftover. Only regular files are removed; links and folders stay.
void removeStalePartFiles(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({partFilePrefix() + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.constData());
    }
}

QString releaseNotesText(const MacPlatformUpdateInfo& info)
{
    if (!info.releaseNotes) return QString();
    for (const auto* language : {"ru", "en"}) {
        const auto found = info.releaseNotes->find(QString::fromLatin1(language));
        if (found != info.releaseNotes->end()) return found->second;
    }
    return QString();
}

} // namespace

struct MacAppUpdater::Download {
    MacPlatformUpdateInfo info;
    QUrl url;
    QString folder;
    QFile part;
    QString partPath; // empty once the file has been moved into place
    QPointer<QNetworkReply> reply;
    ReplyStallWatch* watch = nullptr;
    DownloadProgressDelegate progress;
    std::int64_t written = 0;
    QString writeError;

    bool write(const QByteArray& chunk)
    {
        if (part.write(chunk) != chunk.size()) {
            writeError = part.errorString();
            return false;
        }
        written += chunk.size();
        return true;
    }

    void reportProgress(QNetworkReply* from) const
    {
        const QVariant length = from->header(QNetworkRequest::ContentLengthHeader);
        progress.didWriteData(written, length.isValid() ? length.toLongLong() : -1);
    }

    ~Download()
    {
        if (partPath.isEmpty()) return;
        part.close();
        QFile::remove(partPath);
    }
};

BundleVersionInfo BundleVersionInfo::ofThisBuild()
{
    // An empty definition means the build was given no such value.
    const auto given = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    return BundleVersionInfo{given(QStringLiteral(OXBEAM_VERSION)), given(QStringLiteral(OXBEAM_BUILD_NUMBER))};
}

MacAppUpdater::MacAppUpdater(FileOpener openFile, MacAppUpdaterOptions options, QObject* parent)
    : QObject(parent), openFile_(std::move(openFile)), options_(std::move(options))
{
    if (!options_.settings) options_.settings = std::make_shared<QSettings>();
    QSettings& settings = *options_.settings;

    const QVariant storedUrl = settings.value(QString::fromLatin1(manifestUrlKey));
    manifestUrl_ = storedUrl.metaType().id() == QMetaType::QString ? storedUrl.toString() : defaultManifestUrl();
    const QString autoCheckKey = QString::fromLatin1(autoCheckOnLaunchKey);
    autoCheckOnLaunch_ = settings.contains(autoCheckKey) ? settings.value(autoCheckKey).toBool() : true;

    currentVersion_ = versionOf(options_.bundle);
    currentBuildNumber_ = buildNumberOf(options_.bundle);
}

MacAppUpdater::~MacAppUpdater()
{
    // Abandoned work must not call back into a half-destroyed object.
    if (checkReply_) {
        checkReply_->disconnect(this);
        checkReply_->abort();
    }
    if (download_ && download_->reply) {
        download_->reply->disconnect(this);
        download_->reply->abort();
    }
}

QString MacAppUpdater::defaultManifestUrl()
{
    return QStringLiteral("https://updates.oxbeam.example/downloads/update.json");
}

QString MacAppUpdater::versionOf(const BundleVersionInfo& bundle)
{
    return bundle.shortVersion.value_or(QStringLiteral("1.0.0"));
}

std::int64_t MacAppUpdater::buildNumberOf(const BundleVersionInfo& bundle)
{
    return parseDecimalInt64(bundle.version.value_or(QStringLiteral("1"))).value_or(1);
}

bool MacAppUpdater::isNewerVersion(const QString& currentVersion, std::int64_t currentBuild,
                                   const QString& remoteVersion, std::int64_t remoteBuild)
{
    const SemVer current = parseSemVer(currentVersion);
    const SemVer remote = parseSemVer(remoteVersion);
    if (remote != current) return remote > current;
    return remoteBuild > currentBuild;
}

std::optional<QString> MacAppUpdater::sha256Hex(const QString& filePath, QString* error)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    // Streamed rather than read whole: installers can be larger than is wise to hold.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return QString::fromLatin1(hash.result().toHex());
}

void MacAppUpdater::setManifestUrl(const QString& url)
{
    options_.settings->setValue(QString::fromLatin1(manifestUrlKey), url);
    if (url == manifestUrl_) return;
    manifestUrl_ = url;
    emit manifestUrlChanged(manifestUrl_);
}

void MacAppUpdater::setAutoCheckOnLaunch(bool enabled)
{
    options_.settings->setValue(QString::fromLatin1(autoCheckOnLaunchKey), enabled);
    if (enabled == autoCheckOnLaunch_) return;
    autoCheckOnLaunch_ = enabled;
    emit autoCheckOnLaunchChanged(autoCheckOnLaunch_);
}

QNetworkRequest MacAppUpdater::makeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    // https to https only; a redirect to plain http fails the request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QSslConfiguration tls = options_.sslConfiguration.value_or(QSslConfiguration::defaultConfiguration());
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    return request;
}

void MacAppUpdater::checkForUpdates(bool silent)
{
    if (isChecking_) return;
    const QUrl url(manifestUrl_.trimmed(), QUrl::StrictMode);
    if (!isHttpsUrl(url)) {
        if (!silent) setStatusMessage(QStringLiteral("Некорректный URL манифеста (требуется HTTPS)."));
        return;
    }

    setIsChecking(true);
    if (!silent) setStatusMessage(QStringLiteral("Проверка обновлений..."));

    QNetworkReply* reply = network_.get(makeRequest(url));
    auto* watch = new ReplyStallWatch(reply, options_.stallTimeout);
    checkReply_ = reply;
    checkBody_.clear();
    checkTooLarge_ = false;
    // Read as it arrives, up to the limit: Qt's own buffer would otherwise hold the whole
    // answer, however large, before `finished`.
    reply->setReadBufferSize(64 * 1024);
    const auto takeBody = [this, reply] {
        if (checkTooLarge_) return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if ((length.isValid() && length.toLongLong() > manifestSizeLimit)
            || checkBody_.size() + reply->bytesAvailable() > manifestSizeLimit) {
            checkTooLarge_ = true;
            checkBody_.clear();
            reply->abort();
            return;
        }
        checkBody_ += reply->readAll();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, takeBody);
    connect(reply, &QNetworkReply::readyRead, this, takeBody);
    connect(reply, &QNetworkReply::finished, this, [this, reply, watch, silent, takeBody] {
        if (reply->isOpen()) takeBody();
        finishCheck(reply, watch->fired(), silent);
    });
}

void MacAppUpdater::finishCheck(QNetworkReply* reply, bool stalled, bool silent)
{
    reply->deleteLater();
    checkReply_.clear();

    const auto say = [this, silent](const QString& text) {
        if (!silent) setStatusMessage(text);
    };
    const QString failedPrefix = QStringLiteral("Не удалось проверить обновления: ");

    const QByteArray body = std::exchange(checkBody_, QByteArray());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto serverErrorText
        = [](int code) { return QStringLiteral("Ошибка сервера обновлений: HTTP ") + QString::number(code); };
    if (checkTooLarge_) {
        // The status came before the body: an error page over the limit is still a server error.
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            say(serverErrorText(status.toInt()));
        } else {
            say(failedPrefix + manifestTooLargeDescription());
        }
    } else if (stalled) {
        say(failedPrefix + stallDescription());
    } else if (answeredWithErrorStatus(reply)) {
        // The status wins over Qt's error text, so a 404 is reported by its number.
        say(serverErrorText(status.toInt()));
    } else if (reply->error() != QNetworkReply::NoError) {
        say(failedPrefix + reply->errorString());
    } else {
        QString decodingError;
        const auto manifest = MacUpdateManifest::fromJson(body, &decodingError);
        if (!manifest) {
            say(failedPrefix + decodingError);
        } else if (const auto entry = manifest->platforms.find(QString::fromLatin1(platformKey));
                   entry == manifest->platforms.end()) {
            say(QStringLiteral("В update.json отсутствует секция linux."));
        } else if (const MacPlatformUpdateInfo& info = entry->second;
                   !isNewerVersion(currentVersion_, currentBuildNumber_, info.version, info.buildNumber)) {
            setAvailableUpdate(std::nullopt);
            say(QStringLiteral("Установлена актуальная версия v") + currentVersion_ + u'.');
        } else {
            setAvailableUpdate(info);
            // Also when silent: this is what the launch check is for.
            setStatusMessage(QStringLiteral("Доступна версия v") + info.version + QStringLiteral(" (build ")
                             + QString::number(info.buildNumber) + QStringLiteral("). ") + releaseNotesText(info));
        }
    }
    setIsChecking(false);
}

void MacAppUpdater::downloadAndLaunchInstaller()
{
    if (!availableUpdate_ || isDownloading_) return;
    const MacPlatformUpdateInfo info = *availableUpdate_;
    const QUrl url(info.downloadUrl, QUrl::StrictMode);
    if (!isHttpsUrl(url)) {
        setStatusMessage(QStringLiteral("Некорректный HTTPS-адрес загрузчика."));
        return;
    }

    setIsDownloading(true);
    setDownloadProgress(0);
    setStatusMessage(QStringLiteral("Загрузка установщика v") + info.version + QStringLiteral("..."));

    // The private folder comes first so the bytes never touch a shared place.
    QString error;
    std::optional<QString> base = options_.temporaryFolder;
    if (!base) base = userTemporaryFolder(&error);
    const std::optional<QString> folder = base ? prepareInstallerFolder(*base, &error) : std::nullopt;
    if (!folder) {
        failDownload(error);
        return;
    }

    removeStalePartFiles(*folder);

    auto download = std::make_unique<Download>();
    download->info = info;
    download->url = url;
    download->folder = *folder;
    for (int attempt = 0; attempt < 8 && download->partPath.isEmpty(); ++attempt) {
        const QString candidate = *folder + u'/' + partFilePrefix()
            + QString::number(QRandomGenerator::system()->generate64(), 16);
        download->part.setFileName(candidate);
        if (download->part.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            download->partPath = candidate;
        }
    }
    if (download->partPath.isEmpty()) {
        failDownload(download->part.errorString());
        return;
    }

    QNetworkReply* reply = network_.get(makeRequest(url));
    download->reply = reply;
    download->watch = new ReplyStallWatch(reply, options_.stallTimeout);
    download->progress.onProgress = [weak = QPointer<MacAppUpdater>(this)](double fraction) {
        if (weak) weak->setDownloadProgress(fraction);
    };
    Download* raw = download.get();
    // Progress follows the bytes actually written: Qt's own progress signal is throttled and
    // can stay behind for the rest of a slow download.
    connect(reply, &QNetworkReply::readyRead, this, [raw, reply] {
        if (!raw->writeError.isEmpty()) return;
        if (!raw->write(reply->readAll())) {
            reply->abort();
            return;
        }
        raw->reportProgress(reply);
    });
    connect(reply, &QNetworkReply::finished, this, &MacAppUpdater::finishDownload);
    download_ = std::move(download);
}

void MacAppUpdater::finishDownload()
{
    Download& download = *download_;
    QNetworkReply* reply = download.reply;
    reply->disconnect(this);
    reply->deleteLater();

    if (download.writeError.isEmpty() && reply->isOpen() && download.write(reply->readAll())) {
        download.reportProgress(reply);
        if (!download.part.flush()) download.writeError = download.part.errorString();
    }
    download.part.close();

    if (download.watch->fired()) {
        failDownload(stallDescription());
    } else if (!download.writeError.isEmpty()) {
        failDownload(download.writeError);
    } else if (reply->error() != QNetworkReply::NoError && !answeredWithErrorStatus(reply)) {
        // An error page is kept like any file: the digest decides, not the status.
        failDownload(reply->errorString());
    } else {
        storeAndVerify(download);
        download_.reset();
        setIsDownloading(false);
    }
}

void MacAppUpdater::storeAndVerify(Download& download)
{
    const QString checksumFailed = QStringLiteral("Ошибка контрольной суммы SHA-256! Файл удалён.");

    const QString name = installerFileName(download.url, download.info.version);
    const QString target = QDir(download.folder).filePath(name);
    if (QFileInfo(target).absolutePath() != download.folder) {
        setStatusMessage(downloadFailedMessage(QStringLiteral("недопустимое имя файла «%1»").arg(name)));
        return;
    }
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat existing {};
    if (::lstat(nativeTarget.constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        // Only a regular file of ours is ever replaced.
        setStatusMessage(
            downloadFailedMessage(QStringLiteral("«%1» в папке обновлений не является обычным файлом").arg(name)));
        return;
    }
    // rename() replaces an earlier file of that name in one step.
    if (::rename(QFile::encodeName(download.partPath).constData(), nativeTarget.constData()) != 0) {
        setStatusMessage(downloadFailedMessage(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    download.partPath.clear();

    const QString expected = download.info.sha256.value_or(QString()).trimmed();
    if (expected.isEmpty()) {
        QFile::remove(target);
        setStatusMessage(checksumFailed);
        return;
    }
    QString readError;
    const std::optional<QString> actual = sha256Hex(target, &readError);
    if (!actual) {
        setStatusMessage(downloadFailedMessage(readError));
        return;
    }
    if (expected.compare(*actual, Qt::CaseInsensitive) != 0) {
        QFile::remove(target);
        setStatusMessage(checksumFailed);
        return;
    }

    setDownloadProgress(1);
    setStatusMessage(QStringLiteral("Проверка SHA-256 пройдена. Открытие установщика..."));
    if (openFile_) openFile_(target);
}

void MacAppUpdater::failDownload(const QString& description)
{
    setStatusMessage(downloadFailedMessage(description));
    download_.reset(); // removes a partial file
    setIsDownloading(false);
}

void MacAppUpdater::setIsChecking(bool value)
{
    if (value == isChecking_) return;
    isChecking_ = value;
    emit isCheckingChanged(value);
}

void MacAppUpdater::setIsDownloading(bool value)
{
    if (value == isDownloading_) return;
    isDownloading_ = value;
    emit isDownloadingChanged(value);
}

void MacAppUpdater::setDownloadProgress(double value)
{
    if (value == downloadProgress_) return;
    downloadProgress_ = value;
    emit downloadProgressChanged(value);
}

void MacAppUpdater::setAvailableUpdate(std::optional<MacPlatformUpdateInfo> value)
{
    if (value == availableUpdate_) return;
    availableUpdate_ = std::move(value);
    emit availableUpdateChanged();
}

void MacAppUpdater::setStatusMessage(const QString& value)
{
    if (value == statusMessage_) return;
    statusMessage_ = value;
    emit statusMessageChanged(value);
}

} // namespace oxbeam
