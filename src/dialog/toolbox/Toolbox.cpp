/*
 * Implements the floating toolbox: the constructor sets up three timers, builds five tabs of
 * controls bound to effect settings, then opens on the given tab. Open fills the controls from the
 * host and from working copies made from the host's motive. Each later control change is written
 * into the running animation's scene and, for waves, bubbles and mystic, into the working copy of
 * the area in EditArea. IsAdjusting is raised whenever the toolbox fills its own controls, so
 * those fills are never stored. Moving an area selector pauses the frames and swaps the area's
 * effect text for a mark until StartTimerMark runs out.
 */
#include "dialog/toolbox/Toolbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <initializer_list>
#include <type_traits>
#include <utility>

#include "dialog/path/PathGeometry.h"
#include "dialog/pages/PageSliders.h"
#include "dialog/widgets/DialogKeys.h"
#include "dialog/widgets/Skins.h"
#include "dialog/widgets/StoredColor.h"
#include "dialog/widgets/Twips.h"
#include "dialog/widgets/UiText.h"
#include "effects/WaveEffect.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

namespace {

// The designed window and its small form, in twips.
constexpr int kWindowWidth = 4545;
// The sizes go through TwipsToPixels when the window is resized; expandedTo keeps the window from
// ever getting smaller than its size hints.
constexpr int kWindowHeight = 6405;
constexpr int kSmallWidth = 900;
constexpr int kSmallHeight = 850;

// Captions by text number.
constexpr std::array<int, frmToolbox::kTabCount> kTabTexts{167, 168, 199, 225, 238};
constexpr int kWindowCaption = 154;  // "Live-Vorschau"
constexpr int kSettingsFrame = 190;  // "Einstellungen"
constexpr int kFramerateCaption = 13;
constexpr int kOkText = 25;
constexpr int kCancelText = 26;
constexpr int kAcceleratedText = 227;  // "beschleunigt"
constexpr int kTextPlayText = 248;     // "Textanimation neu starten!"
constexpr int kSmallText = 980;
constexpr int kBigText = 981;
constexpr int kPuffTypeText = 982;
constexpr int kWavePreviewTooltip = 98;

// Each kind links a tab to its effect text, its mark text, the scene's table, the scene's shared
// flag and the common working copy. Adjust, Store and SceneEntry reach all of these through the
// member pointers, so the three tabs share one template path.
constexpr EffectTabKind<clsRippleSetting> kWaveKind{frmToolbox::TabWaves, AreaEffect::Ripple, AreaEffect::MarkRipple, &Scene::Waves,
                                                    &Scene::StdWaveForAll, &ToolboxWorkCopies::WorkStdRipple};
constexpr EffectTabKind<clsBubbleSetting> kBubbleKind{frmToolbox::TabBubbles, AreaEffect::Bubble, AreaEffect::MarkBubble, &Scene::Bubbles,
                                                      &Scene::StdBubbleForAll, &ToolboxWorkCopies::WorkStdBubble};
constexpr EffectTabKind<clsSmokeSetting> kSmokeKind{frmToolbox::TabMystic, AreaEffect::Smoke, AreaEffect::MarkSmoke, &Scene::Puffs,
                                                    &Scene::StdSmokeForAll, &ToolboxWorkCopies::WorkStdSmoke};

// Unchecked cast: it holds for frames and pages because FramedPage gives each of them a
// QVBoxLayout before anything calls this.
QVBoxLayout& PageLayout(QWidget& page) { return *static_cast<QVBoxLayout*>(page.layout()); }

// A tab page with its "Einstellungen" frame; the controls go into the frame.
QWidget* FramedPage(QGroupBox*& frame) {
    // The page owns its layout and frame through Qt parenting; the page has no parent until addTab
    // takes it.
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    frame = new QGroupBox(page);
    outer->addWidget(frame);
    outer->addStretch(1);
    // The frame's own layout, which PageLayout reaches later to add the tab's controls.
    new QVBoxLayout(frame);
    return page;
}

// A slider for the member's row over the toolbox's range, bound to the controls of its tab;
// change(row, value) runs on every change of its value.
template <typename Record, std::size_t N, typename Value, typename Change>
void BoundSlider(QWidget& frame, BoundControls<Record>& controls, const std::array<SettingField<Record>, N>& rows,
                 Value Record::*member, Change change) {
    // The lambda captures the row by reference into rows, so the table must outlive the slider;
    // callers pass the named parameter tables.
    const SettingField<Record>& row = FieldOf(rows, member);
    AddBoundSlider(PageLayout(frame), controls, row, row.ToolboxRange(), [&row, change](int value) { change(row, value); });
}

// Check box form: the bool member's row is bound, and the box's state arrives at change as an int.
template <typename Record, std::size_t N, typename Change>
void BoundBox(QCheckBox& box, BoundControls<Record>& controls, const std::array<SettingField<Record>, N>& rows,
              bool Record::*member, Change change) {
    const SettingField<Record>& row = FieldOf(rows, member);
    BindBox(box, controls, row, [&row, change](int value) { change(row, value); });
}

// Bar form for an int16 member over the row's toolbox range.
template <typename Record, std::size_t N, typename Change>
void BoundBar(QAbstractSlider& bar, BoundControls<Record>& controls, const std::array<SettingField<Record>, N>& rows,
              std::int16_t Record::*member, Change change) {
    const SettingField<Record>& row = FieldOf(rows, member);
    BindBar(bar, controls, row, row.ToolboxRange(), [&row, change](int value) { change(row, value); });
    // Page step 1, so a click in the trough moves the value by a single step.
    bar.setPageStep(1);
}

}  // namespace

