/*
 * Checks the desktop portal's colour preference against a real D-Bus daemon that the fixture
 * starts for each test. A fake portal registers on that private bus and answers Read calls or
 * sends change signals, while the scheme under test listens over a connection of its own. The
 * scheme starts from the platform palette and switches once the portal's answer arrives through
 * the event loop. Tests therefore give portal and palette opposite values and wait for the switch.
 */
#include "DesignSystem/PortalColorScheme.h"
#include "DesignSystem/SystemColorScheme.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace oxbeam {
namespace {

// Puts the value inside the given number of nested D-Bus variants; zero returns it unchanged.
QVariant wrapped(QVariant value, int times)
{
    for (int i = 0; i < times; ++i) value = QVariant::fromValue(QDBusVariant(value));
    return value;
}

TEST(PortalColorScheme, ReadsTheSettingInWhateverVariantsWrapIt)
{
    struct Case {
        QVariant value;
        std::optional<ColorScheme> expected;
    };
    // Just the unsigned values 1 and 2 name a scheme. The text "1" and the boolean true are
    // refused, although QVariant could convert both to a number.
    const Case cases[] = {
        {wrapped(1u, 2), ColorScheme::dark}, // what Read answers
        {wrapped(2u, 2), ColorScheme::light},
        {wrapped(1u, 1), ColorScheme::dark}, // what the change signal sends
        {QVariant(2u), ColorScheme::light},
        {wrapped(0u, 2), std::nullopt}, // no preference
        {wrapped(3u, 2), std::nullopt},
        {wrapped(QStringLiteral("1"), 2), std::nullopt},
        {wrapped(true, 1), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortalColorScheme::fromSetting(c.value), c.expected) << c.value.typeName();
    }
}

// A stand-in for the desktop portal's settings interface. QtDBus calls it on its own
// thread, hence the atomics.
class FakePortal : public QDBusVirtualObject {
public:
    std::atomic<uint> colorScheme = 0;
    std::atomic<int> reads = 0;

    // The sending connection is a parameter so that a test can emit the very same signal from a
    // peer that is not the portal.
    void announce(QDBusConnection& from, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(PortalColorScheme::path),
                                                         QString::fromLatin1(PortalColorScheme::interface),
                                                         QStringLiteral("SettingChanged"));
        // The arguments are the setting's namespace, its key and the new value in a single
        // variant, one layer fewer than in the reply to Read.
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        from.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    // Returning false leaves the message to QtDBus as unhandled; returning true means a reply has
    // been sent here, be it a value or an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String(PortalColorScheme::interface) || message.member() != QLatin1String("Read")) {
            return false;
        }
        // Counted before the arguments are checked, so a request for a wrong setting shows up in
        // the count too.
        ++reads;
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() != 2 || arguments[0].toString() != QLatin1String("org.freedesktop.appearance")
            || arguments[1].toString() != QLatin1String("color-scheme")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                     QStringLiteral("Requested setting not found")));
            return true;
        }
        // Read wraps the value in a second variant.
        const uint value = colorScheme;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value))))));
        return true;
    }
};

