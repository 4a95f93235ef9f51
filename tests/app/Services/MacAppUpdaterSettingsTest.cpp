/*
 * Checks how MacAppUpdater reads and writes its two stored preferences, the manifest address and
 * the automatic check at launch. The test and the updaters it builds share one QSettings object
 * over a temporary ini file, so a value set by one is seen by the other at once. No server is
 * involved and nothing is downloaded, which is why the opener does nothing.
 */
#include "Services/MacAppUpdater.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace oxbeam {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_shared<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
    }

    std::unique_ptr<MacAppUpdater> makeUpdater()
    {
        MacAppUpdaterOptions options;
        options.settings = settings;
        options.temporaryFolder = folder.filePath("tmp");
        return std::make_unique<MacAppUpdater>([](const QString&) {}, std::move(options));
    }

    // Declared before `settings` and so destroyed after it: QSettings may still write its file on
    // destruction and needs the folder then.
    QTemporaryDir folder;
    std::shared_ptr<QSettings> settings;
};

TEST_F(SettingsTest, freshUpdaterUsesDefaultsAndWritesNothing)
{
    const auto updater = makeUpdater();
    EXPECT_EQ(updater->manifestUrl(), "https://updates.oxbeam.example/downloads/update.json");
    EXPECT_EQ(MacAppUpdater::defaultManifestUrl(), updater->manifestUrl());
    EXPECT_TRUE(updater->autoCheckOnLaunch());
    EXPECT_FALSE(updater->isChecking());
    EXPECT_FALSE(updater->isDownloading());
    EXPECT_EQ(updater->downloadProgress(), 0.0);
    EXPECT_FALSE(updater->availableUpdate().has_value());
    EXPECT_TRUE(updater->statusMessage().isEmpty());
    // Defaults are returned without being stored; a key appears only once something is assigned.
    EXPECT_TRUE(settings->allKeys().isEmpty());
    EXPECT_FALSE(QDir(folder.filePath("tmp")).exists()) << "creating touches no folder";
}

TEST_F(SettingsTest, storedValuesAreRead)
{
    settings->setValue(MacAppUpdater::manifestUrlKey, "https://mirror.test/update.json");
    settings->setValue(MacAppUpdater::autoCheckOnLaunchKey, false);
    const auto updater = makeUpdater();
    EXPECT_EQ(updater->manifestUrl(), "https://mirror.test/update.json");
    EXPECT_FALSE(updater->autoCheckOnLaunch());
}

TEST_F(SettingsTest, manifestAddressMustBeStoredAsText)
{
    // The type is checked, not merely convertibility: the number 5 below would turn into "5", yet
    // it gives the default address.
    settings->setValue(MacAppUpdater::manifestUrlKey, QStringList{"https://a.test", "https://b.test"});
    EXPECT_EQ(makeUpdater()->manifestUrl(), MacAppUpdater::defaultManifestUrl());
    settings->setValue(MacAppUpdater::manifestUrlKey, 5);
    EXPECT_EQ(makeUpdater()->manifestUrl(), MacAppUpdater::defaultManifestUrl());
    settings->setValue(MacAppUpdater::manifestUrlKey, "");
    EXPECT_EQ(makeUpdater()->manifestUrl(), "") << "an empty text is still a text";
}

TEST_F(SettingsTest, autoCheckReadsAnyStoredValueAsBoolean)
{
    struct Case {
        // Holds booleans, numbers and text alike. An ini file keeps booleans as text, so "false"
        // must read as false and not as a non-empty string.
        QVariant stored;
        bool expected;
    };
    const Case cases[] = {
        {true, true}, {false, false}, {"true", true}, {"false", false}, {"0", false}, {1, true}, {0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        settings->setValue(MacAppUpdater::autoCheckOnLaunchKey, c.stored);
        EXPECT_EQ(makeUpdater()->autoCheckOnLaunch(), c.expected);
    }
}

TEST_F(SettingsTest, everyAssignmentWritesButOnlyAChangeNotifies)
{
    const auto updater = makeUpdater();
    QSignalSpy urlChanges(updater.get(), &MacAppUpdater::manifestUrlChanged);
    QSignalSpy autoCheckChanges(updater.get(), &MacAppUpdater::autoCheckOnLaunchChanged);

    // Both calls assign the value already in effect: the keys get written, but no signal is sent.
    updater->setManifestUrl(MacAppUpdater::defaultManifestUrl());
    updater->setAutoCheckOnLaunch(true);
    EXPECT_EQ(urlChanges.size(), 0);
    EXPECT_EQ(autoCheckChanges.size(), 0);
    EXPECT_EQ(settings->value(MacAppUpdater::manifestUrlKey).toString(), MacAppUpdater::defaultManifestUrl());
    EXPECT_TRUE(settings->value(MacAppUpdater::autoCheckOnLaunchKey).toBool());

    updater->setManifestUrl("https://mirror.test/update.json");
    updater->setAutoCheckOnLaunch(false);
    ASSERT_EQ(urlChanges.size(), 1);
    EXPECT_EQ(urlChanges[0][0].toString(), "https://mirror.test/update.json");
    ASSERT_EQ(autoCheckChanges.size(), 1);
    EXPECT_FALSE(autoCheckChanges[0][0].toBool());
    // Writes pending changes to the file before a second QSettings object is opened on the same
    // path.
    settings->sync();

    const QSettings reread(folder.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value(MacAppUpdater::manifestUrlKey).toString(), "https://mirror.test/update.json");
    EXPECT_FALSE(reread.value(MacAppUpdater::autoCheckOnLaunchKey).toBool());
}

} // namespace
} // namespace oxbeam
