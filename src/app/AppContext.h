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
    AppContext(MacAppUpdater& updater, DesktopDataStore& store, QObject* parent = nullptr);
    ~AppContext() override;

    MacAppUpdater& updater() const { return updater_; }
    DesktopDataStore& store() const { return store_; }

    // The store's settings.
    const AppSettingsModel& settings() const;
    AppLanguageCode language() const { return settings().languageCode; }
    // Assigns the store's settings, which announces them but does not save: the settings
    // screen saves explicitly.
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
    // The store's lastWrite() changed (a write failed, or worked again after a failure).
    void lastWriteChanged();
    void themeChanged();

private:
    MacAppUpdater& updater_;
    DesktopDataStore& store_;
    std::vector<Subscription> storeSubscriptions_;
    AppTheme theme_ = AppTheme::resolve(AppThemePreference::dark, ColorScheme::dark);
};

} // namespace oxbeam
