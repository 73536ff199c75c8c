#include "cli/GStreamerVideoWriter.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <filesystem>
#include <string>

namespace tidepane {

namespace {

// Frames handed over wait in the encoder's queue; beyond this many, Add waits for the encoder.
constexpr std::size_t kQueuedFrames = 4;

// The bus's error, in words, or "" when the stream ended as it should.
std::string WaitForEnd(GstElement* pipeline) {
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
                                                     static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    std::string reason;
    if (message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        reason = error != nullptr ? error->message : "the encoder failed";
        g_clear_error(&error);
    }
    if (message != nullptr) gst_message_unref(message);
    gst_object_unref(bus);
    return reason;
}

// An error the pipeline posted so far, without waiting.
std::string PendingError(GstElement* pipeline) {
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    std::string reason;
    if (message != nullptr) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        reason = error != nullptr ? error->message : "the encoder failed";
        g_clear_error(&error);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    return reason;
}

}  // namespace

struct GStreamerVideoWriter::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    int width = 0;
    int height = 0;
    int framesPerSecond = 25;
    std::uint64_t frames = 0;

    ~Pipeline() {
        if (source != nullptr) gst_object_unref(source);
        if (pipeline != nullptr) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
    }
};

Result<std::shared_ptr<VideoWriter>> GStreamerVideoWriter::Open(const VideoTarget& target,
                                                                const GStreamerChain& chain) {
    gst_init(nullptr, nullptr);
    for (const auto& [element, package] : chain.packages) {
        GstElementFactory* factory = gst_element_factory_find(std::string(element).c_str());
        if (factory == nullptr) {
            return Failure{"cannot write " + std::filesystem::path(target.file).extension().string() +
                           " files: GStreamer's " + std::string(element) +
                           " is missing (Debian package " + std::string(package) + ")"};
        }
        gst_object_unref(factory);
    }
    const std::string& file = target.file;
    const int width = target.width;
    const int height = target.height;
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->width = width;
    pipeline->height = height;
    pipeline->framesPerSecond = target.framesPerSecond;
    gchar* location = g_strescape(file.c_str(), nullptr);
    const std::string description =
        "appsrc name=frames format=time max-bytes=" + std::to_string(kQueuedFrames * std::size_t(width) * height * 4) +
        " caps=video/x-raw,format=BGRx,width=" + std::to_string(width) + ",height=" + std::to_string(height) +
        ",framerate=" + std::to_string(target.framesPerSecond) + "/1 ! videoconvert ! video/x-raw,format=I420 ! " +
        std::string(chain.videoEncoder) + " ! " + std::string(chain.muxer) + " ! filesink location=\"" + location + "\"";
    g_free(location);
    GError* error = nullptr;
    pipeline->pipeline = gst_parse_launch(description.c_str(), &error);
    if (error != nullptr) {
        const std::string reason = error->message;
        g_clear_error(&error);
        return Failure{"cannot set up the encoder: " + reason};
    }
    pipeline->source = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "frames");

    if (gst_element_set_state(pipeline->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        const std::string reason = PendingError(pipeline->pipeline);
        return Failure{"cannot write \"" + file + "\": " + (reason.empty() ? "the encoder does not start" : reason)};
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
        GstBus* bus = gst_element_get_bus(p.pipeline);
        GstMessage* message = gst_bus_timed_pop_filtered(bus, 5 * GST_MSECOND, GST_MESSAGE_ERROR);
        gst_object_unref(bus);
        if (message == nullptr) continue;
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        const std::string reason = error != nullptr ? error->message : "the encoder failed";
        g_clear_error(&error);
        gst_message_unref(message);
        return Failure{reason};
    }
    return {};
}

Status GStreamerVideoWriter::Finish() {
    gst_app_src_end_of_stream(GST_APP_SRC(pipeline_->source));
    const std::string reason = WaitForEnd(pipeline_->pipeline);
    gst_element_set_state(pipeline_->pipeline, GST_STATE_NULL);
    if (!reason.empty()) return Failure{reason};
    return {};
}

}  // namespace tidepane
