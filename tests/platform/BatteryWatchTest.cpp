// The battery watch against a stand-in for UPower on a message bus of the test's own.

#include "platform/BatteryWatch.h"

#include "support/MissingTool.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tidepane {
namespace {

const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kPath = QStringLiteral("/org/freedesktop/UPower");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Answers Get(org.freedesktop.UPower, OnBattery) with `onBattery`, and announces changes.
class FakeUPower final : public QDBusVirtualObject {
public:
    // Keeps the connection that Announce sends its signals on.
    explicit FakeUPower(QDBusConnection bus) : bus_(std::move(bus)) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Only Properties.Get is answered; returning false leaves every other call unhandled.
        if (message.interface() != kProperties || message.member() != QStringLiteral("Get")) return false;
        // The reply carries onBattery, whatever interface and property the call names.
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(onBattery))));
        return true;
    }
    QString introspect(const QString& /*path*/) const override { return {}; }

    // Sends PropertiesChanged with the new value, or with the value only named as changed.
    void Announce(bool value, bool invalidateOnly) {
        // Set before the signal goes out, so a Get made in answer to the signal already sees the
        // new value.
        onBattery = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kProperties, QStringLiteral("PropertiesChanged"));
        signal << kService;
        if (invalidateOnly) {
            // An empty changed map with OnBattery only listed as invalidated: the watch has to ask
            // again with Get to learn the value.
            signal << QVariantMap() << QStringList{QStringLiteral("OnBattery")};
        } else {
            signal << QVariantMap{{QStringLiteral("OnBattery"), value}} << QStringList();
        }
        bus_.send(signal);
    }

    bool onBattery = false;

private:
    QDBusConnection bus_;
};

// Pumps events in slices of at most 20 ms for up to five seconds, then returns the condition as it
// stands at the end.
bool WaitFor(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(BatteryWatchTest, FollowsUPowersOnBatteryProperty) {
    // Without dbus-daemon there is no private bus for the test to run on.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        TIDEPANE_WITHOUT_TOOL("dbus-daemon is missing");
    }
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    QProcess daemon;
    // --print-address=1 writes the bus address to standard output, which is read as the first line
    // below.
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

    std::vector<bool> reported;
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        FakeUPower upower(service);
        upower.onBattery = true;
        // The object is registered before the name is taken, so a caller that reaches the name
        // finds the path already served.
        ASSERT_TRUE(service.registerVirtualObject(kPath, &upower));
        ASSERT_TRUE(service.registerService(kService));

        const BatteryWatch watch([&](bool onBattery) { reported.push_back(onBattery); },
                                 QDBusConnection::connectToBus(address, QStringLiteral("watch")));
        // upower.onBattery was set to true before the watch started, so this is the value read at
        // the start.
        ASSERT_TRUE(WaitFor([&] { return watch.OnBattery(); })) << "the value at the start";
        upower.Announce(false, false);
        ASSERT_TRUE(WaitFor([&] { return !watch.OnBattery(); })) << "a change with its value";
        upower.Announce(true, true);
        ASSERT_TRUE(WaitFor([&] { return watch.OnBattery(); })) << "a change named only";
        // One report for each value: the start, the change that carries its value, and the change
        // that is only named.
        EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
        service.unregisterObject(kPath);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("watch"));
    daemon.kill();
    daemon.waitForFinished(3000);
}

}  // namespace
}  // namespace tidepane
