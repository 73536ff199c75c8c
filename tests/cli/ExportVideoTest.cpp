/*
 * Runs the export-video command on a sample theme in a scratch home and checks the result with
 * GStreamer tools. gst-discoverer-1.0 reports duration, size, rate and codecs, and gst-launch-1.0
 * decodes a video into PNG frames or raw sound samples. Export builds the shared 2-second,
 * 160x100, seed-4 command. Frames and Soundtrack turn its output into images or 8 kHz samples,
 * which MeanDifference and Loudness compare. The tests cover formats, repeatability, animated
 * pictures, seamless loops, fading text, music and the cleanup of unfinished files.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileFunctions.h"
#include "cli/RunTidepane.h"
#include "settings/program/SettingsProg.h"
#include "support/ImageDifference.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"

namespace tidepane::testing {
namespace {

namespace fs = std::filesystem;

// Folder of the sample profiles and pictures. The trailing slash lets file names be appended
// directly.
const std::string kThemes = TIDEPANE_SOURCE_DIR "/resources/themes/";

class ExportVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test here needs both tools. A missing one is reported through
        // TIDEPANE_WITHOUT_TOOL, naming the packages that provide it.
        for (const char* tool : {"gst-discoverer-1.0", "gst-launch-1.0"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                TIDEPANE_WITHOUT_TOOL(std::string(tool) + " (gstreamer1.0-plugins-base-apps, gstreamer1.0-tools) is missing");
            }
        }
    }

    std::string PathOf(const std::string& name) const { return (home.root() / name).string(); }

    // Extra options are appended after --out, so a case adds its flags without repeating the
    // shared ones.
    ToolRun Export(const std::string& out, std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments = {"export-video", "--profile", kThemes + "lake-dusk.mtp", "--picture",
                                              kThemes + "lake-dusk.jpg", "--seconds", "2", "--size", "160x100",
                                              "--seed", "4", "--out", out};
        arguments.insert(arguments.end(), more.begin(), more.end());
        // The scratch home is passed as the folder to run in, and the music test later reads
        // tool-stderr from it.
        return RunTidepane(arguments, home.root());
    }

    // Returns only standard output and waits at most 60 s, so a tool that hangs yields whatever it
    // had printed.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // Every frame of the video, decoded.
    std::vector<QImage> Frames(const std::string& video) const {
        // Each video name gets its own frames folder, so the frames of different videos never mix.
        const QString folder = QString::fromStdString(PathOf("frames-" + fs::path(video).filename().string()));
        QDir().mkpath(folder);
        // multifilesink writes one PNG per decoded frame, and %04d pads the numbers to four digits
        // so that name order is frame order.
        Run(QStringLiteral("gst-launch-1.0"),
            {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + QString::fromStdString(video),
             QStringLiteral("!"), QStringLiteral("decodebin"), QStringLiteral("!"), QStringLiteral("videoconvert"),
             QStringLiteral("!"), QStringLiteral("pngenc"), QStringLiteral("!"), QStringLiteral("multifilesink"),
             QStringLiteral("location=") + folder + QStringLiteral("/%04d.png")});
        std::vector<QImage> frames;
        // Sorting by name keeps frame order. An empty list means the decode produced nothing,
        // which the size checks then catch.
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
            frames.emplace_back(folder + "/" + name);
        }
        return frames;
    }

    TestHome home;
};

TEST_F(ExportVideoTest, EachFormatHasTheLengthSizeRateAndCodecAskedFor) {
    const struct {
        const char* file;
        const char* codec;
    } cases[] = {{"lake.webm", "video #1: VP9"}, {"lake.mp4", "video #1: H.264"}};
    for (const auto& c : cases) {
        const ToolRun run = Export(PathOf(c.file));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QString found = Run(QStringLiteral("gst-discoverer-1.0"), {QString::fromStdString(PathOf(c.file))});
        // gst-discoverer prints plain text, so each property is checked as a substring of its
        // output.
        for (const char* expected : {"Duration: 0:00:02.0", "Width: 160", "Height: 100", "Frame rate: 25/1", c.codec}) {
            EXPECT_TRUE(found.contains(QString::fromLatin1(expected))) << c.file << " lacks " << expected << ":\n"
                                                                       << found.toStdString();
        }
        // During an export the output is written to a hidden ".<stem>.partial<ext>" beside the
        // target. None may remain after a successful run.
        EXPECT_FALSE(fs::exists(home.root() / (std::string(".") + fs::path(c.file).stem().string() + ".partial" +
                                               fs::path(c.file).extension().string())));
    }
    // The same seed, the same pictures.
    ASSERT_EQ(Export(PathOf("again.mp4")).exitCode, 0);
    // lake.mp4 from the loop above and again.mp4 come from two runs with seed 4, so their frames
    // must match exactly.
    const std::vector<QImage> first = Frames(PathOf("lake.mp4"));
    const std::vector<QImage> again = Frames(PathOf("again.mp4"));
    // 2 seconds at 25/1 frames per second give 50 frames.
    ASSERT_EQ(first.size(), 50U);
    ASSERT_EQ(again.size(), 50U);
    EXPECT_EQ(first[37], again[37]);
}

TEST_F(ExportVideoTest, AnimatedPicturesRepeatWithoutEndAndShowTheVideosFrames) {
    // An mp4 with the same settings is the reference for each frame of the animated pictures.
    ASSERT_EQ(Export(PathOf("reference.mp4")).exitCode, 0);
    const std::vector<QImage> reference = Frames(PathOf("reference.mp4"));
    ASSERT_EQ(reference.size(), 50U);
    for (const char* file : {"lake.webp", "lake.gif"}) {
        const ToolRun run = Export(PathOf(file));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        QImageReader reader(QString::fromStdString(PathOf(file)));
        ASSERT_TRUE(reader.supportsAnimation()) << file;
        EXPECT_EQ(reader.size(), QSize(160, 100)) << file;
        // QImageReader gives -1 for an animation that repeats forever.
        EXPECT_EQ(reader.loopCount(), -1) << file << " repeats without end";
        std::vector<QImage> frames;
        for (QImage frame; reader.read(&frame);) {
            // 40 ms per frame is the video's 25 frames per second.
            EXPECT_EQ(reader.nextImageDelay(), 40) << file << " frame " << frames.size();
            frames.push_back(frame);
        }
        ASSERT_EQ(frames.size(), reference.size()) << file;
        // The same frames as the video, in the same colours (red and blue swapped would differ by
        // about 28): only the encoders' losses and the GIF's dithering differ.
        for (const std::size_t k : {std::size_t{0}, std::size_t{25}, std::size_t{49}}) {
            // Frames 0, 25 and 49 sample the start, middle and end of the 50 frames. A mean
            // difference under 8 leaves room for encoder loss and dithering.
            EXPECT_LT(MeanDifference(frames[k], reference[k]), 8.0) << file << " frame " << k;
        }
    }
}

TEST_F(ExportVideoTest, ALoopEndsWhereItBegins) {
    // Larger and longer than Export's settings: 3 seconds give the 75 frames checked below.
    const std::vector<std::string> bigger = {"export-video", "--profile", kThemes + "lake-dusk.mtp", "--picture",
                                             kThemes + "lake-dusk.jpg", "--seconds", "3", "--size", "640x400",
                                             "--seed", "4"};
    std::vector<std::string> plain = bigger;
    plain.insert(plain.end(), {"--out", PathOf("plain.mp4")});
    std::vector<std::string> looped = bigger;
    looped.insert(looped.end(), {"--loop", "--out", PathOf("looped.mp4")});
    ASSERT_EQ(RunTidepane(plain, home.root()).exitCode, 0);
    ASSERT_EQ(RunTidepane(looped, home.root()).exitCode, 0);
    const std::vector<QImage> plainFrames = Frames(PathOf("plain.mp4"));
    const std::vector<QImage> loopFrames = Frames(PathOf("looped.mp4"));
    ASSERT_EQ(loopFrames.size(), 75U);
    ASSERT_EQ(plainFrames.size(), 75U);
    // The seam is how much the last frame differs from the first. With --loop it must fall below
    // three quarters of the seam of the same run without it.
    const double plainSeam = MeanDifference(plainFrames.front(), plainFrames.back());
    const double loopSeam = MeanDifference(loopFrames.front(), loopFrames.back());
    EXPECT_LT(loopSeam, 0.75 * plainSeam) << "the last frame of the loop leads into its first";
}

// A copy of the lake motif whose first text line stands large and opaque from the first frame,
// or with both lines empty (the sample profiles end their lines in CR LF).
std::string LakeProfile(const fs::path& folder, bool withText) {
    // The replacements below match CR LF line ends exactly, so text with other line ends would
    // pass through unchanged.
    QFile original(QString::fromStdString(kThemes + "lake-dusk.mtp"));
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    // Latin-1 maps bytes one to one in both directions, so everything not replaced is written back
    // as it was.
    QString profile = QString::fromLatin1(original.readAll());
    if (withText) {
        // No start delay, full opacity from start to end and a larger font make the text line
        // plain to see in every frame it shows.
        profile.replace(QStringLiteral("StartDelay=4\r\n"), QStringLiteral("StartDelay=0\r\n"))
            .replace(QStringLiteral("StartTransparency=0\r\nEndTransparency=230"),
                     QStringLiteral("StartTransparency=255\r\nEndTransparency=255"))
            .replace(QStringLiteral("FontSize=40"), QStringLiteral("FontSize=90"));
    } else {
        // Empties both text lines, giving the same motif without text for comparison.
        profile.replace(QStringLiteral("Text=Evening calm"), QStringLiteral("Text="))
            .replace(QStringLiteral("Text=korvani tidepane"), QStringLiteral("Text="));
    }
    // The file name depends only on the flag, so a second call with the same flag overwrites the
    // earlier copy.
    const fs::path file = folder / (withText ? "text.mtp" : "plain.mtp");
    QFile out(QString::fromStdString(file.string()));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(profile.toLatin1());
    return file.string();
}

TEST_F(ExportVideoTest, ALoopsTextLinesFadeOutOfTheBlendAndShowBetween) {
    std::vector<std::vector<QImage>> videos;
    for (const bool withText : {true, false}) {
        const std::string out = PathOf(withText ? "text.mp4" : "plain.mp4");
        // Both videos share the seed, size, length and --loop, so they differ only by the text.
        const ToolRun run = RunTidepane({"export-video", "--profile", LakeProfile(home.root(), withText), "--picture",
                                         kThemes + "lake-dusk.jpg", "--seconds", "3", "--size", "320x200", "--seed",
                                         "4", "--loop", "--out", out},
                                        home.root());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        videos.push_back(Frames(out));
        ASSERT_EQ(videos.back().size(), 75U);
    }
    const std::vector<QImage>& text = videos[0];
    const std::vector<QImage>& plain = videos[1];
    // The first second is the blend, and the last frame leads into it: no text there.
    for (const std::size_t k : {std::size_t{0}, std::size_t{12}, std::size_t{24}, std::size_t{74}}) {
        EXPECT_LT(MeanDifference(text[k], plain[k]), 0.5) << "frame " << k;
    }
    // Frame 50 is two seconds in, past the blend and away from the end, where the opaque text must
    // show.
    EXPECT_GT(MeanDifference(text[50], plain[50]), 2.0) << "the text line shows between the fades";
}

// The sound track of a video as 8 kHz mono samples.
std::vector<std::int16_t> Soundtrack(const std::string& video, const fs::path& folder) {
    // The raw samples go to one fixed file in the folder, which a later call overwrites.
    const QString raw = QString::fromStdString((folder / "soundtrack.raw").string());
    QProcess process;
    // decodebin's audio pad becomes signed 16-bit little-endian mono at 8000 Hz, and its video pad
    // is sent to fakesink so that pad is consumed. The pipeline is split on spaces into arguments,
    // so neither path may hold a space.
    process.start(QStringLiteral("gst-launch-1.0"),
                  QStringLiteral("-q filesrc location=%1 ! decodebin name=d d. ! audio/x-raw ! audioconvert ! "
                                 "audioresample ! audio/x-raw,format=S16LE,channels=1,rate=8000 ! filesink location=%2 "
                                 "d. ! video/x-raw ! fakesink")
                      .arg(QString::fromStdString(video), raw)
                      .split(QLatin1Char(' ')));
    process.waitForFinished(60000);
    const std::string bytes = ReadWholeFile(raw.toStdString());
    // Two bytes per sample; an odd trailing byte is dropped.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The root mean square of the samples from second `from` to second `to`.
double Loudness(const std::vector<std::int16_t>& samples, double from, double to) {
    double sum = 0;
    // Seconds map to sample indexes at 8000 per second: 0.3 to 0.9 s covers samples 2400 to 7199.
    const auto first = static_cast<std::size_t>(from * 8000);
    // The end is clamped to the samples present, and a range wholly past them gives 0.
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * 8000));
    for (std::size_t i = first; i < last; ++i) sum += double(samples[i]) * samples[i];
    return last > first ? std::sqrt(sum / double(last - first)) : 0.0;
}

TEST_F(ExportVideoTest, TheMusicIsTheSoundTrackCutToTheVideoWithAFadeOut) {
    const std::string tone = TIDEPANE_SOURCE_DIR "/tests/data/audio/test-tone.mp3";  // 3 s
    // The music is set through the settings store with the reg subcommand, so every export in this
    // test picks it up unless its options say otherwise.
    ASSERT_EQ(RunTidepane({"reg", "set", std::string(kSettingsKeyPath), "BackgroundSound", tone}, home.root()).exitCode, 0);
    const std::string broken = PathOf("broken.mp3");
    // A file named .mp3 that holds no audio must not stop the export; it only draws a warning.
    WriteWholeFile(broken, "no music");
    const struct {
        const char* file;
        std::vector<std::string> options;
        const char* sound;  // nullptr: silent
    } cases[] = {
        {"tone.webm", {}, "audio #2: Opus"},
        {"tone.mp4", {}, "audio #2: MPEG-4 AAC"},
        {"silent.webm", {"--no-music"}, nullptr},
        {"broken.webm", {"--music-file", broken}, nullptr},
    };
    for (const auto& c : cases) {
        const ToolRun run = Export(PathOf(c.file), c.options);
        ASSERT_EQ(run.exitCode, 0) << c.file << ": " << run.err;
        const QString found = Run(QStringLiteral("gst-discoverer-1.0"), {QString::fromStdString(PathOf(c.file))});
        // Every video keeps its 2-second length even though the tone lasts 3 s.
        EXPECT_TRUE(found.contains(QStringLiteral("Duration: 0:00:02.0"))) << c.file << ":\n" << found.toStdString();
        if (c.sound != nullptr) {
            EXPECT_TRUE(found.contains(QString::fromLatin1(c.sound))) << c.file << ":\n" << found.toStdString();
        } else {
            // With --no-music or undecodable music there is no audio stream at all.
            EXPECT_FALSE(found.contains(QStringLiteral("audio #"))) << c.file << ":\n" << found.toStdString();
        }
    }
    // The warning must quote the broken file's path.
    EXPECT_NE(ReadWholeFile(home.root() / "tool-stderr").find("cannot decode the music \"" + broken + "\""),
              std::string::npos)
        << "the broken music is named in a warning";

    // Full until the last second, half way down in its middle, silent at the end.
    const std::vector<std::int16_t> samples = Soundtrack(PathOf("tone.webm"), home.root());
    // 2 seconds at 8000 Hz would be 16000 samples; 15800 allows a small shortfall from decoding.
    ASSERT_GE(samples.size(), 15800U);
    // 0.3 to 0.9 s lies well before the last second, where the fade begins.
    const double full = Loudness(samples, 0.3, 0.9);
    ASSERT_GT(full, 500.0) << "the tone is heard";
    // At 1.5 s, half way through the last second, the level must be about half of full.
    EXPECT_NEAR(Loudness(samples, 1.45, 1.55) / full, 0.5, 0.15);
    // The final 50 ms must be below a tenth of full.
    EXPECT_LT(Loudness(samples, 1.95, 2.0) / full, 0.1);
}

TEST_F(ExportVideoTest, WrongNamesAndCancellingLeaveNoFile) {
    // An unknown extension exits 1 with a message listing the accepted endings.
    const ToolRun unknown = Export(PathOf("lake.avi"));
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("must end in .webm, .mp4, .webp, .gif"), std::string::npos) << unknown.err;
    // Zero seconds is refused as a usage error with exit code 2, unlike the 1 for a bad name.
    EXPECT_EQ(RunTidepane({"export-video", "--seconds", "0", "--out", PathOf("x.webm")}, home.root()).exitCode, 2);

    // Ctrl+C during a long export removes the unfinished file.
    QProcess process;
    // The tool's stderr goes to the test's own, so its messages appear in the test log.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // 600 seconds keeps the export running long enough to interrupt it.
    process.start(QStringLiteral(TIDEPANE_BINARY_DIR "/bin/tidepane"),
                  {QStringLiteral("export-video"), QStringLiteral("--profile"), QString::fromStdString(kThemes + "lake-dusk.mtp"),
                   QStringLiteral("--picture"), QString::fromStdString(kThemes + "lake-dusk.jpg"), QStringLiteral("--seconds"),
                   QStringLiteral("600"), QStringLiteral("--size"), QStringLiteral("320x200"), QStringLiteral("--out"),
                   QString::fromStdString(PathOf("long.webm"))});
    ASSERT_TRUE(process.waitForStarted(5000));
    const fs::path partial = home.root() / ".long.partial.webm";
    // Polls up to 200 times for 50 ms, about 10 s, until the partial file appears. waitForFinished
    // acts as a pause that ends early if the tool exits.
    for (int i = 0; i < 200 && !fs::exists(partial); ++i) process.waitForFinished(50);
    ASSERT_TRUE(fs::exists(partial)) << "the export began";
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    // The tool is expected to exit with 130, which is 128 plus SIGINT's number 2.
    EXPECT_EQ(process.exitCode(), 130);
    // After the interrupt, neither the partial file nor the target may remain.
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_FALSE(fs::exists(home.root() / "long.webm"));
}

}  // namespace
}  // namespace tidepane::testing
