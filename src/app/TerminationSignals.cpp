/*
 * Turns SIGTERM and SIGINT into a call of `received` on the Qt event loop. The handler writes one
 * byte to one end of a socket pair, and a QSocketNotifier on the other end reads that byte and
 * makes the call. The pair lives in a file-level variable that the handler can reach.
 */
#include "app/TerminationSignals.h"

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace tidepane {

namespace {

// The signal handler may only write to a socket; the event loop reads the other end.
int g_signalSocket[2] = {-1, -1};

void WriteSignal(int /*signal*/) {
    const char byte = 1;
    // A failed write is ignored, and the byte's value carries no meaning.
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &byte, 1);
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by these signals resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> received) : received_(std::move(received)) {
    // Without a pair there is no notifier or handler, so the signals keep their default action and
    // the destructor returns at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSocket) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(g_signalSocket[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalSocket[1], &byte, 1);
        received_();
    });
    SetHandler(WriteSignal);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    // The default action comes back before the sockets close, so no later signal writes to a
    // closed descriptor.
    SetHandler(SIG_DFL);
    notifier_.reset();
    for (int& end : g_signalSocket) {
        ::close(end);
        end = -1;
    }
}

}  // namespace tidepane
