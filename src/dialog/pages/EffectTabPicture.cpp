/*
 * Paints one effect's areas over the motif background inside the path editor's frame, and turns
 * left clicks inside the frame into zoom-1 picture points. The background comes from a source
 * callback and is kept for one size in device pixels. SetBackgroundSource and ForgetBackground
 * clear that size, so the next paint asks the source again. DoEffectTabShape only records the
 * marking and schedules a repaint.
 */
#include "dialog/pages/EffectTabPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "dialog/widgets/Twips.h"

namespace tidepane {

namespace {
const QColor kAreaBlue(0, 0, 255);
}  // namespace

EffectTabPicture::EffectTabPicture(const PathEditorModel& paths, std::string_view effect, QWidget* parent)
    : QWidget(parent), paths_(paths), effect_(effect) {
    // Opaque painting is declared because paintEvent fills the whole rectangle before drawing
    // anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Height follows width, so the picture keeps the frame's shape at any width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void EffectTabPicture::SetBackgroundSource(PathBackgroundSource source) {
    background_ = std::move(source);
    ForgetBackground();
}

void EffectTabPicture::ForgetBackground() {
    pictureSize_ = QSize();
    update();
}

int EffectTabPicture::DoEffectTabShape(bool allMarked) {
    allMarked_ = allMarked;
    update();
    return AreaCount();
}

int EffectTabPicture::AreaCount() const {
    int count = 0;
    for (const PathHandles& path : paths_.Paths()) {
        if (path.Tag == effect_) ++count;
    }
    return count;
}

PathViewTransform EffectTabPicture::Transform() const { return PathViewTransform(width(), height()); }

QSize EffectTabPicture::sizeHint() const {
    return {TwipsToPixels(kPictureFrameWidthTwips), TwipsToPixels(kPictureFrameHeightTwips)};
}

QSize EffectTabPicture::minimumSizeHint() const { return sizeHint() / 2; }

int EffectTabPicture::heightForWidth(int width) const {
    // Uses the design ratio with integer division, so any fraction of a pixel is dropped.
    return width * kPictureFrameHeightTwips / kPictureFrameWidthTwips;
}

void EffectTabPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const PathViewTransform transform = Transform();
    const QRectF frame(transform.FrameLeft(), transform.FrameTop(), transform.FrameWidth(), transform.FrameHeight());

    // The size is in device pixels: at a scale of 2, a 300x200 frame asks the source for 600x400.
    const QSize size(static_cast<int>(std::lround(frame.width() * devicePixelRatioF())),
                     static_cast<int>(std::lround(frame.height() * devicePixelRatioF())));
    if (size != pictureSize_) {
        pictureSize_ = size;
        // The source is asked only when the size changed or was forgotten. With no source or an
        // empty frame the picture stays null and is painted white.
        picture_ = background_ && !size.isEmpty() ? background_(size, true) : QImage();
    }
    if (picture_.isNull()) painter.fillRect(frame, Qt::white);
    else painter.drawImage(frame, picture_);

    // The areas through the handle centres at zoom 1.
    const PathViewport zoom1;
    // Handle centres are stored at the editor's zoom, and dividing by it gives zoom-1 positions.
    // At zoom 2, a centre at 1000 becomes 500 before it is mapped with a default viewport.
    const double zoom = paths_.Zoom();
    painter.setClipRect(frame);
    painter.setPen(QPen(kAreaBlue, 1));
    for (int n = 0; n < kAreaCount; ++n) {
        const PathHandles& path = paths_.Path(n);
        // Paths of other effects are skipped, and so are paths with fewer than two handles, which
        // give no outline.
        if (path.Tag != effect_ || path.Count() < 2) continue;
        QPolygonF outline;
        for (const PathHandle& handle : path.Handles) {
            const WidgetPoint centre = transform.ToWidget({handle.CentreX() / zoom, handle.CentreY() / zoom}, zoom1);
            outline << QPointF(centre.X, centre.Y);
        }
        painter.setBrush(allMarked_ || n == paths_.CurrentPath() ? kAreaBlue : QColor(Qt::white));
        // WindingFill fills a self-crossing outline completely instead of leaving alternate pieces
        // empty.
        painter.drawPolygon(outline, Qt::WindingFill);
    }
}

void EffectTabPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const PathViewTransform transform = Transform();
    const WidgetPoint position{event->position().x(), event->position().y()};
    // Releases in the margin outside the frame are ignored.
    if (!transform.InFrame(position)) return;
    emit released(transform.ToPicture(position, PathViewport{}));
}

}  // namespace tidepane
