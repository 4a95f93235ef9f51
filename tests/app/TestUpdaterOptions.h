#pragma once

// Update settings for tests: the launch check off and the manifest on a local port nobody
// answers, so no test reaches beyond this machine unless it points the updater elsewhere.

#include "Services/MacAppUpdater.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace oxbeam::testing {

// The updater's settings file in `folder`.
inline std::shared_ptr<QSettings> testUpdaterSettings(const QTemporaryDir& folder)
{
    auto settings = std::make_shared<QSettings>(folder.filePath(QStringLiteral("updater.ini")), QSettings::IniFormat);
    settings->setValue(MacAppUpdater::autoCheckOnLaunchKey, false);
    settings->setValue(MacAppUpdater::manifestUrlKey, QStringLiteral("https://127.0.0.1:9/update.json"));
    return settings;
}

// The updater's options on `settings`, downloading into `folder`.
inline MacAppUpdaterOptions testUpdaterOptions(std::shared_ptr<QSettings> settings, const QTemporaryDir& folder)
{
    MacAppUpdaterOptions options;
    options.settings = std::move(settings);
    options.temporaryFolder = folder.filePath(QStringLiteral("tmp"));
    return options;
}

} // namespace oxbeam::testing
