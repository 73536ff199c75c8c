/*
 * Runs the idle daemon's cycle on Qt signals. When the idle source reports idleness, the loop
 * either watches again or starts the saver process, and the saver's end starts a new watch. Losing
 * the source, or failing to start the saver, exits the event loop with status 1. Start must be
 * called once after construction to arm the first watch.
 */
#include "cli/IdleSaverLoop.h"

#include "platform/idle/SessionState.h"

#include <QCoreApplication>

#include <iostream>

namespace tidepane {

IdleSaverLoop::IdleSaverLoop(std::unique_ptr<idle::IdleSource> source, QString saver,
                             std::chrono::milliseconds timeout)
    : source_(std::move(source)), saverProgram_(std::move(saver)), timeout_(timeout) {
    // What the screen saver prints goes where the daemon's own messages go.
    saver_.setProcessChannelMode(QProcess::ForwardedChannels);
    // All four connections use source_ as their context object, so they are dropped when source_
    // is destroyed together with the loop; the lambdas capture this.
    QObject::connect(source_.get(), &idle::IdleSource::idle, source_.get(), [this] { OnIdle(); });
    QObject::connect(source_.get(), &idle::IdleSource::lost, source_.get(),
                     [this] { End(source_->Describe() + QStringLiteral(" went away")); });
    QObject::connect(&saver_, &QProcess::finished, source_.get(), [this] { OnSaverEnded(); });
    QObject::connect(&saver_, &QProcess::errorOccurred, source_.get(), [this](QProcess::ProcessError error) {
        // Only FailedToStart ends the daemon; other process errors do nothing here.
        if (error == QProcess::FailedToStart) End(QStringLiteral("cannot start ") + saverProgram_);
    });
}

void IdleSaverLoop::Start() {
    std::cout << "Watching the session's idle time through " << source_->Describe().toStdString() << "; "
              << saverProgram_.toStdString() << " starts after "
              << QString::number(std::chrono::duration<double, std::ratio<60>>(timeout_).count()).toStdString()
              << " minutes without input." << std::endl;
    source_->Watch(timeout_);
}

void IdleSaverLoop::OnIdle() {
    // A non-empty reason skips this idle period: the source watches again, so the saver waits at
    // least one more full timeout.
    if (const QString reason = idle::ReasonToHoldBack(); !reason.isEmpty()) {
        std::cout << "Idle, but " << reason.toStdString() << ": the screen saver waits." << std::endl;
        source_->Watch(timeout_);
        return;
    }
    std::cout << "Idle: starting the screen saver." << std::endl;
    // The start is asynchronous, and no watch runs until finished arrives, so only one saver runs
    // at a time.
    saver_.start(saverProgram_, {QStringLiteral("/s")});
}

void IdleSaverLoop::OnSaverEnded() {
    std::cout << "The screen saver ended; watching again." << std::endl;
    source_->Watch(timeout_);
}

void IdleSaverLoop::End(const QString& reason) {
    std::cerr << "tidepane idle-start: " << reason.toStdString() << "; ending." << std::endl;
    // Makes QCoreApplication::exec in RunIdleStartCommand return 1.
    QCoreApplication::exit(1);
}

}  // namespace tidepane
