#pragma once
// The wave smoothing handle (specified as picAdjust in its strip Picture7): a small handle
// dragged along a strip. Its place gives WaveAsc, the share of the wave's height in percent
// over which the amplitude ramps up, counted from the side the waves start from: from the
// left for direction 1, from the right for direction 0. The wave page and the live toolbox
// show it under the wave preview.
//
// The strip and handle sizes are the designed twips; the widget draws them at whatever width
// it gets, and mouse positions go back into strip twips before the rules below see them.

#include <QAbstractSlider>

namespace tidepane {

namespace WaveSmoothing {
inline constexpr double kStripWidth = 1935;   // twips
inline constexpr double kHandleWidth = 165;
inline constexpr double kHandleHeight = 105;

// WaveAsc for the handle's left edge: fix(100 / strip · left) + 1 for direction 1,
// fix((strip − left − handle) · 100 / strip) + 1 for direction 0.
int WaveAscAt(double left, int direction);
// Where a value puts the handle: strip / 100 · WaveAsc for direction 1, strip − handle −
// strip / 100 · WaveAsc for direction 0; kept on the strip.
double HandleLeftFor(int waveAsc, int direction);
// The handle dragged so that its middle is at the mouse (strip twips), kept on the strip.
double DraggedLeft(double mouseX);
}  // namespace WaveSmoothing

// value() is WaveAsc. Setting it (or the direction) places the handle; dragging the handle
// with the left button sets the value from the handle's place. The arrow keys step the value.
class WaveSmoothingBar final : public QAbstractSlider {
    Q_OBJECT
public:
    explicit WaveSmoothingBar(QWidget* parent = nullptr);

    int Direction() const { return direction_; }
    // The direction bar changed: the handle is placed from the value again.
    void SetDirection(int direction);
    // The handle's left edge in strip twips.
    double HandleLeft() const { return handleLeft_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    double Scale() const;  // widget pixels per twip
    void DragTo(double widgetX);

    int direction_ = 0;
    double handleLeft_ = 0.0;
    bool dragging_ = false;
};

}  // namespace tidepane
