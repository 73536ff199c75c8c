#pragma once
// SIGTERM and SIGINT as a call on the event loop, so the program can close its windows and
// end cleanly: XScreenSaver ends the programs it runs with SIGTERM. While the object lives
// the two signals no longer end the process at once; afterwards their default action is back.

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace tidepane {

class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> received);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> received_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tidepane
