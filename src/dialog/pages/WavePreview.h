#pragma once
// The wave function preview (specified as picPreview): the profile of the wave drawn with the
// effects' drawing mode, moving one step per tick. The strip is 1935 × 315 twips, 129 × 21
// pixels, at its designed size; the curve is computed for those pixels and drawn at whatever
// size the widget has. The wave page and the live toolbox tick it at the motif's frame rate.

#include <QWidget>

#include <cstdint>

#include "settings/motif/RippleSetting.h"

namespace tidepane {

class WavePreview final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 1935;
    static constexpr int kHeightTwips = 315;

    explicit WavePreview(QWidget* parent = nullptr);

    // The wave values to draw (count, frequency, amplitude, smoothing, direction).
    void SetWave(const clsRippleSetting& wave);
    const clsRippleSetting& Wave() const { return wave_; }
    // One frame: the phase counter grows by 1 and goes back to 0 on reaching the frequency.
    void Tick();
    std::int32_t Phase() const { return phase_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    clsRippleSetting wave_;
    std::int32_t phase_ = 0;
};

}  // namespace tidepane