// Qt::Tool with WindowStaysOnTopHint keeps the window floating above the preview. The timers are
// set up before BuildLayout and Open, because Open starts TimerPreview.
frmToolbox::frmToolbox(ToolboxHost& host, RunningAnimation& animation, int tab, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(host),
      animation_(animation),
      waves_{kWaveKind},
      bubbles_{kBubbleKind},
      smoke_{kSmokeKind} {
    // Single shot: frames resume kFramePauseMs after the last pause. Each restart of this timer
    // pushes the resume back.
    StartTimer.setSingleShot(true);
    StartTimer.setInterval(kFramePauseMs);
    // Single shot of kMarkMs; MarkTimeUp then gives the marked area its effect back.
    StartTimerMark.setSingleShot(true);
    StartTimerMark.setInterval(kMarkMs);
    // PreciseTimer keeps the wave preview's ticks close to the frame interval.
    TimerPreview.setTimerType(Qt::PreciseTimer);
    connect(&StartTimer, &QTimer::timeout, this, [this] { animation_.ResumeFrames(); });
    connect(&StartTimerMark, &QTimer::timeout, this, &frmToolbox::MarkTimeUp);
    connect(&TimerPreview, &QTimer::timeout, this, &frmToolbox::PreviewTick);
    BuildLayout();
    Open(tab);
}

frmToolbox::~frmToolbox() = default;

// Tabs are added in the order of the Tab enum, so a page's index equals its Tab value. The Build
// calls also fill frames_ and selectors_, which the later loops and ChangeLanguage read.
void frmToolbox::BuildLayout() {
    SSTab1.addTab(BuildWaveTab(), QString());
    SSTab1.addTab(BuildSnowTab(), QString());
    SSTab1.addTab(BuildBubbleTab(), QString());
    SSTab1.addTab(BuildSmokeTab(), QString());
    SSTab1.addTab(BuildTextTab(), QString());
    // All five tabs in view: the toolbox is as wide as its tab captions.
    SSTab1.setUsesScrollButtons(false);
    // Entering an area tab refills its controls from that tab's selector, which also resets
    // EditArea. Snow and text have nothing to fill here.
    connect(&SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == TabWaves) AdjustRippleSettings();
        if (tab == TabBubbles) AdjustBubbleSettings();
        if (tab == TabMystic) AdjustSmokeSettings();
    });
    // Only tabs 0 to 3 have selectors.
    for (int tab = TabWaves; tab <= TabMystic; ++tab) {
        QSlider& selector = AreaSelector(tab).Selector();
        // Bubbles and mystic follow the selector when it is let go, waves and snow while it moves.
        selector.setTracking(tab == TabWaves || tab == TabSnow);
        // With tracking off, valueChanged fires only when the handle is released, so bubbles and
        // mystic mark their area once per drag.
        connect(&selector, &QSlider::valueChanged, this, [this, tab] { MarkArea(tab); });
    }

    XPSliderFramerate.SetMin(kFrameRateRange.Min);
    XPSliderFramerate.SetMax(kFrameRateRange.Max);
    captionFramerate_.setBuddy(&XPSliderFramerate);
    // Wide enough for four digits, so the label keeps its width as the rate changes.
    labelFramerate.setMinimumWidth(labelFramerate.fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    labelFramerate.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(&XPSliderFramerate, &XPSlider::Change, this, &frmToolbox::ChangeFramerate);
    connect(&CmdOK, &QPushButton::clicked, this, &frmToolbox::Accept);
    connect(&CmdCancel, &QPushButton::clicked, this, &frmToolbox::Reject);
    connect(&CmdSmall, &QPushButton::clicked, this, &frmToolbox::MakeSmall);
    connect(&CmdBig, &QPushButton::clicked, this, &frmToolbox::MakeBig);
    CmdOK.setDefault(true);

    auto* framerate = new QHBoxLayout;
    framerate->addWidget(&captionFramerate_);
    framerate->addWidget(&XPSliderFramerate, 1);
    framerate->addWidget(&labelFramerate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&CmdSmall);
    buttons->addStretch(1);
    buttons->addWidget(&CmdOK);
    buttons->addWidget(&CmdCancel);
    auto* contentLayout = new QVBoxLayout(&content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(&SSTab1, 1);
    contentLayout->addLayout(framerate);
    contentLayout->addLayout(buttons);

    // CmdBig sits under the content and stays hidden until MakeSmall hides the content instead.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&content_);
    layout->addWidget(&CmdBig);
    CmdBig.hide();
    resize(QSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight)).expandedTo(sizeHint()));
}

