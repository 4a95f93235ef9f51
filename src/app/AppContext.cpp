#include "AppContext.h"

namespace oxbeam {

AppContext::AppContext(MacAppUpdater& updater, QObject* parent) : QObject(parent), updater_(updater) {}

AppContext::~AppContext() = default;

const AppSettingsModel& AppContext::settings() const
{
    return settings_;
}

void AppContext::setSettings(const AppSettingsModel& settings)
{
    if (settings == settings_) return;
    settings_ = settings;
    emit settingsChanged();
}

void AppContext::setTheme(const AppTheme& theme)
{
    if (theme == theme_) return;
    theme_ = theme;
    emit themeChanged();
}

} // namespace oxbeam
