/*
 * Passes the data store's announcements on to the screens as Qt signals and holds the active
 * theme. Settings live in the store: reads and writes go straight to it, and a change reaches the
 * screens through the subscription made in the constructor, not from the setter.
 */
#include "AppContext.h"

#include "Repositories/DesktopDataStore.h"

namespace oxbeam {

AppContext::AppContext(MacAppUpdater& updater, DesktopDataStore& store, QObject* parent)
    : QObject(parent), updater_(updater), store_(store)
{
    // The store announces after its change, on this thread; the file is written behind it.
    storeSubscriptions_.push_back(store_.settingsChanged().subscribe([this] { emit settingsChanged(); }));
    storeSubscriptions_.push_back(store_.playersChanged().subscribe([this] { emit playersChanged(); }));
    storeSubscriptions_.push_back(store_.playerGroupsChanged().subscribe([this] { emit playerGroupsChanged(); }));
    storeSubscriptions_.push_back(store_.matchesChanged().subscribe([this] { emit matchesChanged(); }));
    storeSubscriptions_.push_back(store_.tournamentsChanged().subscribe([this] { emit tournamentsChanged(); }));
    storeSubscriptions_.push_back(store_.lastWriteChanged().subscribe([this] { emit lastWriteChanged(); }));
}

AppContext::~AppContext() = default;

const AppSettingsModel& AppContext::settings() const
{
    return store_.settings();
}

void AppContext::setSettings(const AppSettingsModel& settings)
{
    store_.setSettings(settings);
}

void AppContext::setTheme(const AppTheme& theme)
{
    // An equal theme emits nothing, which spares the screens a restyle. A new one is stored before
    // the signal, since slots read it through theme().
    if (theme == theme_) return;
    theme_ = theme;
    emit themeChanged();
}

} // namespace oxbeam
