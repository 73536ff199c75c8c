#pragma once
// Frames into a video file. The file's extension picks the writer: ".webm" (VP9, Opus) and
// ".mp4" (H.264, AAC) through GStreamer, ".webp" (animated WebP) and ".gif", both without sound.

#include <memory>
#include <string>

#include "base/Result.h"
#include "effects/PixelArray.h"

namespace tidepane {

// What a video file is asked to hold.
struct VideoTarget {
    std::string file;
    int width = 0;
    int height = 0;
    int framesPerSecond = 25;
    long long frames = 0;
    std::string music;  // the sound track's source, "" for a silent video
};

class VideoWriter {
public:
    virtual ~VideoWriter() = default;
    // Takes one frame of the target's size; fails when the encoder failed.
    virtual Status Add(const PixelArray& frame) = 0;
    // Ends the video and waits until the file is written whole.
    virtual Status Finish() = 0;
};

// The writer for the target's extension; fails, naming the Debian package that brings a missing
// encoder, for an extension it does not know, or when the file cannot be written.
Result<std::shared_ptr<VideoWriter>> OpenVideoWriter(const VideoTarget& target);

// Why the music file cannot be decoded into a sound track; "" when it can.
std::string MusicProblem(const std::string& file);

// Whether the format of file carries sound.
bool VideoHasSound(const std::string& file);

// The extensions there are writers for, for messages: ".webm, .mp4, .webp, .gif".
std::string VideoExtensions();

}  // namespace tidepane
