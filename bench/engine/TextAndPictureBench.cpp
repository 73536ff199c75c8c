// The text frame (run every frame) and the motif start's picture decode and scale, at 1080p.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "engine/PictureLoading.h"
#include "engine/TextAnimation.h"
#include "platform/QtGraphics.h"

namespace tidepane::bench {
namespace {

// Two lines with different fonts and colours; the second copies the first's settings and then
// changes only its start and end X.
clssettingsMotiveText TwoLines() {
    clssettingsMotiveText texts;
    texts.m_Textline1.Text = "Evening light on the lake";
    texts.m_Textline1.FontSize = 36;
    texts.m_Textline1.FontColor = 0x00FFFFFF;
    texts.m_Textline2.Text = "Tidepane";
    texts.m_Textline2.FontSize = 28;
    texts.m_Textline2.FontItalic = true;
    texts.m_Textline2.FontColor = 0x0000C0FF;
    clsTextSetting first;
    first.Duration = 1000;  // still moving and fading while measured
    clsTextSetting second = first;
    second.StartX = 90;
    second.endX = 10;
    texts.m_TextSettings["0"] = first;
    texts.m_TextSettings["1"] = second;
    return texts;
}

void BM_TextFrame(benchmark::State& state) {
    const bool antiAliased = state.range(0) != 0;
    clssettingsMotiveText texts = TwoLines();
    // The keys "0" and "1" were filled by TwoLines, so one argument sets anti-aliasing for both
    // lines alike.
    texts.m_TextSettings["0"].AA = texts.m_TextSettings["1"].AA = antiAliased;
    QtGraphics graphics;
    TextAnimation animation(graphics);
    // Setup runs once, outside the loop, so only TextFrame is timed.
    animation.Setup(texts, 25, FrameWidth, FrameHeight);
    PixelArray combine = MakeCanvas();
    for (auto _ : state) {
        animation.TextFrame(combine);
        benchmark::DoNotOptimize(combine.Data());
    }
}
// Arg(1) comes first, so the anti-aliased run is reported before the plain one.
BENCHMARK(BM_TextFrame)->Arg(1)->Arg(0)->ArgName("AA")->Unit(benchmark::kMicrosecond);

// A 4000 x 3000 photo-like JPEG decoded and drawn to fit a 1080p canvas: the motif start.
void BM_LoadAndScalePicture(benchmark::State& state) {
    // The temporary folder is removed when it goes out of scope at the end of the function, so the
    // photo lasts for every iteration.
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("photo.jpg");
    {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(photo.rect(), gradient);
        painter.end();
        photo.save(file, "JPG", 90);
    }
    QtGraphics graphics;
    PixelArray picture;
    PixelArray canvas(FrameWidth, FrameHeight);
    for (auto _ : state) {
        // Each iteration decodes the file again into the same picture; a failed load ends the run
        // with an error.
        if (LoadPictureFile(graphics, file.toStdString(), picture) != PictureProblem::None) {
            state.SkipWithError("the picture did not load");
            break;
        }
        // 1440 x 1080 has the photo's 4:3 shape (4000 / 3000), and 240 on each side of 1440 makes
        // 1920.
        DrawPictureScaled(graphics, 240, 0, 1440, 1080, picture, canvas);
        benchmark::DoNotOptimize(canvas.Data());
    }
}
BENCHMARK(BM_LoadAndScalePicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepane::bench

int main(int argc, char** argv) {
    // The offscreen platform lets the benchmarks run without a display; a platform the caller
    // chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt removes its own options from argc and argv first, so the benchmark library sees only the
    // rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
