/*
 * Sets up what the updater tests share: manifest builders, a local HTTPS server, temporary
 * settings, and updaters that record paths instead of opening them. A test makes an updater,
 * publishes a manifest with serveManifest(), starts a check or download, and waits for it with
 * finishCheck() or finishDownload(). These waits run the event loop, on which the updater and the
 * server depend.
 */
#pragma once

#include "LocalHttpsServer.h"
#include "Services/MacAppUpdater.h"
#include "TestCertificate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace oxbeam::testing {

// Generous: waits end as soon as the condition holds, this is only the give-up point.
inline constexpr int waitLimitMs = 30'000;

// A platform entry with the given fields over a valid default.
inline QJsonObject platformEntry(const QJsonObject& overrides = {})
{
    QJsonObject entry{{"version", "1.4.0"},
                      {"buildNumber", 42},
                      {"downloadUrl", "https://127.0.0.1:9/Oxbeam-1.4.0.dmg"}};
    // insert() replaces an existing key, so overrides win and new keys are added.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) entry.insert(it.key(), it.value());
    return entry;
}

inline QByteArray manifestWith(const QJsonObject& platforms)
{
    const QJsonObject manifest{{"appId", "oxbeam"}, {"channel", "stable"}, {"platforms", platforms}};
    return QJsonDocument(manifest).toJson();
}

inline QByteArray manifestWithLinux(const QJsonObject& entry)
{
    // The entry goes under the updater's own platform key, whatever the function's name suggests.
    return manifestWith(QJsonObject{{MacAppUpdater::platformKey, entry}});
}

// A temporary settings file, a temporary folder, the local server, and an updater that
// trusts the server's certificate and records what it would open.
class UpdaterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked before the server is built from the certificate, so a missing openssl tool is
        // reported by its own message.
        ASSERT_TRUE(testCertificate().isValid()) << testCertificate().error.toStdString();
        ASSERT_TRUE(folder.isValid());
        settings = std::make_shared<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
        server = std::make_unique<LocalHttpsServer>(testCertificate());
        ASSERT_TRUE(server->isListening());
    }

    struct Setup {
        // Version 1.2.0 with build 10 is older than the default entry, 1.4.0 with build 42, so
        // that entry counts as an update.
        QString version = "1.2.0";
        QString build = "10";
        bool trustServer = true;
        std::chrono::milliseconds stallTimeout{waitLimitMs};
    };

    std::unique_ptr<MacAppUpdater> makeUpdater(const Setup& setup)
    {
        MacAppUpdaterOptions options;
        options.settings = settings;
        options.temporaryFolder = folder.filePath("tmp");
        if (setup.trustServer) options.sslConfiguration = trustingTestCertificate();
        options.stallTimeout = setup.stallTimeout;
        options.bundle = BundleVersionInfo{setup.version, setup.build};
        // The callback captures the fixture, so an updater must not outlive the test that made it.
        return std::make_unique<MacAppUpdater>([this](const QString& path) { opened.append(path); },
                                               std::move(options));
    }
    std::unique_ptr<MacAppUpdater> makeUpdater() { return makeUpdater(Setup{}); }
    static Setup stallingAfter(std::chrono::milliseconds timeout)
    {
        Setup setup;
        setup.stallTimeout = timeout;
        return setup;
    }
    static Setup untrusting()
    {
        Setup setup;
        setup.trustServer = false;
        return setup;
    }

    // Points the updater at a manifest served under /update.json.
    void serveManifest(MacAppUpdater& updater, const QByteArray& body, int status = 200)
    {
        server->respond("/update.json", answer(status, body));
        updater.setManifestUrl(server->url("/update.json"));
    }

    static bool finishCheck(MacAppUpdater& updater)
    {
        // Returns false only when the limit passes. The condition is tested at once, so call this
        // after the check has been started; otherwise it succeeds without waiting.
        return QTest::qWaitFor([&] { return !updater.isChecking(); }, waitLimitMs);
    }
    static bool finishDownload(MacAppUpdater& updater)
    {
        return QTest::qWaitFor([&] { return !updater.isDownloading(); }, waitLimitMs);
    }

    // Must match the folder the updater creates below `temporaryFolder`.
    QString installerFolder() const { return folder.filePath("tmp/OxbeamUpdates"); }

    // Declared first and so destroyed last, after the settings that write into it.
    QTemporaryDir folder;
    std::shared_ptr<QSettings> settings;
    std::unique_ptr<LocalHttpsServer> server;
    QStringList opened;
};

} // namespace oxbeam::testing
