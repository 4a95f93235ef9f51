#pragma once

#include "DesignSystem/AppTheme.h"
#include "Models/AppSettingsModel.h"
#include "Models/Signal.h"

#include <QObject>

#include <vector>

namespace oxbeam {

class DesktopDataStore;
class MacAppUpdater;

// What every screen is handed: the data store, the update service, the active theme and
// the settings, with Qt signals for the changes the core announces. One per window.
class AppContext : public QObject {
    Q_OBJECT
public:
    // Without a store the context keeps settings of its own (some tests of the shell).
    explicit AppContext(MacAppUpdater& updater, DesktopDataStore* store = nullptr, QObject* parent = nullptr);
    ~AppContext() override;

    MacAppUpdater& updater() const { return updater_; }
    // None while the shell runs without a store (some tests).
    DesktopDataStore* store() const { return store_; }

    const AppSettingsModel& settings() const;
    AppLanguageCode language() const { return settings().languageCode; }
    // Assigns the settings; with a store, the store's (which announces them but does not
    // save: the settings screen saves explicitly).
    void setSettings(const AppSettingsModel& settings);

    const AppTheme& theme() const { return theme_; }
    const AppPalette& palette() const { return theme_.palette; }
    void setTheme(const AppTheme& theme);

signals:
    void settingsChanged();
    void playersChanged();
    void playerGroupsChanged();
    void matchesChanged();
    void tournamentsChanged();
    void themeChanged();

private:
    MacAppUpdater& updater_;
    DesktopDataStore* store_ = nullptr;
    AppSettingsModel settings_;
    std::vector<Subscription> storeSubscriptions_;
    AppTheme theme_ = AppTheme::resolve(AppThemePreference::dark, ColorScheme::dark);
};

} // namespace oxbeam
