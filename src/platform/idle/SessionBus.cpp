#include "platform/idle/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tidepane::idle {

// A desktop service that takes longer is as good as absent for a watch that runs every second.
constexpr int kAnswerTimeoutMs = 1000;

std::optional<QVariant> CallSessionBus(const BusMethod& method, const QVariantList& arguments) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(method.service, method.path, method.interface, method.method);
    call.setArguments(arguments);
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return std::nullopt;
    return answer.arguments().front();
}

}  // namespace tidepane::idle
