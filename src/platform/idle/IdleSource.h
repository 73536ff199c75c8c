#pragma once
// Where the session's idle time comes from: one implementation per kind of desktop (the Wayland
// idle protocols, GNOME's and the freedesktop D-Bus services, X11's screen-saver extension).

#include <QObject>
#include <QString>

#include <chrono>

namespace tidepane::idle {

class IdleSource : public QObject {
    Q_OBJECT
public:
    // What the source is, for the user: "the Wayland protocol ext-idle-notify-v1" and the like.
    virtual QString Describe() const = 0;
    // Arms the watch: idle() follows once the session has had no input for `timeout`, counted
    // from now or from the last input, whichever came later. It comes once per call.
    virtual void Watch(std::chrono::milliseconds timeout) = 0;

signals:
    void idle();
    // The source went away (the compositor or the bus service ended); no idle() comes any more.
    void lost();
};

}  // namespace tidepane::idle
