#include "hostile/BoundedRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

extern char** environ;

namespace tidepane::testing {

namespace {

// Output beyond this is read and dropped, so an endless writer cannot fill the test's memory.
constexpr std::size_t kKeptOutputBytes = 1 << 20;

void SetLimit(int resource, std::size_t bytes) {
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(resource, &limit);
}

// Reads what is there, keeping up to keep bytes in all; false at the end of the stream (or
// when nothing is there yet and wait is false).
bool Drain(int fd, std::string& kept, std::size_t keep, bool wait = true) {
    std::array<char, 4096> buffer{};
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) return wait && (errno == EINTR || errno == EAGAIN);
    if (got == 0) return false;
    kept.append(buffer.data(), std::min(static_cast<std::size_t>(got), keep - std::min(keep, kept.size())));
    return true;
}

}  // namespace

BoundedRun RunBounded(const std::string& program, const std::vector<std::string>& arguments, const Limits& limits) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    BoundedRun run;
    if (::pipe2(out, O_CLOEXEC) != 0) return run;
    if (::pipe2(err, O_CLOEXEC) != 0) return run;

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only what is safe between fork and exec.
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (limits.addressSpaceBytes > 0) SetLimit(RLIMIT_AS, limits.addressSpaceBytes);
        if (limits.fileSizeBytes) {
            SetLimit(RLIMIT_FSIZE, *limits.fileSizeBytes);
            ::signal(SIGXFSZ, SIG_IGN);  // a full disk fails the write; it kills nobody
        }
        ::signal(SIGPIPE, SIG_DFL);
        ::execve(program.c_str(), argv.data(), environ);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // A child of the program may keep the pipes open after it ended; reads never wait.
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    if (pid < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    const std::size_t outKeep = limits.readOutputBytes.value_or(kKeptOutputBytes);
    bool outOpen = true;
    bool errOpen = true;
    int status = 0;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
        ::poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 50)));
        if (outOpen && fds[0].revents != 0) {
            outOpen = Drain(out[0], run.out, outKeep);
            if (limits.readOutputBytes && run.out.size() >= *limits.readOutputBytes) outOpen = false;
            if (!outOpen) ::close(out[0]);
        }
        if (errOpen && fds[1].revents != 0) {
            errOpen = Drain(err[0], run.err, kKeptOutputBytes);
            if (!errOpen) ::close(err[0]);
        }
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.end = BoundedRun::End::Exited;
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.end = BoundedRun::End::Signalled;
        run.signal = WTERMSIG(status);
    }
    // What the program wrote last.
    if (outOpen) {
        while (Drain(out[0], run.out, outKeep, false)) {
        }
        ::close(out[0]);
    }
    if (errOpen) {
        while (Drain(err[0], run.err, kKeptOutputBytes, false)) {
        }
        ::close(err[0]);
    }
    return run;
}

std::string Describe(const BoundedRun& run) {
    std::string text;
    switch (run.end) {
    case BoundedRun::End::Exited: text = "exited with " + std::to_string(run.exitCode); break;
    case BoundedRun::End::Signalled: text = "killed by signal " + std::to_string(run.signal); break;
    case BoundedRun::End::StillRunning: text = "still running when its time was up"; break;
    }
    return text + "\nstdout: " + run.out.substr(0, 2000) + "\nstderr: " + run.err.substr(0, 2000);
}

}  // namespace tidepane::testing