// tab indexes the four-entry frames_ and selectors_ arrays, so it must be 0 to 3.
QWidget* frmToolbox::AreaTabPage(int tab) {
    QGroupBox*& frame = frames_[static_cast<std::size_t>(tab)];
    QWidget* page = FramedPage(frame);
    selectors_[static_cast<std::size_t>(tab)] = new ToolboxAreaSelector(frame);
    PageLayout(*frame).addWidget(selectors_[static_cast<std::size_t>(tab)]);
    return page;
}

// Keeps the selector in the EffectTab as well, so Adjust can read its value.
template <typename Record>
QWidget* frmToolbox::AreaTabPage(EffectTab<Record>& tab) {
    QWidget* page = AreaTabPage(tab.kind.tab);
    tab.selector = selectors_[static_cast<std::size_t>(tab.kind.tab)];
    return page;
}

// Each member gets a slider whose changes go to ChangeValue. The tab is captured by reference and
// is a member of this window, so it lives as long as the slider.
template <typename Record, std::size_t N>
void frmToolbox::AddSliders(EffectTab<Record>& tab, const std::array<SettingField<Record>, N>& rows,
                            std::initializer_list<std::int16_t Record::*> members) {
    for (auto member : members) {
        BoundSlider(*frames_[static_cast<std::size_t>(tab.kind.tab)], tab.controls, rows, member,
                    [this, &tab](const SettingField<Record>& row, int value) { ChangeValue(tab, row, value); });
    }
}

// The box is placed in the tab's frame after any sliders already there, then bound like a slider.
template <typename Record, std::size_t N>
void frmToolbox::AddBox(EffectTab<Record>& tab, const std::array<SettingField<Record>, N>& rows, QCheckBox& box,
                        bool Record::*member) {
    PageLayout(*frames_[static_cast<std::size_t>(tab.kind.tab)]).addWidget(&box);
    BoundBox(box, tab.controls, rows, member,
             [this, &tab](const SettingField<Record>& row, int value) { ChangeValue(tab, row, value); });
}

