#pragma once
// The heart of "tidepane idle-start": starts the screen saver each time the session has been
// idle long enough, one at a time, and watches again once it has ended.

#include "platform/idle/IdleSource.h"

#include <QProcess>
#include <QString>

#include <chrono>
#include <memory>

namespace tidepane {

class IdleSaverLoop {
public:
    // `saver` is the screen-saver program, started with "/s".
    IdleSaverLoop(std::unique_ptr<idle::IdleSource> source, QString saver, std::chrono::milliseconds timeout);

    // Says which source it uses and begins to watch. The event loop ends with status 1 when the
    // source goes away or the screen saver cannot be started.
    void Start();

private:
    void OnIdle();
    void OnSaverEnded();
    void End(const QString& reason);

    std::unique_ptr<idle::IdleSource> source_;
    QString saverProgram_;
    std::chrono::milliseconds timeout_;
    QProcess saver_;
};

}  // namespace tidepane
