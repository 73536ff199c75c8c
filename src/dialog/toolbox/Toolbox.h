#pragma once
// frmToolbox ("Live Vorschau"): the small window that floats over the live preview. Its
// sliders change the running animation at once: every change goes straight into the scene's
// tables, so the next frame shows it, and into the toolbox's working copies of the effect
// settings. OK gives the copies, the frame rate and the snow values back to the settings
// window; Cancel drops them. Either way, and when the window is closed, the animation ends
// with the forced stop and the settings window comes back.
//
// Tabs: 0 waves, 1 snow, 2 bubbles, 3 mystic, 4 text. A tab with more than one area of its
// effect (and, for waves, bubbles and mystic, its group box off on the settings window) offers
// an area selector; choosing an area shows it marked in blue for a second.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "dialog/pages/PuffTypePicker.h"
#include "dialog/widgets/ToolTip.h"
#include "dialog/toolbox/ToolboxAreaSelector.h"
#include "dialog/toolbox/ToolboxControls.h"
#include "dialog/toolbox/ToolboxPorts.h"
#include "dialog/toolbox/ToolboxSlider.h"
#include "dialog/toolbox/ToolboxWorkCopies.h"
#include "dialog/pages/WavePreview.h"
#include "dialog/pages/WaveSmoothingBar.h"
#include "dialog/widgets/XPSlider.h"

namespace tidepane {

// Where a tab of waves, bubbles or mystic finds its values: its effect, the effect text that
// marks an area, the scene's table and shared-setting flag, and the common working copy.
template <typename Record>
struct EffectTabKind {
    int tab;
    std::string_view effect;
    std::string_view mark;
    AreaTable<Record> Scene::*table;
    bool Scene::*sharedInScene;
    Record ToolboxWorkCopies::*common;
};

template <typename Record>
struct EffectTab {
    explicit EffectTab(const EffectTabKind<Record>& tabKind) : kind(tabKind) {}
    EffectTabKind<Record> kind;
    ToolboxAreaSelector* selector = nullptr;
    BoundControls<Record> controls;
};

class frmToolbox final : public QWidget {
    Q_OBJECT
public:
    enum Tab { TabWaves = 0, TabSnow, TabBubbles, TabMystic, TabText };
    static constexpr int kTabCount = 5;
    static constexpr int kFramePauseMs = 250;  // StartTimer
    static constexpr int kMarkMs = 1000;       // StartTimerMark

    // Opens on the given tab over the running animation, with copies of the host's settings.
    frmToolbox(ToolboxHost& host, RunningAnimation& animation, int tab, QWidget* parent = nullptr);
    ~frmToolbox() override;

    // The area being edited (0-based path number); 0 while the effect's areas are grouped, -1
    // when the effect has no area.
    int EditArea = 0;
    // Set while the toolbox fills its own controls: the store routines then do nothing.
    bool IsAdjusting = false;
    ToolboxWorkCopies Work;

    // Select the area of the tab's selector and fill the tab's controls.
    void AdjustRippleSettings();
    void AdjustBubbleSettings();
    void AdjustSmokeSettings();

    // OK: the frame rate, the snow values and the working copies go back to the settings
    // window, then the toolbox closes.
    void Accept();
    // Cancel: the toolbox closes; nothing goes back.
    void Reject();
    // "Textanimation neu starten!"
    void RestartTextAnimation();
    // The window shrinks to one button that restores it.
    void MakeSmall();
    void MakeBig();

