// Loading and saving profiles: a load reads some hundred values from one file, so its cost
// must grow with the file's size and nothing else; a save rewrites the file once.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "settings/motif/MotifDocument.h"
#include "settings/motif/ProfileFile.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"

namespace tidepane {
namespace {

std::string TempProfile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// A profile padded with a foreign section to about the given number of bytes.
std::string WritePaddedProfile(std::size_t bytes) {
    const std::string path = TempProfile("tidepane-bench-load.mtp");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "[Path]\r\nPoints=10,10;200,10;100,150\r\n[Path1]\r\nEffect=Bubble\r\nCount=20\r\n[Notes]\r\n";
    for (std::size_t written = 0, line = 0; written < bytes; ++line) {
        const std::string text = "Note" + std::to_string(line) + "=" + std::string(60, 'x') + "\r\n";
        out << text;
        written += text.size();
    }
    out << "[Animation]\r\nFramerate=20\r\n";
    return path;
}

void BM_LoadProfile(benchmark::State& state) {
    const std::string path = WritePaddedProfile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        clsSettingsMotive motive;
        motive.LoadSettings(path);
        clssettingsMotiveText texts;
        texts.LoadSettings(path);
        benchmark::DoNotOptimize(motive.m_Framerate);
    }
    state.SetComplexityN(state.range(0));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadProfile)->RangeMultiplier(8)->Range(1 << 10, 1 << 23)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveProfile(benchmark::State& state) {
    clsSettingsMotive motive;
    motive.m_PathPoints[0].SetPathPointString("10,10;200,10;100,150");
    motive.m_PathPoints[0].Effect = "Ripple";
    const MotifDocument document = MotifDocumentOf(motive, clssettingsMotiveText{});
    const std::string path = TempProfile("tidepane-bench-save.mtp");
    for (auto _ : state) {
        std::filesystem::remove(path);
        benchmark::DoNotOptimize(SaveProfileFile(document, path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepane
