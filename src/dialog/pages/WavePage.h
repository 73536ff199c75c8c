#pragma once
// Tab 1 of the settings window: the wave areas. Sliders for the wave count, frequency,
// amplitude and phase, the direction bar, and the "Preview" frame with the moving wave
// profile and the smoothing handle, which counts from the side the waves start from.

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <vector>

#include "dialog/pages/AreaRecordPage.h"
#include "dialog/pages/WavePreview.h"
#include "dialog/pages/WaveSmoothingBar.h"
#include "settings/motif/RippleSetting.h"

namespace tidepane {

class ToolboxSlider;
class XPSlider;

class WavePage final : public AreaRecordPage<clsRippleSetting> {
    Q_OBJECT
public:
    explicit WavePage(const EffectPageHost& host, QWidget* parent = nullptr);

    // The preview moves one step at every tick of the window's wave preview timer.
    void FollowPreviewTimer(QTimer& timer);

    void ChangeLanguage() override;
    void AddTooltips(clsToolTip& tooltips) override;

    QScrollBar& DirectionBar() { return HScrollWave; }
    WaveSmoothingBar& SmoothingBar() { return picAdjust; }
    WavePreview& Preview() { return picPreview; }

private:
    void Changed();

    std::vector<ToolboxSlider*> sliders_;
    QLabel directionCaption_;
    QScrollBar HScrollWave{Qt::Horizontal};
    QLabel directionLow_;
    QLabel directionHigh_;
    QGroupBox previewFrame_;
    WavePreview picPreview;
    WaveSmoothingBar picAdjust;
    QLabel smoothingLabel_;
};

}  // namespace tidepane
