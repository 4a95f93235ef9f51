#pragma once

#include "Services/MacPlatformUpdateInfo.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QSslConfiguration>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace oxbeam {

// The application's own version entries; none when the build gives no such value.
struct BundleVersionInfo {
    std::optional<QString> shortVersion; // such as "1.4.0"
    std::optional<QString> version;      // the build number as text

    // The values this build was made with.
    static BundleVersionInfo ofThisBuild();
};

struct MacAppUpdaterOptions {
    // Where the two user settings live; none means QSettings() of the application.
    std::shared_ptr<QSettings> settings;
    // The user's temporary folder, holding "OxbeamUpdates"; none means the private
    // per-user one (see userTemporaryFolder).
    std::optional<QString> temporaryFolder;
    // TLS settings for every request; none keeps Qt's defaults and the system's trust
    // store. Peer verification is enforced whatever is passed here.
    std::optional<QSslConfiguration> sslConfiguration;
    // A request on which nothing moves for this long is given up.
    std::chrono::milliseconds stallTimeout{60'000};
    BundleVersionInfo bundle = BundleVersionInfo::ofThisBuild();
};

// Checks the update manifest, announces a newer version, downloads its installer, checks
// its SHA-256 and hands it to the desktop to open. Lives on the GUI thread; nothing here
// throws or blocks, every outcome ends in `statusMessage`.
class MacAppUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString manifestUrl READ manifestUrl WRITE setManifestUrl NOTIFY manifestUrlChanged)
    Q_PROPERTY(bool autoCheckOnLaunch READ autoCheckOnLaunch WRITE setAutoCheckOnLaunch NOTIFY
                   autoCheckOnLaunchChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(qint64 currentBuildNumber READ currentBuildNumber CONSTANT)

public:
    static constexpr const char* manifestUrlKey = "desktop_update_manifest_url";
    static constexpr const char* autoCheckOnLaunchKey = "desktop_auto_check_updates";
    // The manifest entry this build reads: a Linux build offered another platform's
    // installer would download a file it cannot open.
    static constexpr const char* platformKey = "linux";

    // Opens a verified installer with the desktop's default handler (the app passes
    // openWithDesktop from DesktopFileOpener.h; tests record the path instead).
    using FileOpener = std::function<void(const QString& filePath)>;

    explicit MacAppUpdater(FileOpener openFile, MacAppUpdaterOptions options = {}, QObject* parent = nullptr);
    ~MacAppUpdater() override;

    static QString defaultManifestUrl();

    QString manifestUrl() const { return manifestUrl_; }
    bool autoCheckOnLaunch() const { return autoCheckOnLaunch_; }
    bool isChecking() const { return isChecking_; }
    bool isDownloading() const { return isDownloading_; }
    double downloadProgress() const { return downloadProgress_; }
    const std::optional<MacPlatformUpdateInfo>& availableUpdate() const { return availableUpdate_; }
    QString statusMessage() const { return statusMessage_; }

    QString currentVersion() const { return currentVersion_; }
    std::int64_t currentBuildNumber() const { return currentBuildNumber_; }

    // The running version: the short version text when present (even empty), else "1.0.0"; the build
    // number read as a decimal integer, 1 when absent or not a number.
    static QString versionOf(const BundleVersionInfo& bundle);
    static std::int64_t buildNumberOf(const BundleVersionInfo& bundle);

    // Remote newer by major, minor, patch; on equal versions by a greater build number.
    static bool isNewerVersion(const QString& currentVersion, std::int64_t currentBuild,
                               const QString& remoteVersion, std::int64_t remoteBuild);

    // 64 lower-case hex digits of the file's SHA-256; none (with `error`) when unreadable.
    static std::optional<QString> sha256Hex(const QString& filePath, QString* error = nullptr);

public slots:
    // Both write the user setting on every call; they notify only on a change.
    void setManifestUrl(const QString& url);
    void setAutoCheckOnLaunch(bool enabled);

    // Fetch the manifest and announce a newer entry for this platform (platformKey). A silent check only speaks
    // when it finds one. Does nothing while a check runs.
    void checkForUpdates(bool silent);
    // Download the announced installer, verify it and open it. Does nothing without an
    // announced update or while a download runs.
    void downloadAndLaunchInstaller();

signals:
    void manifestUrlChanged(const QString& url);
    void autoCheckOnLaunchChanged(bool enabled);
    void isCheckingChanged(bool checking);
    void isDownloadingChanged(bool downloading);
    void downloadProgressChanged(double fraction);
    void availableUpdateChanged();
    void statusMessageChanged(const QString& message);

private:
    struct Download;

    QNetworkRequest makeRequest(const QUrl& url) const;
    void finishCheck(QNetworkReply* reply, bool stalled, bool silent);
    void finishDownload();
    void storeAndVerify(Download& download);
    void failDownload(const QString& description);

    void setIsChecking(bool value);
    void setIsDownloading(bool value);
    void setDownloadProgress(double value);
    void setAvailableUpdate(std::optional<MacPlatformUpdateInfo> value);
    void setStatusMessage(const QString& value);

    FileOpener openFile_;
    MacAppUpdaterOptions options_;
    QNetworkAccessManager network_;

    QString manifestUrl_;
    bool autoCheckOnLaunch_ = true;
    bool isChecking_ = false;
    bool isDownloading_ = false;
    double downloadProgress_ = 0;
    std::optional<MacPlatformUpdateInfo> availableUpdate_;
    QString statusMessage_;

    QString currentVersion_;
    std::int64_t currentBuildNumber_ = 1;

    QPointer<QNetworkReply> checkReply_;
    // The running check's answer so far, never more than the manifest size limit.
    QByteArray checkBody_;
    bool checkTooLarge_ = false;
    std::unique_ptr<Download> download_;
};

} // namespace oxbeam
