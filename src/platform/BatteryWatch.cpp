/*
 * Follows UPower's OnBattery property over D-Bus. The constructor subscribes to PropertiesChanged
 * and starts an asynchronous Get. Both the signal and the reply feed Take, which stores the value
 * and calls the callback only when it differs from the stored one.
 */
#include "platform/BatteryWatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tidepane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kPath = QStringLiteral("/org/freedesktop/UPower");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kOnBattery = QStringLiteral("OnBattery");

}  // namespace

BatteryWatch::BatteryWatch(std::function<void(bool)> changed, QDBusConnection bus)
    : changed_(std::move(changed)), bus_(std::move(bus)) {
    bus_.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                 SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    Read();
}

void BatteryWatch::Read() {
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kService << kOnBattery;
    // Get is asynchronous with a 1000 ms timeout. Parenting the watcher to this object ties its
    // lifetime to the watch until deleteLater runs.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(get, 1000), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // An error, a timeout or an unreadable reply counts as not on battery.
        Take(reply.isValid() && reply.value().variant().toBool());
    });
}

void BatteryWatch::Take(bool onBattery) {
    if (onBattery == onBattery_) return;
    onBattery_ = onBattery;
    changed_(onBattery_);
}

void BatteryWatch::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                     const QStringList& invalidated) {
    if (interface != kService) return;
    if (const auto value = changed.find(kOnBattery); value != changed.end()) {
        Take(value->toBool());
    } else if (invalidated.contains(kOnBattery)) {
        Read();
    }
}

}  // namespace tidepane
