#include "cli/GStreamerVideoWriter.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tidepane {

namespace {

// Frames handed over wait in the encoder's queue; beyond this many, Add waits for the encoder.
constexpr std::size_t kQueuedFrames = 4;
// The sound track is cut and faded as 48 kHz stereo 32-bit float samples.
constexpr guint64 kSampleRate = 48000;
constexpr gsize kSampleFrameBytes = 2 * sizeof(float);
constexpr const char* kSoundCaps = "audio/x-raw,format=F32LE,layout=interleaved,channels=2,rate=48000";
// The music fades out over the video's last second.
constexpr double kFadeOutSeconds = 1.0;
// How long the music's decoder may take to recognise the file.
constexpr GstClockTime kMusicProbeTime = 10 * GST_SECOND;

// A file name as a quoted property value of a pipeline description.
std::string QuotedLocation(const std::string& file) {
    gchar* escaped = g_strescape(file.c_str(), nullptr);
    const std::string quoted = std::string("\"") + escaped + "\"";
    g_free(escaped);
    return quoted;
}

// The next message of the given types within timeout (0: only one already there); the text of an
// error, "" for another message, and nullopt for none.
std::optional<std::string> NextMessage(GstElement* pipeline, GstMessageType types, GstClockTime timeout) {
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(bus, timeout, static_cast<GstMessageType>(types | GST_MESSAGE_ERROR));
    gst_object_unref(bus);
    if (message == nullptr) return std::nullopt;
    std::string text;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        text = error != nullptr && error->message != nullptr ? error->message : "the encoder failed";
        g_clear_error(&error);
    }
    gst_message_unref(message);
    return text;
}

// An error the pipeline posted so far, without waiting; "" for none.
std::string PendingError(GstElement* pipeline) {
    return NextMessage(pipeline, GST_MESSAGE_ERROR, 0).value_or("");
}

// Where the sound track ends and how it fades, and whether its end was sent on.
struct SoundtrackCut {
    guint64 endSample = 0;
    guint64 fadeSamples = 1;
    bool ended = false;
};

// Cuts the decoded music at the video's end with a fade-out: samples within the last
// second are scaled down to silence, a buffer that crosses the end is shortened, and the first
// buffer past it ends the sound track. Buffers after that are let through to be refused by the
// ended stream, which stops the decoding instead of reading the rest of the file.
GstPadProbeReturn CutAndFade(GstPad* pad, GstPadProbeInfo* info, gpointer data) {
    auto& cut = *static_cast<SoundtrackCut*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (cut.ended || !GST_BUFFER_PTS_IS_VALID(buffer)) return GST_PAD_PROBE_OK;
    const guint64 first = gst_util_uint64_scale_round(GST_BUFFER_PTS(buffer), kSampleRate, GST_SECOND);
    if (first >= cut.endSample) {
        cut.ended = true;
        GstPad* next = gst_pad_get_peer(pad);
        gst_pad_send_event(next, gst_event_new_eos());
        gst_object_unref(next);
        return GST_PAD_PROBE_DROP;
    }
    buffer = gst_buffer_make_writable(buffer);
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    const guint64 frames = gst_buffer_get_size(buffer) / kSampleFrameBytes;
    const guint64 kept = std::min(frames, cut.endSample - first);
    if (kept < frames) {
        gst_buffer_resize(buffer, 0, static_cast<gssize>(kept * kSampleFrameBytes));
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(kept, GST_SECOND, kSampleRate);
    }
    if (first + kept + cut.fadeSamples <= cut.endSample) return GST_PAD_PROBE_OK;
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_READWRITE) == FALSE) return GST_PAD_PROBE_OK;
    auto* samples = reinterpret_cast<float*>(map.data);
    for (guint64 i = 0; i < kept; ++i) {
        const guint64 left = cut.endSample - (first + i);
        if (left >= cut.fadeSamples) continue;
        const auto gain = static_cast<float>(static_cast<double>(left) / static_cast<double>(cut.fadeSamples));
        samples[2 * i] *= gain;
        samples[2 * i + 1] *= gain;
    }
    gst_buffer_unmap(buffer, &map);
    return GST_PAD_PROBE_OK;
}

}  // namespace

struct GStreamerVideoWriter::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    int framesPerSecond = 25;
    std::uint64_t frames = 0;
    SoundtrackCut soundtrack;

    ~Pipeline() {
        if (source != nullptr) gst_object_unref(source);
        if (pipeline != nullptr) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
    }
};

std::string MusicProblem(const std::string& file) {
    gst_init(nullptr, nullptr);
    const std::string description =
        "filesrc location=" + QuotedLocation(file) + " ! decodebin ! audioconvert ! audioresample ! fakesink";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    if (error != nullptr) {
        const std::string reason = error->message;
        g_clear_error(&error);
        if (pipeline != nullptr) gst_object_unref(pipeline);
        return reason;
    }
    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    const std::optional<std::string> outcome = NextMessage(pipeline, GST_MESSAGE_ASYNC_DONE, kMusicProbeTime);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return outcome ? *outcome : "it cannot be decoded in time";
}

