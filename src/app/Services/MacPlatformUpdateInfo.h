#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace oxbeam {

// One platform's entry of the update manifest: the offered release and its installer.
struct MacPlatformUpdateInfo {
    QString version;
    std::int64_t buildNumber = 0;
    std::optional<QString> minimumOsVersion;
    QString downloadUrl;
    std::optional<QString> pkgUrl;
    std::optional<QString> sha256;
    std::optional<std::int64_t> sizeBytes;
    // Language code to text; only "ru" and "en" are ever shown.
    std::optional<std::map<QString, QString>> releaseNotes;

    friend bool operator==(const MacPlatformUpdateInfo&, const MacPlatformUpdateInfo&) = default;
};

} // namespace oxbeam
