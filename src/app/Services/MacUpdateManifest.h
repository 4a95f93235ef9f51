#pragma once

#include "Services/MacPlatformUpdateInfo.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace oxbeam {

// The update manifest: one entry per platform, of which "linux" is the one this build reads.
struct MacUpdateManifest {
    QString appId;
    QString channel;
    std::optional<QString> publishedAt;
    std::map<QString, MacPlatformUpdateInfo> platforms;

    friend bool operator==(const MacUpdateManifest&, const MacUpdateManifest&) = default;

    // Strict decoding: a missing required key or a value of the wrong JSON type anywhere
    // (in every platform entry, not only "linux") rejects the whole document; unknown keys
    // are ignored and a null optional value counts as absent. On failure `error`, when
    // given, gets a readable reason.
    static std::optional<MacUpdateManifest> fromJson(const QByteArray& json, QString* error = nullptr);
};

} // namespace oxbeam