// The waves frame holds, top to bottom: the selector, four sliders, the direction bar, the preview
// and the smoothing bar.
QWidget* frmToolbox::BuildWaveTab() {
    QWidget* page = AreaTabPage(waves_);
    AddSliders(waves_, kRippleParameters,
               {&clsRippleSetting::WaveCount, &clsRippleSetting::WaveFreq, &clsRippleSetting::WaveAmp,
                &clsRippleSetting::WavePhase});
    QWidget& frame = *frames_[TabWaves];
    PageLayout(frame).addLayout(
        CaptionedBarLayout(captionWaveDirection_, HScrollWaveDirection, lowWaveDirection_, highWaveDirection_));
    HScrollWaveDirection.setFocusPolicy(Qt::StrongFocus);
    // Direction goes through ChangeWaveDirection rather than ChangeValue, because it also turns
    // the smoothing bar and pauses the frames.
    BoundBar(HScrollWaveDirection, waves_.controls, kRippleParameters, &clsRippleSetting::WaveDirection,
             [this](const SettingField<clsRippleSetting>&, int value) { ChangeWaveDirection(value); });

    PageLayout(frame).addWidget(&picPreview);
    PageLayout(frame).addWidget(&picAdjust);
    PageLayout(frame).addWidget(&captionSmoothing_);
    captionSmoothing_.setBuddy(&picAdjust);
    BoundBar(picAdjust, waves_.controls, kRippleParameters, &clsRippleSetting::WaveAsc,
             [this](const SettingField<clsRippleSetting>& row, int value) { ChangeValue(waves_, row, value); });
    return page;
}

// Snow has no EffectTab and no working copy per area. Its sliders write only into scene->Snow, and
// Accept hands snowControls_.Values() to the host.
QWidget* frmToolbox::BuildSnowTab() {
    QWidget* page = AreaTabPage(TabSnow);
    for (auto member : {&SnowSetting::Count, &SnowSetting::Speed, &SnowSetting::Turbulence, &SnowSetting::Direction,
                        &SnowSetting::Amount, &SnowSetting::Transparency}) {
        BoundSlider(*frames_[TabSnow], snowControls_, kSnowParameters, member,
                    [this](const SettingField<SnowSetting>& row, int value) { ChangeSnowValue(row, value); });
    }
    return page;
}

QWidget* frmToolbox::BuildBubbleTab() {
    QWidget* page = AreaTabPage(bubbles_);
    AddSliders(bubbles_, kBubbleParameters,
               {&clsBubbleSetting::BubbleCount, &clsBubbleSetting::BubbleSpeed, &clsBubbleSetting::BubbleTurbulence,
                &clsBubbleSetting::BubbleLifetime, &clsBubbleSetting::BubbleTransparency,
                &clsBubbleSetting::BubbleDirection});
    AddBox(bubbles_, kBubbleParameters, ChkBubbleDirectionAccel, &clsBubbleSetting::BubbleGravity);
    return page;
}

QWidget* frmToolbox::BuildSmokeTab() {
    QWidget* page = AreaTabPage(smoke_);
    AddSliders(smoke_, kSmokeParameters,
               {&clsSmokeSetting::PuffCount, &clsSmokeSetting::PuffSpeed, &clsSmokeSetting::PuffDirection,
                &clsSmokeSetting::PuffLifetime, &clsSmokeSetting::PuffTransparency});
    PageLayout(*frames_[TabMystic]).addWidget(&VScrollSmokeType);
    BoundBar(VScrollSmokeType.Bar(), smoke_.controls, kSmokeParameters, &clsSmokeSetting::PuffType,
             [this](const SettingField<clsSmokeSetting>& row, int value) { ChangeValue(smoke_, row, value); });
    AddBox(smoke_, kSmokeParameters, ChkSmokeDirectionAccel, &clsSmokeSetting::PuffGravity);
    return page;
}

// The text tab has no frame and no selector, so frames_ and selectors_ cover only tabs 0 to 3.
QWidget* frmToolbox::BuildTextTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(&CmdTextPlay);
    layout->addStretch(1);
    connect(&CmdTextPlay, &QPushButton::clicked, this, &frmToolbox::RestartTextAnimation);
    return page;
}