// A private session bus with nothing on it that could be started on demand.
class PrivateBus : public ::testing::Test {
protected:
    // Writes a bus configuration, starts the daemon and learns its address from its output. When
    // the daemon is not installed the test body is skipped, but TearDown still runs, which is why
    // it checks the process state.
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_TRUE(folder.isValid());
        QFile config(folder.filePath(QStringLiteral("bus.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // The socket is created in the temporary folder, which keeps the bus apart from the user's
        // session. The policy lets any peer own names and send to others, as both the portal and
        // the stranger need.
        config.write("<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(folder.path())
                     + "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        config.close();
        // Without forking the daemon stays our direct child, so killing the process in TearDown
        // ends the bus; the 1 sends the address to standard output, where it is read.
        daemon_.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForStarted(10'000));
        // Waits for a complete line, as a partial read would yield a cut address.
        ASSERT_TRUE(QTest::qWaitFor([this] { return daemon_.canReadLine(); }, 10'000));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        ASSERT_FALSE(address_.isEmpty());
    }

    void TearDown() override
    {
        // QtDBus keeps connections by name for the whole process. One left open would be handed to
        // the next test asking for that name, still tied to this test's bus.
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.kill();
            daemon_.waitForFinished(5'000);
        }
    }

    QDBusConnection connect(const QString& name)
    {
        // Remembered before connecting, so that TearDown also drops a connection whose attempt
        // failed.
        names_ << name;
        QDBusConnection result = QDBusConnection::connectToBus(address_, name);
        EXPECT_TRUE(result.isConnected()) << result.lastError().message().toStdString();
        return result;
    }

    // Puts the fake portal on the bus under the portal's name.
    QDBusConnection publish(FakePortal& portal)
    {
        QDBusConnection bus = connect(QStringLiteral("oxbeam-test-portal"));
        // The object is registered before the name, so whoever finds the portal's name on the bus
        // also finds the object behind it.
        EXPECT_TRUE(bus.registerVirtualObject(QString::fromLatin1(PortalColorScheme::path), &portal));
        EXPECT_TRUE(bus.registerService(QString::fromLatin1(PortalColorScheme::service)));
        return bus;
    }

    QTemporaryDir folder;

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

SystemColorScheme::Sources sourcesWith(QDBusConnection bus, ColorScheme platform)
{
    SystemColorScheme::Sources result;
    result.bus = std::move(bus);
    // The platform is captured by value, since the function outlives this call.
    result.platformPalette = [platform] {
        QPalette palette;
        const bool dark = platform == ColorScheme::dark;
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        palette.setColor(QPalette::WindowText, dark ? QColor(240, 240, 240) : QColor(20, 20, 20));
        return std::optional<QPalette>(palette);
    };
    return result;
}

using Portal = PrivateBus;

// Sends the portal's change signal until the scheme shows it: QtDBus learns who owns the
// portal's name only shortly after subscribing, and drops the signal until then.
bool announceUntilSeen(FakePortal& portal, QDBusConnection& bus, uint value, const SystemColorScheme& scheme,
                       ColorScheme expected)
{
    // Up to 100 attempts of 100 ms, about ten seconds in all. The expected scheme must differ from
    // the current one, or the first check succeeds without any signal having been seen.
    for (int attempt = 0; attempt < 100; ++attempt) {
        portal.announce(bus, value);
        if (QTest::qWaitFor([&] { return scheme.current() == expected; }, 100)) return true;
    }
    return false;
}

TEST_F(Portal, ItsPreferenceWinsOverThePlatformPaletteAndIsFollowed)
{
    FakePortal portal;
    portal.colorScheme = 1;
    // Published before the scheme exists, so that its first read finds an owner for the name.
    QDBusConnection portalBus = publish(portal);

    // The platform palette says light (as GNOME's does); until the answer that is what shows.
    SystemColorScheme scheme(sourcesWith(connect(QStringLiteral("oxbeam-test-app")), ColorScheme::light));
    // The event loop has not turned since the scheme was made, so the portal's answer cannot have
    // been taken in yet.
    EXPECT_EQ(scheme.current(), ColorScheme::light);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme.current() == ColorScheme::dark; }, 10'000));
    // The preference was obtained with a single read.
    EXPECT_EQ(portal.reads, 1);

    EXPECT_TRUE(announceUntilSeen(portal, portalBus, 2, scheme, ColorScheme::light));
    EXPECT_TRUE(announceUntilSeen(portal, portalBus, 1, scheme, ColorScheme::dark));
    // "No preference" leaves it to the platform palette.
    EXPECT_TRUE(announceUntilSeen(portal, portalBus, 0, scheme, ColorScheme::light));
}

TEST_F(Portal, OnlyThePortalItselfIsListenedTo)
{
    FakePortal portal;
    portal.colorScheme = 2;
    QDBusConnection portalBus = publish(portal);
    // The platform says dark and the portal light, so reaching light proves that the portal's
    // answer arrived.
    SystemColorScheme scheme(sourcesWith(connect(QStringLiteral("oxbeam-test-app")), ColorScheme::dark));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme.current() == ColorScheme::light; }, 10'000));
    // The portal is heard...
    ASSERT_TRUE(announceUntilSeen(portal, portalBus, 1, scheme, ColorScheme::dark));

    // ...and another peer sending the same signal from the same path is not.
    QDBusConnection stranger = connect(QStringLiteral("oxbeam-test-stranger"));
    QSignalSpy changes(&scheme, &SystemColorScheme::changed);
    // The stranger announces light while the scheme is dark, so obeying it would be visible.
    portal.announce(stranger, 2);
    portal.announce(stranger, 2);
    // An absence cannot be waited for, so the event loop runs for a fixed time in which a wrongly
    // accepted signal would arrive.
    QTest::qWait(300);
    EXPECT_EQ(scheme.current(), ColorScheme::dark);
    EXPECT_EQ(changes.count(), 0);
    // The portal itself still is.
    EXPECT_TRUE(announceUntilSeen(portal, portalBus, 2, scheme, ColorScheme::light));
}

TEST_F(Portal, WithoutAPortalThePlatformPaletteDecides)
{
    // Both schemes are tried, so a fixed default could not pass.
    for (ColorScheme platform : {ColorScheme::dark, ColorScheme::light}) {
        SystemColorScheme scheme(sourcesWith(connect(QStringLiteral("oxbeam-test-lonely")), platform));
        QSignalSpy changes(&scheme, &SystemColorScheme::changed);
        QTest::qWait(300); // the read fails at once: nobody owns the portal's name
        EXPECT_EQ(scheme.current(), platform);
        EXPECT_EQ(changes.count(), 0);
        // Closed inside the loop so that the second round opens a fresh connection under the same
        // name instead of getting this one back.
        QDBusConnection::disconnectFromBus(QStringLiteral("oxbeam-test-lonely"));
    }
}

} // namespace
} // namespace oxbeam
