/*
 * Gives the shell's tests a complete application, built when first asked for. SetUp prepares the
 * update settings, options() combines them with callbacks that record into opened and notices, and
 * app() starts the application from the result. content(), context() and state() go through app(),
 * so using any of them starts it as well.
 */
#pragma once

#include "AppContext.h"
#include "ContentView.h"
#include "KorvaneMacApp.h"
#include "WindowState.h"
#include "app/TestUpdaterOptions.h"

#include <QListWidget>
#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace oxbeam::testing {

// A started application on a temporary data folder and temporary update settings, with
// the launch check off unless a test asks otherwise; nothing of the user's is touched.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        updaterSettings = testUpdaterSettings(folder);
    }

    // Virtual so that a fixture can add to the options; app() calls it after construction, when an
    // override is in effect.
    virtual KorvaneMacAppOptions options()
    {
        KorvaneMacAppOptions result;
        result.dataFolder = folder.filePath(QStringLiteral("data"));
        result.updater = testUpdaterOptions(updaterSettings, folder);
        result.openFile = [this](const QString& path) { opened.append(path); };
        result.showAlreadyRunning = [this](const QString& message) { notices.append(message); };
        return result;
    }

    // Starts the application (once) and returns it.
    KorvaneMacApp& app()
    {
        if (!app_) {
            app_ = std::make_unique<KorvaneMacApp>(options());
            EXPECT_TRUE(app_->start());
        }
        return *app_;
    }

    ContentView& content() { return *app().contentView(); }
    AppContext& context() { return *app().context(); }
    WindowState& state() { return app().state(); }

    void setLanguage(AppLanguageCode lang)
    {
        AppSettingsModel settings = context().settings();
        settings.languageCode = lang;
        context().setSettings(settings);
    }

    void setTheme(AppThemePreference theme)
    {
        AppSettingsModel settings = context().settings();
        settings.themePreference = theme;
        context().setSettings(settings);
    }

    QTemporaryDir folder;
    std::shared_ptr<QSettings> updaterSettings;
    QStringList opened;
    QStringList notices;

private:
    // Declared last so that it is destroyed first, while the folder, the settings and the lists
    // its callbacks write to still exist.
    std::unique_ptr<KorvaneMacApp> app_;
};

} // namespace oxbeam::testing