// IsAdjusting keeps ChangeFramerate from writing into the scene while the slider is set; the label
// is still updated by hand.
void frmToolbox::Open(int tab) {
    IsAdjusting = true;
    XPSliderFramerate.SetValue(host_.Framerate());
    labelFramerate.setText(QString::number(XPSliderFramerate.Value()));
    snowControls_.Show(host_.SnowValues());
    IsAdjusting = false;
    // Work is copied before the selectors are offered and before any Adjust, because Adjust reads
    // Work.
    Work = CopyWorkSettings(host_.Motive());
    OfferAreaSelectors();
    {
        // The blocker stops currentChanged from running its Adjust call. The matching Adjust is
        // called once below, even when the index does not change. On the snow or text tab,
        // EditArea keeps its current value.
        const QSignalBlocker blocker(SSTab1);
        SSTab1.setCurrentIndex(tab);
    }
    if (SSTab1.currentIndex() == TabWaves) AdjustRippleSettings();
    if (SSTab1.currentIndex() == TabBubbles) AdjustBubbleSettings();
    if (SSTab1.currentIndex() == TabMystic) AdjustSmokeSettings();
    // Captions come before AddTooltips, which reads the framerate caption set here.
    ChangeLanguage();
    ApplySkin();
    AddTooltips();
    // The preview interval comes from the host's frame rate at opening; ChangeFramerate never
    // changes it.
    TimerPreview.start(FrameIntervalMs(host_.Framerate()));
}

// count is one more than VisIndex gives for the last area index. Example: VisIndex returns 2, so
// count is 3 and the selector is offered with 3. A count below 2, or grouped areas, greys the
// selector; snow is never treated as grouped.
void frmToolbox::OfferAreaSelectors() {
    const auto& records = host_.Motive().m_PathPoints;
    const auto offer = [&](int tab, std::string_view effect, bool grouped) {
        const int count = VisIndex(records, kAreaCount - 1, effect) + 1;
        ToolboxAreaSelector& selector = AreaSelector(tab);
        // The blocker keeps Offer and Grey from firing valueChanged, which would run MarkArea.
        const QSignalBlocker blocker(selector.Selector());
        if (!grouped && count >= 2) selector.Offer(count);
        else selector.Grey();
    };
    offer(TabWaves, AreaEffect::Ripple, host_.AllAreas(AreaEffect::Ripple));
    offer(TabSnow, AreaEffect::Snow, false);
    offer(TabBubbles, AreaEffect::Bubble, host_.AllAreas(AreaEffect::Bubble));
    offer(TabMystic, AreaEffect::Smoke, host_.AllAreas(AreaEffect::Smoke));
}

// All texts are looked up by number through UiText. The frame and selector loops require all four
// entries, which BuildLayout filled.
void frmToolbox::ChangeLanguage() {
    setWindowTitle(UiText(kWindowCaption));
    for (int tab = 0; tab < kTabCount; ++tab) SSTab1.setTabText(tab, UiText(kTabTexts[static_cast<std::size_t>(tab)]));
    for (QGroupBox* frame : frames_) frame->setTitle(UiText(kSettingsFrame));
    for (ToolboxAreaSelector* selector : selectors_) selector->ChangeLanguage();
    // Every ToolboxSlider child is reached through findChildren, so the sliders need no list of
    // their own.
    for (ToolboxSlider* slider : findChildren<ToolboxSlider*>()) slider->ChangeLanguage();
    const EditorTexts& direction = FieldOf(kRippleParameters, &clsRippleSetting::WaveDirection).texts;
    captionWaveDirection_.setText(UiText(direction.caption));
    lowWaveDirection_.setText(UiText(direction.lowLabel));
    highWaveDirection_.setText(UiText(direction.highLabel));
    captionSmoothing_.setText(UiText(FieldOf(kRippleParameters, &clsRippleSetting::WaveAsc).texts.caption));
    ChkBubbleDirectionAccel.setText(UiText(kAcceleratedText));
    ChkSmokeDirectionAccel.setText(UiText(kAcceleratedText));
    CmdTextPlay.setText(UiText(kTextPlayText));
    captionFramerate_.setText(UiText(kFramerateCaption));
    CmdOK.setText(UiText(kOkText));
    CmdCancel.setText(UiText(kCancelText));
    CmdSmall.setText(UiText(kSmallText));
    CmdBig.setText(UiText(kBigText));
    XPSliderFramerate.SetAccessibleTexts(CaptionOf(captionFramerate_), CaptionOf(captionFramerate_));
    SetAccessibleTexts(HScrollWaveDirection, CaptionOf(captionWaveDirection_));
    SetAccessibleTexts(picAdjust, CaptionOf(captionSmoothing_));
    SetAccessibleTexts(picPreview, UiText(kWavePreviewTooltip));
    VScrollSmokeType.SetAccessibleTexts(UiText(kPuffTypeText), UiText(kPuffTypeText));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             &CmdOK, &CmdCancel, &CmdSmall, &CmdBig, &CmdTextPlay, &ChkBubbleDirectionAccel, &ChkSmokeDirectionAccel}) {
        SetAccessibleTexts(*button, QString());
    }
}

