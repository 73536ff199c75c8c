#pragma once
// Runs a program as a hostile file would meet it: with its address space limited, optionally
// its file sizes too (a full disk), and for at most a given time. Standard output and error
// are pipes the caller reads, so a program that waits for its reader shows as such.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tidepane::testing {

struct Limits {
    std::size_t addressSpaceBytes = 0;          // 0: no limit
    std::optional<std::size_t> fileSizeBytes;   // a disk that is full beyond this size
    std::chrono::milliseconds time{20000};      // the program is killed after this
    // Read at most this many bytes of standard output, then close it, as "| head -c N" does.
    std::optional<std::size_t> readOutputBytes;
};

struct BoundedRun {
    enum class End { Exited, Signalled, StillRunning };
    End end = End::StillRunning;  // StillRunning: killed when its time was up
    int exitCode = -1;            // when Exited
    int signal = 0;               // when Signalled
    std::string out;
    std::string err;

    bool Exited(int code) const { return end == End::Exited && exitCode == code; }
};

// Runs program with arguments in the caller's environment.
BoundedRun RunBounded(const std::string& program, const std::vector<std::string>& arguments, const Limits& limits);

// Describes how a run ended, for failure messages.
std::string Describe(const BoundedRun& run);

}  // namespace tidepane::testing
