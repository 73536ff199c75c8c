/*
 * Polls GNOME's IdleMonitor over the session bus. Create keeps the source only when a first
 * GetIdletime call answers with a value that converts to an unsigned 64-bit count;
 * PolledIdleSource calls IdleTime again on every tick.
 */
#include "platform/idle/MutterIdleMonitorSource.h"

#include "platform/idle/SessionBus.h"

namespace tidepane::idle {

std::unique_ptr<IdleSource> MutterIdleMonitorSource::Create() {
    auto source = std::make_unique<MutterIdleMonitorSource>();
    return source->IdleTime() ? std::move(source) : nullptr;
}

QString MutterIdleMonitorSource::Describe() const { return QStringLiteral("GNOME's org.gnome.Mutter.IdleMonitor"); }

std::optional<std::chrono::milliseconds> MutterIdleMonitorSource::IdleTime() {
    static const BusMethod kGetIdletime{QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                        QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")};
    const auto milliseconds = CallSessionBus(kGetIdletime);
    // A missing service, an error or an answer of another type gives nullopt, which
    // PolledIdleSource reports as lost() and stops polling.
    if (!milliseconds || !milliseconds->canConvert<qulonglong>()) return std::nullopt;
    return std::chrono::milliseconds(milliseconds->toULongLong());
}

}  // namespace tidepane::idle