// The skin's palette is laid over the application palette, and its text colour is set as
// WindowText. autoFillBackground makes the window paint that palette's background.
void frmToolbox::ApplySkin() {
    const SkinPalette palette = SkinPaletteOf(host_.Skin());
    QPalette skinned = SkinnedPalette(QApplication::palette(), palette);
    skinned.setColor(QPalette::WindowText, QColorOf(palette.textColor));
    setPalette(skinned);
    setAutoFillBackground(true);
    for (XPSlider* slider : findChildren<XPSlider*>()) {
        slider->SetBarColors(QColorOf(palette.sliderBaseColor), QColorOf(palette.sliderMiddleColor));
    }
}

// The framerate slider's accessible texts are set again here from the tooltip just added for
// labelFramerate, so that Add must come first.
void frmToolbox::AddTooltips() {
    for (ToolboxSlider* slider : findChildren<ToolboxSlider*>()) slider->AddTooltips(tooltips_);
    const EditorTexts& direction = FieldOf(kRippleParameters, &clsRippleSetting::WaveDirection).texts;
    tooltips_.Add(captionWaveDirection_, TooltipText(direction));
    tooltips_.Add(HScrollWaveDirection, TooltipText(direction));
    const EditorTexts& smoothing = FieldOf(kRippleParameters, &clsRippleSetting::WaveAsc).texts;
    tooltips_.Add(picAdjust, TooltipText(smoothing));
    tooltips_.Add(picPreview, {kWavePreviewTooltip});
    tooltips_.Add(labelFramerate, TooltipText({.tooltip = kFrameRateTooltip}));
    tooltips_.Add(XPSliderFramerate.Bar(), TooltipText({.tooltip = kFrameRateTooltip}));
    XPSliderFramerate.SetAccessibleTexts(CaptionOf(captionFramerate_), tooltips_.TextOf(labelFramerate));
    labelFramerate.setAccessibleName(CaptionOf(captionFramerate_));
}

// --- Selecting an area and filling the tab

void frmToolbox::AdjustRippleSettings() { Adjust(waves_); }
void frmToolbox::AdjustBubbleSettings() { Adjust(bubbles_); }
void frmToolbox::AdjustSmokeSettings() { Adjust(smoke_); }

// When grouped, the index for selector position 0 is looked up and then forced to 0. Otherwise the
// selector value is turned into an absolute path index. Example: selector 1 maps to 4, so the
// lookup key is AreaKey(5). If no entry exists there, or it holds another record type, the common
// copy is shown.
template <typename Record>
void frmToolbox::Adjust(EffectTab<Record>& tab) {
    const std::string_view effect = tab.kind.effect;
    const bool grouped = host_.AllAreas(effect);
    // Grouped areas share entry 0; an effect without areas has nothing to edit.
    EditArea = AbsoluteIndex(host_.Motive().m_PathPoints, grouped ? 0 : tab.selector->Selector().value(), effect);
    // A negative result, meaning no area of the effect, is kept, so ChangeValue and Store ignore
    // edits.
    if (grouped && EditArea >= 0) EditArea = 0;
    const Record* own = nullptr;
    if (!grouped && EditArea >= 0) {
        const auto found = Work.WorkAreaSettings.find(AreaKey(EditArea + 1));
        if (found != Work.WorkAreaSettings.end()) own = std::get_if<Record>(&found->second);
    }
    // IsAdjusting stops the fill from calling ChangeValue and Store for every control.
    IsAdjusting = true;
    tab.controls.Show(own ? *own : Work.*tab.kind.common);
    IsAdjusting = false;
}

// --- Changing values

