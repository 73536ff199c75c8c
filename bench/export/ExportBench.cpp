// Exporting 10 s at 1920 x 1080 as WebM, against the same encoder fed 250 frames of a test
// source, measured in the same run: the rendering should not be what the user waits for (the
// target is at most 1.2 times the encoder's own time). The tool's peak resident memory is
// reported too (target: below 200 MB whatever the length).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/VideoWriter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFramesPerSecond = 25;
constexpr int kSeconds = 10;
constexpr long long kFrames = static_cast<long long>(kSeconds) * kFramesPerSecond;

// A second of a test source: a diagonal gradient that moves a little every frame.
std::vector<tidepane::PixelArray> TestSource() {
    std::vector<tidepane::PixelArray> frames;
    for (int f = 0; f < kFramesPerSecond; ++f) {
        tidepane::PixelArray& frame = frames.emplace_back(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* row = frame.Row(y);
            for (int x = 0; x < kWidth; ++x) {
                row[4 * x] = static_cast<std::uint8_t>(x + f * 4);
                row[4 * x + 1] = static_cast<std::uint8_t>(y + f * 2);
                row[4 * x + 2] = static_cast<std::uint8_t>((x + y) / 8);
            }
        }
    }
    return frames;
}

double EncoderAloneSeconds(const std::string& file) {
    static const std::vector<tidepane::PixelArray> source = TestSource();
    const auto started = std::chrono::steady_clock::now();
    const auto writer = tidepane::OpenVideoWriter({file, kWidth, kHeight, kFramesPerSecond, kFrames, {}});
    if (!writer) return -1;
    for (long long frame = 0; frame < kFrames; ++frame) {
        if (!writer.value()->Add(source[static_cast<std::size_t>(frame % kFramesPerSecond)])) return -1;
    }
    if (!writer.value()->Finish()) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// VmHWM of a running process, in megabytes; 0 when it cannot be read.
double PeakResidentMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

struct ToolRun {
    double seconds = -1;  // -1 when it failed
    double peakResidentMegabytes = 0;
};

// Runs the tool on a sample motif with a settings store of its own in configFolder.
ToolRun Export(const std::string& file, const fs::path& configFolder) {
    const std::string themes = TIDEPANE_SOURCE_DIR "/resources/themes/";
    const std::vector<std::string> arguments = {TIDEPANE_BINARY_DIR "/bin/tidepane", "export-video", "--profile",
                                                themes + "lake-dusk.mtp", "--picture", themes + "lake-dusk.jpg",
                                                "--seconds", std::to_string(kSeconds), "--size",
                                                std::to_string(kWidth) + "x" + std::to_string(kHeight), "--seed", "1",
                                                "--no-music", "--out", file};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string configHome = "XDG_CONFIG_HOME=" + configFolder.string();
    std::vector<char*> environment = {const_cast<char*>(configHome.c_str())};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).starts_with("XDG_CONFIG_HOME=")) continue;
        environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    // The peak of the tool's own memory, read while it runs: the resource usage that wait
    // reports would also hold this process's, which the child had before it started the tool.
    double peakResident = 0;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        peakResident = std::max(peakResident, PeakResidentMegabytes(child));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), peakResident};
}

void BM_ExportAgainstEncoderAlone(benchmark::State& state) {
    // The tool reads settings: a store of its own keeps the user's untouched.
    char folderTemplate[] = "/tmp/tidepane-export-bench-XXXXXX";
    const fs::path folder = mkdtemp(folderTemplate);
    double encoder = 0;
    double exported = 0;
    double peakResident = 0;
    for (auto _ : state) {
        const double alone = EncoderAloneSeconds((folder / "alone.webm").string());
        const ToolRun run = Export((folder / "export.webm").string(), folder / "config");
        if (alone < 0 || run.seconds < 0) {
            state.SkipWithError("the encoder or the export failed");
            break;
        }
        encoder += alone;
        exported += run.seconds;
        peakResident = std::max(peakResident, run.peakResidentMegabytes);
        state.SetIterationTime(run.seconds);
    }
    state.counters["encoder_alone_s"] = benchmark::Counter(encoder, benchmark::Counter::kAvgIterations);
    state.counters["export_s"] = benchmark::Counter(exported, benchmark::Counter::kAvgIterations);
    state.counters["export_per_encoder"] = encoder > 0 ? exported / encoder : 0;
    state.counters["tool_peak_resident_MB"] = peakResident;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ExportAgainstEncoderAlone)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
