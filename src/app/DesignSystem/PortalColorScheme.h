#pragma once

#include "DesignSystem/ColorScheme.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace oxbeam {

// The desktop's dark or light preference as the freedesktop desktop portal tells it: the
// setting "color-scheme" of "org.freedesktop.appearance", read once without blocking and
// then followed through the portal's change signal. Only the portal's own bus name is
// listened to.
class PortalColorScheme : public QObject {
    Q_OBJECT
public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";
    static constexpr const char* interface = "org.freedesktop.portal.Settings";
    static constexpr const char* settingNamespace = "org.freedesktop.appearance";
    static constexpr const char* settingKey = "color-scheme";

    // A disconnected bus (no session bus) gives a portal that never answers.
    explicit PortalColorScheme(QDBusConnection bus, QObject* parent = nullptr);

    // Dark or light once the portal has said so; none before its answer, without a portal,
    // or when the desktop states no preference.
    std::optional<ColorScheme> preference() const { return preference_; }

    // The setting's value (1 dark, 2 light, 0 no preference), in the variants the portal
    // wraps it in; anything else is no preference.
    static std::optional<ColorScheme> fromSetting(const QVariant& value);

signals:
    void changed();

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void onReadFinished(QDBusPendingCallWatcher* call);
    void adopt(std::optional<ColorScheme> preference);

    QDBusConnection bus_;
    std::optional<ColorScheme> preference_;
    bool heardChange_ = false;
};

} // namespace oxbeam