template <typename Record>
Record* frmToolbox::SceneEntry(EffectTab<Record>& tab) {
    // With no live scene or no area there is nothing to write; callers then update only the
    // working copy.
    Scene* scene = animation_.LiveScene();
    if (scene == nullptr || EditArea < 0) return nullptr;
    // An area edited on its own leaves the shared setting of the scene, as it will after OK.
    if (!host_.AllAreas(tab.kind.effect)) scene->*tab.kind.sharedInScene = false;
    // EditArea is known to be non-negative here; the table entry is returned for an in-place
    // change.
    return &(scene->*tab.kind.table)[static_cast<std::size_t>(EditArea)];
}

template <typename Record>
void frmToolbox::ChangeValue(EffectTab<Record>& tab, const SettingField<Record>& row, int value) {
    if (IsAdjusting || EditArea < 0) return;
    if (Record* entry = SceneEntry(tab)) {
        SetFieldValue(row, value, *entry);
        // A new phase starts every wave again in phase.
        if constexpr (std::is_same_v<Record, clsRippleSetting>) {
            // The row is compared by address with the WavePhase row of the same table, so the
            // row's identity stands for the field.
            if (&row == &FieldOf(kRippleParameters, &clsRippleSetting::WavePhase)) {
                RestartWaveCounters(*animation_.LiveScene());
            }
        }
    }
    Store(tab);
}

// Grouped effects keep one common copy. Otherwise operator[] creates the area's entry on its first
// edit, and an entry of another type is replaced by a default Record. WriteInto then copies every
// control, so the entry always holds a full set.
template <typename Record>
void frmToolbox::Store(EffectTab<Record>& tab) {
    if (IsAdjusting) return;
    if (host_.AllAreas(tab.kind.effect)) {
        tab.controls.WriteInto(Work.*tab.kind.common);
        return;
    }
    if (EditArea < 0) return;
    AreaSetting& own = Work.WorkAreaSettings[AreaKey(EditArea + 1)];
    if (!std::holds_alternative<Record>(own)) own = Record{};
    tab.controls.WriteInto(std::get<Record>(own));
}

// No Store and no EditArea check: snow values are not kept per area.
void frmToolbox::ChangeSnowValue(const SettingField<SnowSetting>& row, int value) {
    if (IsAdjusting) return;
    if (Scene* scene = animation_.LiveScene()) SetFieldValue(row, value, scene->Snow);
}

// SetDirection runs even while adjusting, so the smoothing bar follows when Show fills the
// direction bar.
void frmToolbox::ChangeWaveDirection(int value) {
    // The smoothing handle counts from the side the waves start from.
    picAdjust.SetDirection(value);
    if (IsAdjusting || EditArea < 0) return;
    if (clsRippleSetting* entry = SceneEntry(waves_)) entry->WaveDirection = static_cast<std::int16_t>(value);
    // Each move pushes the frames' resume back by kFramePauseMs.
    PauseFrames();
    Store(waves_);
}

// The label is updated even while adjusting. The rate range comes from kFrameRateRange, and the
// value is narrowed to uint8 for the scene.
void frmToolbox::ChangeFramerate(int framerate) {
    labelFramerate.setText(QString::number(framerate));
    if (IsAdjusting) return;
    if (Scene* scene = animation_.LiveScene()) scene->FrameRate = static_cast<std::uint8_t>(framerate);
    animation_.SetFrameInterval(FrameIntervalMs(framerate));
}

void frmToolbox::RestartTextAnimation() { animation_.RestartText(); }

// --- Marking the selected area

void frmToolbox::PauseFrames() {
    StartTimer.stop();
    animation_.PauseFrames();
    StartTimer.start();
}

