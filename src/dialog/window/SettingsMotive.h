#pragma once
// The "Motive" property page: the motif's frame rate and the frame-rate display switch.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>

#include "dialog/widgets/ToolTip.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

class SettingsMotive final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsMotive(QWidget* parent = nullptr);

    // Setting it moves the bar and raises FramerateChange like a move by the user; a rate
    // outside 1 ... 100 is ignored.
    std::int16_t Framerate() const { return static_cast<std::int16_t>(HScrollFramerate.value()); }
    void SetFramerate(int framerate);
    bool ShowFPS() const { return checkShowFPS.isChecked(); }
    void SetShowFPS(bool show) { checkShowFPS.setChecked(show); }
    // Kept for the profile; no control shows it.
    std::int16_t LogoDuration() const { return logoDuration_; }
    void SetLogoDuration(std::int16_t duration) { logoDuration_ = duration; }

    void ChangeLanguage();
    void AddTooltips();
    void RemoveTooltips() { tooltips_.RemoveAll(); }

    QScrollBar& FramerateBar() { return HScrollFramerate; }
    QLabel& FramerateLabel() { return labelFramerate; }
    QCheckBox& ShowFPSBox() { return checkShowFPS; }

signals:
    void FramerateChange(int framerate);
    void ShowFPSChange(bool show);

private:
    QGroupBox frame_;
    QLabel captionFramerate_;
    QScrollBar HScrollFramerate{Qt::Horizontal};
    QLabel labelFramerate;
    QCheckBox checkShowFPS;
    std::int16_t logoDuration_ = 0;
    clsToolTip tooltips_;
};

}  // namespace tidepane
