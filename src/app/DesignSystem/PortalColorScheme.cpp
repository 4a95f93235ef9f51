#include "DesignSystem/PortalColorScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace oxbeam {

namespace {

// An unanswered read must not leave "system" waiting on a portal that is slow to start.
constexpr int readTimeoutMs = 3000;

QVariant unwrapped(QVariant value)
{
    // Read answers a variant inside a variant; the change signal sends one.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) return {};
    return value;
}

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus))
{
    if (!bus_.isConnected()) return;
    // QtDBus finds the slot's argument types by name; this one is known only once registered.
    qRegisterMetaType<QDBusVariant>();
    // The service name makes QtDBus accept the signal only from the name's current owner.
    bus_.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
                 QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(interface), QStringLiteral("Read"));
    read << QString::fromLatin1(settingNamespace) << QString::fromLatin1(settingKey);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(read, readTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColorScheme::onReadFinished);
}

std::optional<ColorScheme> PortalColorScheme::fromSetting(const QVariant& value)
{
    const QVariant inner = unwrapped(value);
    bool ok = false;
    const uint number = inner.toUInt(&ok);
    if (!ok || (inner.metaType() != QMetaType::fromType<uint>() && inner.metaType() != QMetaType::fromType<int>())) {
        return std::nullopt;
    }
    switch (number) {
    case 1: return ColorScheme::dark;
    case 2: return ColorScheme::light;
    default: return std::nullopt;
    }
}

void PortalColorScheme::onReadFinished(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    // A change heard meanwhile is newer than this answer.
    if (heardChange_) return;
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) return;
    adopt(fromSetting(QVariant::fromValue(reply.value())));
}

void PortalColorScheme::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != QLatin1String(settingNamespace) || key != QLatin1String(settingKey)) {
        return;
    }
    heardChange_ = true;
    adopt(fromSetting(value.variant()));
}

void PortalColorScheme::adopt(std::optional<ColorScheme> preference)
{
    if (preference == preference_) return;
    preference_ = preference;
    emit changed();
}

} // namespace oxbeam
