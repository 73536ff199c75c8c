/*
 * Stands in for a playback device in tests. open succeeds only for paths listed in lengths, and
 * play can be made to fail through playFails. status reports the listed length and whatever
 * position the test sets.
 */
#pragma once
#include "music/MediaDevice.h"

#include <filesystem>
#include <map>

namespace tidepane::testing {

namespace fs = std::filesystem;

// A playback device whose pieces, lengths and progress the test sets.
class FakeMediaDevice : public MediaDevice {
public:
    std::map<fs::path, std::int32_t> lengths;  // the files that open, with their lengths
    fs::path openFile;
    bool playing = false;
    bool repeat = false;
    std::int32_t position = 0;
    // Counts every call to open, including the ones that fail.
    int opens = 0;
    bool playFails = false;

    bool open(const fs::path& file) override {
        ++opens;
        if (!lengths.count(file)) return false;
        openFile = file;
        return true;
    }
    bool waitUntilLoaded() override { return !openFile.empty(); }
    bool play(bool repeatFlag) override {
        if (playFails) return false;
        playing = true;
        repeat = repeatFlag;
        position = 0;
        return true;
    }
    void stop() override { playing = false; }
    void close() override {
        openFile.clear();
        playing = false;
    }
    MediaStatus status() const override {
        // With nothing open the status is default-constructed; otherwise the length comes from
        // lengths, which open made sure holds the file.
        if (openFile.empty()) return {};
        return {lengths.at(openFile), position, playing ? "playing" : "stopped"};
    }
};

}  // namespace tidepane::testing
