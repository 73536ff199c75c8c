/*
 * A slider whose value is WaveAsc, while the handle's place is kept separately in strip twips in
 * handleLeft_. There are two mappings: value to handle through HandleLeftFor, when the value is
 * set from outside or the direction changes, and handle to value through WaveAscAt during a drag.
 * dragging_ marks a drag's own setValue so that sliderChange does not move the handle to the
 * rounded value's place. The range comes from the ripple parameter description.
 */
#include "dialog/pages/WaveSmoothingBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "dialog/widgets/Twips.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

namespace WaveSmoothing {

namespace {
// Keeps the whole handle on the strip: left runs from 0 to 1935 − 165 = 1770.
double OnStrip(double left) { return std::clamp(left, 0.0, kStripWidth - kHandleWidth); }
}  // namespace

// Direction 1 with left 500 gives trunc(25.84) + 1 = 26. Any other direction counts from the
// right: (1935 − 500 − 165) · 100 / 1935 = 65.6, giving 66.
int WaveAscAt(double left, int direction) {
    if (direction == 1) return static_cast<int>(std::trunc(100.0 / kStripWidth * left)) + 1;
    return static_cast<int>(std::trunc((kStripWidth - left - kHandleWidth) * 100.0 / kStripWidth)) + 1;
}

// Direction 1 with 26 gives 19.35 · 26 = 503.1, not the 500 that produced 26, so the two mappings
// are not exact inverses.
double HandleLeftFor(int waveAsc, int direction) {
    if (direction == 1) return OnStrip(kStripWidth / 100.0 * waveAsc);
    return OnStrip(kStripWidth - kHandleWidth - kStripWidth / 100.0 * waveAsc);
}

// The handle's middle goes to the mouse: mouseX 100 gives 100 − 82.5 = 17.5.
double DraggedLeft(double mouseX) { return OnStrip(mouseX - kHandleWidth / 2); }

}  // namespace WaveSmoothing

using namespace WaveSmoothing;

WaveSmoothingBar::WaveSmoothingBar(QWidget* parent) : QAbstractSlider(parent) {
    const ParameterRange range = FieldOf(kRippleParameters, &clsRippleSetting::WaveAsc).page;
    setOrientation(Qt::Horizontal);
    setRange(range.Min, range.Max);
    setSingleStep(1);
    setPageStep(10);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The first placement uses the initial value and direction 0.
    handleLeft_ = HandleLeftFor(value(), direction_);
}

void WaveSmoothingBar::SetDirection(int direction) {
    direction_ = direction;
    // The value stays the same, and only the handle moves to its place for the new side.
    handleLeft_ = HandleLeftFor(value(), direction_);
    update();
}

QSize WaveSmoothingBar::sizeHint() const {
    // Twice the designed size, with 4 extra pixels of height.
    return {2 * TwipsToPixels(kStripWidth), 2 * TwipsToPixels(kHandleHeight) + 4};
}

QSize WaveSmoothingBar::minimumSizeHint() const {
    return {TwipsToPixels(kStripWidth), TwipsToPixels(kHandleHeight) + 4};
}

// Only the width sets the scale: 258 pixels give 0.133 pixels per twip.
double WaveSmoothingBar::Scale() const { return width() / kStripWidth; }

// Without the dragging_ check, a drag to left 500 (value 26) would be moved to 503.1, shifting the
// handle under the mouse.
void WaveSmoothingBar::sliderChange(SliderChange change) {
    // A value set from outside places the handle; a drag has placed it already.
    if (change == SliderValueChange && !dragging_) handleLeft_ = HandleLeftFor(value(), direction_);
    QAbstractSlider::sliderChange(change);
    update();
}

void WaveSmoothingBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = Scale();
    // The handle scales with the width but is at least 7 pixels high and leaves 1 pixel above and
    // below.
    const double handleHeight = std::min<double>(height() - 2, std::max(kHandleHeight * scale, 7.0));
    const double top = (height() - handleHeight) / 2;

    // The strip: a groove along the middle.
    const QColor groove = palette().color(QPalette::Mid);
    painter.setPen(QPen(groove, 1.0));
    painter.drawLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));

    // The handle: a small pointed block, outlined in the highlight colour with focus.
    const QRectF handle(handleLeft_ * scale, top, kHandleWidth * scale, handleHeight);
    // The handle's sides are straight for the top 60% of its height, then meet in a point at the
    // bottom middle.
    QPainterPath shape;
    shape.moveTo(handle.left(), handle.top());
    shape.lineTo(handle.right(), handle.top());
    shape.lineTo(handle.right(), handle.top() + handle.height() * 0.6);
    shape.lineTo(handle.center().x(), handle.bottom());
    shape.lineTo(handle.left(), handle.top() + handle.height() * 0.6);
    shape.closeSubpath();
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark),
                        hasFocus() ? 2.0 : 1.0));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawPath(shape);
}

void WaveSmoothingBar::DragTo(double widgetX) {
    const double scale = Scale();
    // A widget with no width ignores the mouse.
    if (scale <= 0.0) return;
    handleLeft_ = DraggedLeft(widgetX / scale);
    // The flag is set only around setValue, so sliderChange keeps the handle at the dragged place.
    dragging_ = true;
    setValue(WaveAscAt(handleLeft_, direction_));
    dragging_ = false;
    update();
}

void WaveSmoothingBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A press anywhere on the strip jumps the handle to the mouse and marks the slider as down.
    setSliderDown(true);
    DragTo(event->position().x());
}

// The value follows the handle only while the left button drags it; merely passing over the
// handle changes nothing.
void WaveSmoothingBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) DragTo(event->position().x());
}

void WaveSmoothingBar::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing the left button ends the slider's down state.
    if (event->button() == Qt::LeftButton) setSliderDown(false);
}

}  // namespace tidepane
