/*
 * Finds the motifs in a folder, renders a thumbnail for each by running the engine off screen, and
 * lists them in a gallery. The window first fills the gallery with grey placeholders. A
 * zero-interval timer then renders one thumbnail per event-loop turn and replaces the icons in
 * order, and RenderAll renders all that remain at once. rendered_ indexes both motifs_ and the
 * gallery rows, which are built from the same list in the same order.
 */
#include "dialog/side/ShowcaseWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstring>

#include "base/FileFunctions.h"
#include "base/SpecialFolders.h"
#include "dialog/widgets/ToolTip.h"
#include "dialog/widgets/UiText.h"
#include "effects/Random.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/QtGraphics.h"
#include "settings/motif/MotifLoading.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"

namespace tidepane {

namespace {

// Thumbnails in the proportions of the editor's picture, rendered on a canvas of a small
// screen's size so snowflakes, bubbles and text keep their size relative to the picture.
constexpr QSize kThumbnailSize(240, 180);
// Both sizes are 4:3, so scaling 800 x 600 down to 240 x 180 keeps the shape.
constexpr QSize kCanvasSize(800, 600);
// About two seconds of animation: the waves have started and the snow has begun to fall.
constexpr int kThumbnailFrames = 40;
// Every thumbnail's random generator starts from this same seed.
constexpr std::uint64_t kThumbnailSeed = 1;

QImage ImageOf(const PixelArray& frame) {
    QImage image(frame.Width(), frame.Height(), QImage::Format_RGB32);
    // Rows are copied one at a time because the frame is read row by row through Row and Stride.
    for (int y = 0; y < frame.Height(); ++y) std::memcpy(image.scanLine(y), frame.Row(y), frame.Stride());
    return image;
}

QIcon PendingIcon() {
    QPixmap pixmap(kThumbnailSize);
    pixmap.fill(QColor(200, 200, 210));
    return QIcon(pixmap);
}

}  // namespace

std::vector<ShowcaseMotif> MotifsIn(const std::string& folder) {
    std::vector<ShowcaseMotif> motifs;
    // A profile without a picture is skipped.
    for (const std::string& profile : ListFolder(folder, "*.mtp")) {
        const std::string picture = ProfilePictureName(folder, profile);
        if (picture.empty()) continue;
        // The folder is joined to the names directly, so it must end with a path separator.
        motifs.push_back({folder + profile, folder + picture, QFileInfo(QString::fromStdString(profile)).completeBaseName()});
    }
    return motifs;
}

QImage RenderThumbnail(const ShowcaseMotif& motif, QSize size, int frames) {
    clsSettingsProg prog;
    // Fresh settings objects carry only the motif and its picture, scaled to the canvas.
    prog.m_MaximizeBackground = true;
    prog.m_BackgroundImage = motif.picture;
    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    LoadMotif(motif.profile, motive, texts);

    QtGraphics graphics;
    SteppedClock clock;
    DefaultRandom random(kThumbnailSeed);
    Engine engine(graphics, clock, random);
    // The start logo belongs to the program's first motif; a thumbnail shows a later one.
    engine.NextMotif();
    engine.SizeCanvas(size.width(), size.height());
    engine.SetGlobalSettings(ViewMode::Window, &prog, &motive, &texts);
    engine.ComposeBackground();
    // max guards against a zero or negative frame rate. At 20 frames per second each frame
    // advances the clock 0.05 s, so 40 frames are 2 s.
    const double period = 1.0 / std::max<int>(1, engine.scene().FrameRate);
    for (int frame = 0; frame < frames; ++frame) {
        engine.FrameTick(ViewMode::Window, false, true);
        clock.Advance(period);
    }
    return ImageOf(engine.CombinePixels());
}

ShowcaseWindow::ShowcaseWindow(QWidget* parent, const std::string& folder)
    : QDialog(parent), motifs_(MotifsIn(folder.empty() ? MotifFolder() : folder)) {
    setWindowTitle(UiText(27));
    gallery_.setViewMode(QListView::IconMode);
    gallery_.setIconSize(kThumbnailSize);
    gallery_.setResizeMode(QListView::Adjust);
    gallery_.setMovement(QListView::Static);
    gallery_.setSpacing(8);
    gallery_.setWordWrap(true);
    SetAccessibleTexts(gallery_, UiText(27));
    // The items are created with the gallery as their parent, and the gallery owns them.
    for (const ShowcaseMotif& motif : motifs_) new QListWidgetItem(PendingIcon(), motif.name, &gallery_);
    close_.setText(QStringLiteral("OK"));
    close_.setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(&close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&gallery_, 1);
    layout->addLayout(buttons);
    // Room for three thumbnails across and two down, plus margins: 840 x 520.
    resize(kThumbnailSize.width() * 3 + 120, kThumbnailSize.height() * 2 + 160);

    connect(&close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&renderTimer_, &QTimer::timeout, this, &ShowcaseWindow::RenderNext);
    // An interval of 0 fires once the event loop has run, so the window appears before the first
    // render.
    renderTimer_.start(0);
}

void ShowcaseWindow::RenderNext() {
    // Once every motif is rendered, the timer stops.
    if (rendered_ >= motifs_.size()) {
        renderTimer_.stop();
        return;
    }
    const QImage thumbnail = RenderThumbnail(motifs_[rendered_], kCanvasSize, kThumbnailFrames)
                                 .scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The gallery row has the same index as the motif.
    gallery_.item(static_cast<int>(rendered_))->setIcon(QIcon(QPixmap::fromImage(thumbnail)));
    ++rendered_;
}

void ShowcaseWindow::RenderAll() {
    while (rendered_ < motifs_.size()) RenderNext();
    renderTimer_.stop();
}

}  // namespace tidepane