Result<std::shared_ptr<VideoWriter>> GStreamerVideoWriter::Open(const VideoTarget& target,
                                                                const GStreamerChain& chain) {
    gst_init(nullptr, nullptr);
    for (const auto& [element, package] : chain.packages) {
        if (target.music.empty() && element == chain.soundEncoder) continue;
        GstElementFactory* factory = gst_element_factory_find(std::string(element).c_str());
        if (factory == nullptr) {
            return Failure{"cannot write " + std::filesystem::path(target.file).extension().string() +
                           " files: GStreamer's " + std::string(element) +
                           " is missing (Debian package " + std::string(package) + ")"};
        }
        gst_object_unref(factory);
    }
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->framesPerSecond = target.framesPerSecond;
    const std::size_t frameBytes = std::size_t(target.width) * target.height * 4;
    std::string description =
        "appsrc name=frames format=time max-bytes=" + std::to_string(kQueuedFrames * frameBytes) +
        " caps=video/x-raw,format=BGRx,width=" + std::to_string(target.width) +
        ",height=" + std::to_string(target.height) + ",framerate=" + std::to_string(target.framesPerSecond) +
        "/1 ! videoconvert ! video/x-raw,format=I420 ! " + std::string(chain.videoEncoder) + " ! mux. " +
        std::string(chain.muxer) + " name=mux ! filesink location=" + QuotedLocation(target.file);
    if (!target.music.empty()) {
        description += " filesrc location=" + QuotedLocation(target.music) +
                       " ! decodebin ! audioconvert ! audioresample ! " + kSoundCaps +
                       " ! identity name=soundtrack ! audioconvert ! " + std::string(chain.soundEncoder) + " ! mux.";
    }
    GError* error = nullptr;
    pipeline->pipeline = gst_parse_launch(description.c_str(), &error);
    if (error != nullptr) {
        const std::string reason = error->message;
        g_clear_error(&error);
        return Failure{"cannot set up the encoder: " + reason};
    }
    pipeline->source = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "frames");
    if (!target.music.empty()) {
        const guint64 end = gst_util_uint64_scale(static_cast<guint64>(target.frames), kSampleRate,
                                                  static_cast<guint64>(target.framesPerSecond));
        pipeline->soundtrack.endSample = end;
        pipeline->soundtrack.fadeSamples =
            std::clamp<guint64>(static_cast<guint64>(kFadeOutSeconds * kSampleRate), 1, std::max<guint64>(end, 1));
        GstElement* soundtrack = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "soundtrack");
        GstPad* pad = gst_element_get_static_pad(soundtrack, "src");
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, CutAndFade, &pipeline->soundtrack, nullptr);
        gst_object_unref(pad);
        gst_object_unref(soundtrack);
    }

    if (gst_element_set_state(pipeline->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        const std::string reason = PendingError(pipeline->pipeline);
        return Failure{"cannot write \"" + target.file + "\": " + (reason.empty() ? "the encoder does not start" : reason)};
    }
    return std::shared_ptr<VideoWriter>(new GStreamerVideoWriter(std::move(pipeline)));
}

GStreamerVideoWriter::GStreamerVideoWriter(std::unique_ptr<Pipeline> pipeline) : pipeline_(std::move(pipeline)) {}

GStreamerVideoWriter::~GStreamerVideoWriter() = default;

Status GStreamerVideoWriter::Add(const PixelArray& frame) {
    Pipeline& p = *pipeline_;
    const std::size_t size = frame.SizeInBytes();
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
    gst_buffer_fill(buffer, 0, frame.Data(), size);
    GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(p.frames, GST_SECOND, static_cast<guint64>(p.framesPerSecond));
    GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(1, GST_SECOND, static_cast<guint64>(p.framesPerSecond));
    ++p.frames;
    GstAppSrc* source = GST_APP_SRC(p.source);
    if (gst_app_src_push_buffer(source, buffer) != GST_FLOW_OK) {
        const std::string reason = PendingError(p.pipeline);
        return Failure{reason.empty() ? "the encoder stopped taking frames" : reason};
    }
    // Waits while the queue is full, watching for an error: a stopped encoder never drains it.
    while (gst_app_src_get_current_level_bytes(source) > gst_app_src_get_max_bytes(source)) {
        if (const std::string reason = PendingError(p.pipeline); !reason.empty()) return Failure{reason};
        g_usleep(5000);
    }
    return {};
}

Status GStreamerVideoWriter::Finish() {
    gst_app_src_end_of_stream(GST_APP_SRC(pipeline_->source));
    const std::optional<std::string> outcome =
        NextMessage(pipeline_->pipeline, GST_MESSAGE_EOS, GST_CLOCK_TIME_NONE);
    gst_element_set_state(pipeline_->pipeline, GST_STATE_NULL);
    if (outcome && !outcome->empty()) return Failure{*outcome};
    return {};
}

}  // namespace tidepane
