/*
 * Draws the wave profile for the current ripple values and phase in a strip of designed pixel
 * size, scaled to fit. SetWave replaces the values, and Tick advances the phase, wrapping at
 * WaveFreq and repainting only when visible. The painter is scaled so that WaveCurve's segments,
 * computed in designed pixels, fill the widget.
 */
#include "dialog/pages/WavePreview.h"

#include <QPainter>

#include <algorithm>

#include "dialog/widgets/Twips.h"
#include "effects/WaveFunction.h"

namespace tidepane {

namespace {
const int kWidthPixels = TwipsToPixels(WavePreview::kWidthTwips);
const int kHeightPixels = TwipsToPixels(WavePreview::kHeightTwips);
}  // namespace

WavePreview::WavePreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WavePreview::SetWave(const clsRippleSetting& wave) {
    wave_ = wave;
    update();
}

void WavePreview::Tick() {
    ++phase_;
    // With WaveFreq 4 the phase runs 0, 1, 2, 3, 0. With WaveFreq 0 or less it stays at 0.
    if (phase_ >= wave_.WaveFreq) phase_ = 0;
    // A hidden preview still advances but is not repainted.
    if (isVisible()) update();
}

QSize WavePreview::sizeHint() const { return {2 * kWidthPixels, 2 * kHeightPixels}; }

QSize WavePreview::minimumSizeHint() const { return {kWidthPixels, kHeightPixels}; }

// Integer division: a width of 258 gives 258 · 315 / 1935 = 42.
int WavePreview::heightForWidth(int width) const { return width * kHeightTwips / kWidthTwips; }

void WavePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // The designed strip, as large as fits and in the middle.
    const double scale = std::min(width() / double(kWidthPixels), height() / double(kHeightPixels));
    painter.translate((width() - kWidthPixels * scale) / 2, (height() - kHeightPixels * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    for (const WaveLine& line : WaveCurve(phase_, wave_, kWidthPixels, kHeightPixels)) {
        painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    }
}

}  // namespace tidepane