    // --- Controls, for the live preview and for tests
    QTabWidget& Tabs() { return SSTab1; }
    ToolboxAreaSelector& AreaSelector(int tab) { return *selectors_[static_cast<std::size_t>(tab)]; }
    QScrollBar& WaveDirectionBar() { return HScrollWaveDirection; }
    WaveSmoothingBar& SmoothingBar() { return picAdjust; }
    WavePreview& Preview() { return picPreview; }
    PuffTypePicker& SmokeType() { return VScrollSmokeType; }
    QCheckBox& BubbleAccelBox() { return ChkBubbleDirectionAccel; }
    QCheckBox& SmokeAccelBox() { return ChkSmokeDirectionAccel; }
    XPSlider& FramerateSlider() { return XPSliderFramerate; }
    QLabel& FramerateLabel() { return labelFramerate; }
    QPushButton& OKButton() { return CmdOK; }
    QPushButton& CancelButton() { return CmdCancel; }
    QPushButton& SmallButton() { return CmdSmall; }
    QPushButton& BigButton() { return CmdBig; }
    QPushButton& TextPlayButton() { return CmdTextPlay; }
    // Whether an area is shown marked right now.
    bool IsMarking() const { return StartTimerMark.isActive(); }
    // Whether the display window's frame timer is paused for an area change.
    bool FramesPaused() const { return StartTimer.isActive(); }

signals:
    // The toolbox has closed (after OK, Cancel or the close box) and ended the animation.
    void Unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter is OK (a focused push button presses itself), Escape is Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildWaveTab();
    QWidget* BuildSnowTab();
    QWidget* BuildBubbleTab();
    QWidget* BuildSmokeTab();
    QWidget* BuildTextTab();
    // A tab page with its "Einstellungen" frame and the tab's area selector at its top.
    QWidget* AreaTabPage(int tab);
    template <typename Record>
    QWidget* AreaTabPage(EffectTab<Record>& tab);
    // Sliders and a check box in the tab's frame, bound to the members' rows.
    template <typename Record, std::size_t N>
    void AddSliders(EffectTab<Record>& tab, const std::array<SettingField<Record>, N>& rows,
                    std::initializer_list<std::int16_t Record::*> members);
    template <typename Record, std::size_t N>
    void AddBox(EffectTab<Record>& tab, const std::array<SettingField<Record>, N>& rows, QCheckBox& box,
                bool Record::*member);
    // Opening: copies, area selectors, the current tab's controls, captions, skin, tooltips.
    void Open(int tab);
    void OfferAreaSelectors();
    void ChangeLanguage();
    void ApplySkin();
    void AddTooltips();

    template <typename Record>
    void Adjust(EffectTab<Record>& tab);
    template <typename Record>
    void Store(EffectTab<Record>& tab);
    template <typename Record>
    void ChangeValue(EffectTab<Record>& tab, const SettingField<Record>& row, int value);
    // Entry EditArea of the tab's scene table; in a scene whose areas of the effect share one
    // setting, each area takes its own entry first, as it will after OK.
    template <typename Record>
    Record* SceneEntry(EffectTab<Record>& tab);
    void ChangeSnowValue(const SettingField<SnowSetting>& row, int value);
    void ChangeWaveDirection(int value);
    void ChangeFramerate(int framerate);

    void MarkArea(int tab);
    void EndMark();
    void MarkTimeUp();
    void RestoreMarkedArea();
    void PauseFrames();
    void PreviewTick();

    ToolboxHost& host_;
    RunningAnimation& animation_;
    bool unloaded_ = false;
    int markedArea_ = -1;            // the area shown marked, and its own effect text
    std::string_view markedEffect_;
    QSize bigSize_;

    EffectTab<clsRippleSetting> waves_;
    EffectTab<clsBubbleSetting> bubbles_;
    EffectTab<clsSmokeSetting> smoke_;
    BoundControls<SnowSetting> snowControls_;
    std::array<ToolboxAreaSelector*, 4> selectors_{};  // tabs 0 ... 3

    QWidget content_;
    QTabWidget SSTab1;
    std::array<QGroupBox*, 4> frames_{};  // "Einstellungen" on tabs 0 ... 3
    QLabel captionWaveDirection_;
    QScrollBar HScrollWaveDirection{Qt::Horizontal};
    QLabel lowWaveDirection_;
    QLabel highWaveDirection_;
    WavePreview picPreview;
    WaveSmoothingBar picAdjust;
    QLabel captionSmoothing_;
    QCheckBox ChkBubbleDirectionAccel;
    PuffTypePicker VScrollSmokeType;
    QCheckBox ChkSmokeDirectionAccel;
    QPushButton CmdTextPlay;
    QLabel captionFramerate_;
    XPSlider XPSliderFramerate;
    QLabel labelFramerate;
    QPushButton CmdOK;
    QPushButton CmdCancel;
    QPushButton CmdSmall;
    QPushButton CmdBig;
    QTimer StartTimer;
    QTimer StartTimerMark;
    QTimer TimerPreview;
    clsToolTip tooltips_;
};

}  // namespace tidepane