// Any mark still showing is ended first, so its area gets its effect back before a new area is
// marked. The Adjust calls set EditArea. Snow sets EditArea directly and refills nothing, since
// its controls are not per area.
void frmToolbox::MarkArea(int tab) {
    StartTimer.stop();
    animation_.PauseFrames();
    EndMark();
    std::string_view effect;
    std::string_view mark;
    switch (tab) {
    case TabWaves: AdjustRippleSettings(); effect = kWaveKind.effect; mark = kWaveKind.mark; break;
    case TabBubbles: AdjustBubbleSettings(); effect = kBubbleKind.effect; mark = kBubbleKind.mark; break;
    case TabMystic: AdjustSmokeSettings(); effect = kSmokeKind.effect; mark = kSmokeKind.mark; break;
    default:
        effect = AreaEffect::Snow;
        mark = AreaEffect::MarkSnow;
        EditArea = AbsoluteIndex(host_.Motive().m_PathPoints, AreaSelector(TabSnow).Selector().value(), effect);
        break;
    }
    Scene* scene = animation_.LiveScene();
    // The area and its own effect are stored before the mark text replaces them. Outside snow the
    // tab bar is locked until the mark ends, so the tab cannot change mid-mark. With no area, the
    // frames still pause briefly.
    if (scene != nullptr && EditArea >= 0) {
        markedArea_ = EditArea;
        markedEffect_ = effect;
        scene->AreaEffects[static_cast<std::size_t>(EditArea)] = mark;
        StartTimerMark.start();
        if (tab != TabSnow) SSTab1.tabBar()->setEnabled(false);
    }
    // Frames resume after kFramePauseMs while the mark lasts kMarkMs, so the mark is seen moving.
    StartTimer.start();
}

// A mark still showing ends at once.
void frmToolbox::EndMark() {
    // Without an active mark, markedArea_ may still be -1; the guard keeps RestoreMarkedArea from
    // running then.
    if (!StartTimerMark.isActive()) return;
    StartTimerMark.stop();
    RestoreMarkedArea();
}

// Only a mark that runs out restarts the wave counters; one ended early by EndMark does not.
void frmToolbox::MarkTimeUp() {
    if (Scene* scene = animation_.LiveScene()) RestartWaveCounters(*scene);
    RestoreMarkedArea();
}

// The marked area shows its own effect again; the marked area is kept apart from EditArea,
// which another tab may have changed meanwhile.
void frmToolbox::RestoreMarkedArea() {
    if (Scene* scene = animation_.LiveScene()) scene->AreaEffects[static_cast<std::size_t>(markedArea_)] = markedEffect_;
    // Re-enabled for every tab, including snow, where it was never locked.
    SSTab1.tabBar()->setEnabled(true);
}

// --- The wave preview

void frmToolbox::PreviewTick() {
    // Runs on every tab. Each tick copies the current wave controls into the preview before
    // advancing it.
    if (EditArea == -1) return;
    picPreview.SetWave(waves_.controls.Values());
    picPreview.Tick();
}

// --- Size, OK, Cancel and unloading

void frmToolbox::MakeSmall() {
    // The current size is saved so MakeBig can return to it.
    bigSize_ = size();
    content_.hide();
    CmdBig.show();
    resize(QSize(TwipsToPixels(kSmallWidth), TwipsToPixels(kSmallHeight)).expandedTo(minimumSizeHint()));
}

void frmToolbox::MakeBig() {
    content_.show();
    CmdBig.hide();
    // bigSize_ is an invalid QSize until MakeSmall has run once; the designed size is used then.
    resize(bigSize_.isValid() ? bigSize_ : QSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight)));
}

// The host gets the rate and snow values, then the working copies. The AllAreas callback decides
// per effect whether the common copy or the per-area copies go back. closeEvent then ends the
// animation.
void frmToolbox::Accept() {
    host_.SetFramerate(XPSliderFramerate.Value());
    host_.SetSnowValues(snowControls_.Values());
    GiveBackWorkSettings(Work, [this](std::string_view effect) { return host_.AllAreas(effect); }, host_.Motive());
    host_.RefreshCurrentPage();
    close();
}

// Work is dropped. The scene edits already made end with the animation in closeEvent.
void frmToolbox::Reject() { close(); }

void frmToolbox::keyPressEvent(QKeyEvent* event) {
    // Keys that HandleDialogKey does not take go to the base handler.
    if (!HandleDialogKey(*event, *this, [this] { Accept(); }, [this] { Reject(); })) QWidget::keyPressEvent(event);
}

void frmToolbox::closeEvent(QCloseEvent* event) {
    // exchange makes the teardown run once, even if close is called again. The timers stop first,
    // so no MarkTimeUp, PreviewTick or resume runs after the animation ends.
    if (!std::exchange(unloaded_, true)) {
        StartTimer.stop();
        StartTimerMark.stop();
        TimerPreview.stop();
        tooltips_.RemoveAll();
        animation_.End();
        emit Unloaded();
    }
    event->accept();
}

}  // namespace tidepane
