/*
 * Polls org.freedesktop.ScreenSaver's GetSessionIdleTime. Create makes one trial call and keeps
 * the source only when it answers with a number; PolledIdleSource then calls IdleTime on each
 * tick.
 */
#include "platform/idle/FreedesktopScreenSaverSource.h"

#include "platform/idle/SessionBus.h"

namespace tidepane::idle {

std::unique_ptr<IdleSource> FreedesktopScreenSaverSource::Create() {
    auto source = std::make_unique<FreedesktopScreenSaverSource>();
    return source->IdleTime() ? std::move(source) : nullptr;
}

QString FreedesktopScreenSaverSource::Describe() const { return QStringLiteral("org.freedesktop.ScreenSaver"); }

std::optional<std::chrono::milliseconds> FreedesktopScreenSaverSource::IdleTime() {
    static const BusMethod kGetSessionIdleTime{
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime")};
    const auto seconds = CallSessionBus(kGetSessionIdleTime);
    if (!seconds || !seconds->canConvert<uint>()) return std::nullopt;
    // The answer comes in whole seconds, so the idle time here moves in steps of 1000 ms, e.g. 7
    // becomes 7000 ms.
    return std::chrono::seconds(seconds->toUInt());
}

}  // namespace tidepane::idle
