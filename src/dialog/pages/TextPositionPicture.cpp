/*
 * Draws a scaled miniature of the designed 117 × 101 pixel picture: the top part shows an image
 * from the preview callback, and a white arrow joins the centres of two square markers. Marker
 * positions stay in designed pixels in markers_. Scale and Origin fit the picture into the widget,
 * keeping its aspect ratio and centring it, and MarkerRect and ToPicture convert between the two
 * spaces. Left-button drags and arrow keys both move a marker through MoveMarker, which clamps
 * with DraggedMarker, repaints and emits moved. The screen image is cached in screen_ and rebuilt
 * only when it is marked stale or its device-pixel size changes.
 */
#include "dialog/pages/TextPositionPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tidepane {

namespace TextPosition {

// The mouse point is taken as the marker's middle, so half the marker is subtracted to get its
// top-left. With half 2.5, a mouse at (200, 90) gives x = min(197.5, 114.5) = 114.5 and y =
// min(87.5, 73.5) = 73.5, so a middle can reach every edge but never goes into the bottom strip.
QPointF DraggedMarker(QPointF mouse) {
    const double half = kMarkerSize / 2;
    return {std::clamp(mouse.x() - half, -half, kPictureWidth - half),
            std::clamp(mouse.y() - half, -half, kPictureHeight - half - kBottomMargin)};
}

}  // namespace TextPosition

using namespace TextPosition;

namespace {

// Designed size at this many widget pixels per designed pixel, so the miniature is legible.
constexpr double kHintScale = 2.0;
// A marker answers to the mouse this many widget pixels around it.
constexpr double kGrip = 3.0;
// The shaft is this thick, and the head is twice this long and twice this wide.
constexpr double kArrowWidth = 6.0;  // designed pixels

// Fill colours of the start and end markers, which get a black outline.
const QColor kStartColor(0, 160, 0);
const QColor kEndColor(220, 0, 0);

}  // namespace

TextPositionPicture::TextPositionPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus by click or Tab is needed for the arrow keys to reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Layouts can then ask heightForWidth and keep the picture's proportions.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The position is stored as given, without DraggedMarker's clamping.
void TextPositionPicture::SetMarkerPosition(Marker marker, QPointF topLeft) {
    markers_[marker] = topLeft;
    update();
}

void TextPositionPicture::SetPreviewSource(TextPreviewSource source) {
    preview_ = std::move(source);
    PreviewChanged();
}

// Only a flag is set; the image is asked for again at the next paint.
void TextPositionPicture::PreviewChanged() {
    screenStale_ = true;
    update();
}

// Twice the designed size, 234 × 202.
QSize TextPositionPicture::sizeHint() const {
    return QSizeF(kPictureWidth * kHintScale, kPictureHeight * kHintScale).toSize();
}

QSize TextPositionPicture::minimumSizeHint() const { return QSizeF(kPictureWidth, kPictureHeight).toSize(); }

// For example, a width of 234 gives 234 · 101 / 117 = 202.
int TextPositionPicture::heightForWidth(int width) const {
    return static_cast<int>(std::lround(width * kPictureHeight / kPictureWidth));
}

// The smaller ratio, so that the whole picture fits. A 300 × 150 widget gives min(2.56, 1.485) =
// 1.485.
double TextPositionPicture::Scale() const {
    return std::max(0.0, std::min(width() / kPictureWidth, height() / kPictureHeight));
}

QPointF TextPositionPicture::Origin() const {
    const double scale = Scale();
    return {(width() - kPictureWidth * scale) / 2, (height() - kPictureHeight * scale) / 2};
}

QPointF TextPositionPicture::ToPicture(QPointF widgetPoint) const {
    const double scale = Scale();
    // A widget with no area gives (0, 0) instead of dividing by zero.
    if (scale <= 0.0) return {};
    return (widgetPoint - Origin()) / scale;
}

QRectF TextPositionPicture::MarkerRect(Marker marker) const {
    const double scale = Scale();
    return {Origin() + markers_[marker] * scale, QSizeF(kMarkerSize * scale, kMarkerSize * scale)};
}

void TextPositionPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const double scale = Scale();
    const QPointF origin = Origin();
    const QRectF picture(origin, QSizeF(kPictureWidth * scale, kPictureHeight * scale));
    const QRectF screen(origin, QSizeF(kPictureWidth * scale, kScreenHeight * scale));

    // The screen with the motif and its lines, and the strip below it where no line starts.
    painter.fillRect(picture, palette().color(QPalette::Dark));
    // The image is requested in device pixels so that it matches the screen's pixel density.
    const QSize screenPixels = (screen.size() * devicePixelRatioF()).toSize();
    if (screenStale_ || screen_.size() != screenPixels) {
        // Without a source, or at an empty size, the image is null and the screen part is filled
        // black.
        screen_ = preview_ && !screenPixels.isEmpty() ? preview_(screenPixels) : QImage();
        screenStale_ = false;
    }
    if (screen_.isNull()) painter.fillRect(screen, Qt::black);
    else painter.drawImage(screen, screen_);

    // The arrow from the start marker's centre to the end marker's centre.
    painter.setRenderHint(QPainter::Antialiasing);
    // Markers may hang half outside the picture's top and left edges; the clip keeps them and the
    // arrow inside it.
    painter.setClipRect(picture);
    const QPointF from = MarkerRect(Start).center();
    const QPointF to = MarkerRect(End).center();
    const double width = kArrowWidth * scale;
    const QLineF line(from, to);
    // When both centres coincide there is no direction, so no arrow is drawn.
    if (line.length() > 0.0) {
        // The head is an arrow anchor twice the line's width, its tip at the end point.
        const QLineF back = QLineF(to, from).unitVector();
        // along runs from the tip back towards the start, 2 · width long. across is along turned a
        // quarter and halved, so the base is 2 · width wide, and the shaft stops at the base.
        const QPointF along = (back.p2() - back.p1()) * width * 2;
        const QPointF across(-along.y() / 2, along.x() / 2);
        QLineF shaft(from, to - along);
        painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap));
        // A line shorter than the head gets only the head.
        if (line.length() > width * 2) painter.drawLine(shaft);
        QPainterPath head;
        head.moveTo(to);
        head.lineTo(to + along + across);
        head.lineTo(to + along - across);
        head.closeSubpath();
        painter.fillPath(head, Qt::white);
    }

    // The markers are drawn over the arrow, without antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kStartColor);
    painter.drawRect(MarkerRect(Start));
    painter.setBrush(kEndColor);
    painter.drawRect(MarkerRect(End));
    if (hasFocus()) {
        // The frame is inset by 1 so that the 2-pixel pen falls inside the picture.
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(picture.adjusted(1, 1, -1, -1));
    }
}

void TextPositionPicture::mousePressEvent(QMouseEvent* event) {
    // Each press first ends any earlier choice, so a press that misses leaves no marker selected.
    dragged_ = -1;
    if (event->button() != Qt::LeftButton) return;
    // The end marker is tested first, so it wins where the two overlap. The hit area is kGrip
    // widget pixels larger on every side.
    for (const Marker marker : {End, Start}) {
        if (MarkerRect(marker).adjusted(-kGrip, -kGrip, kGrip, kGrip).contains(event->position())) {
            dragged_ = marker;
            return;
        }
    }
}

void TextPositionPicture::mouseMoveEvent(QMouseEvent* event) {
    // A move needs both a chosen marker and the left button still held.
    if (dragged_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    MoveMarker(dragged_, ToPicture(event->position()));
}

// Drags and keys both pass through here, so both get the same bounds and the moved signal.
void TextPositionPicture::MoveMarker(int marker, QPointF middle) {
    markers_[static_cast<std::size_t>(marker)] = DraggedMarker(middle);
    update();
    emit moved(marker);
}

void TextPositionPicture::keyPressEvent(QKeyEvent* event) {
    QPointF step;
    switch (event->key()) {
        case Qt::Key_Left: step = {-1, 0}; break;
        case Qt::Key_Right: step = {1, 0}; break;
        case Qt::Key_Up: step = {0, -1}; break;
        case Qt::Key_Down: step = {0, 1}; break;
        default: QWidget::keyPressEvent(event); return;
    }
    // Plain arrows move the start marker, and Shift-arrows move the end marker.
    const Marker marker = event->modifiers() & Qt::ShiftModifier ? End : Start;
    // The middle is rebuilt from the top-left, so DraggedMarker gives back top-left plus the step.
    // For example, (10, 20) with Right becomes middle (13.5, 22.5) and then top-left (11, 20).
    MoveMarker(marker, markers_[marker] + QPointF(kMarkerSize / 2, kMarkerSize / 2) + step);
}

void TextPositionPicture::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button's release ends a drag.
    if (event->button() == Qt::LeftButton) dragged_ = -1;
}

}  // namespace tidepane
