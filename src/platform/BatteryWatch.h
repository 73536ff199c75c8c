#pragma once
// Whether the computer runs on battery, as UPower tells on the system bus (its property
// OnBattery), followed as it changes. Without UPower the computer counts as on mains power.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace tidepane {

class BatteryWatch final : public QObject {
    Q_OBJECT
public:
    // `changed` is called with the new value whenever it changes; UPower is asked at once and
    // answers later (on battery counts from its answer). The bus is the system bus but for tests.
    explicit BatteryWatch(std::function<void(bool)> changed, QDBusConnection bus = QDBusConnection::systemBus());

    bool OnBattery() const { return onBattery_; }

private slots:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    // Asks UPower for the value.
    void Read();
    void Take(bool onBattery);

    std::function<void(bool)> changed_;
    QDBusConnection bus_;
    bool onBattery_ = false;
};

}  // namespace tidepane
