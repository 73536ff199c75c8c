#pragma once
// The part shared by sources that can only be asked for the idle time (the D-Bus services, X11):
// asks several times a second while armed and reports idle once the time is reached.

#include "platform/idle/IdleSource.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>

namespace tidepane::idle {

class PolledIdleSource : public IdleSource {
public:
    void Watch(std::chrono::milliseconds timeout) override;

protected:
    PolledIdleSource();
    // How long the session has had no input; nothing when the source can no longer tell.
    virtual std::optional<std::chrono::milliseconds> IdleTime() = 0;

private:
    void Poll();

    QTimer poll_;
    QElapsedTimer armed_;
    std::chrono::milliseconds timeout_{0};
};

}  // namespace tidepane::idle
