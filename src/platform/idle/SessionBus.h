#pragma once
// One call to a service on the session bus, answered within a second or not at all.

#include <QString>
#include <QVariant>

#include <optional>

namespace tidepane::idle {

struct BusMethod {
    QString service;
    QString path;
    QString interface;
    QString method;
};

// The first value of the answer; nothing when there is no session bus, no such service, or the
// service answers with an error or not in time.
std::optional<QVariant> CallSessionBus(const BusMethod& method, const QVariantList& arguments = {});

}  // namespace tidepane::idle
