/*
 * Builds the wave page: three sliders, the direction bar, a phase slider, and a frame holding the
 * wave preview and the smoothing bar, all bound to the ripple record. Every control's change runs
 * Changed, which gives the preview the current values and stores them. The direction bar also
 * feeds the smoothing bar its direction, so the handle is placed from the same value on the other
 * side. ChangeLanguage and AddTooltips refresh the texts of each slider and of the page's own
 * captions.
 */
#include "dialog/pages/WavePage.h"

#include "dialog/pages/PageSliders.h"
#include "dialog/widgets/UiText.h"
#include "effects/Scene.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

namespace {
const EffectPageKind kWaveKind{.effect = AreaEffect::Ripple, .frameCaption = 9, .groupCaption = 171, .groupTooltip = 189,
                               .livePreviewTab = 0};
// Field descriptions for direction and smoothing, used both for binding and for their caption, end
// labels and tooltip texts.
const auto& kDirection = FieldOf(kRippleParameters, &clsRippleSetting::WaveDirection);
const auto& kSmoothing = FieldOf(kRippleParameters, &clsRippleSetting::WaveAsc);
}  // namespace

WavePage::WavePage(const EffectPageHost& host, QWidget* parent)
    : AreaRecordPage(host, kWaveKind, &clsSettingsMotive::m_StdSettingRipple, parent) {
    // One callback, shared by every control on the page.
    const auto changed = [this] { Changed(); };
    // The loop's order is the layout's order: count, frequency and amplitude come before the
    // direction bar and phase.
    for (auto member : {&clsRippleSetting::WaveCount, &clsRippleSetting::WaveFreq, &clsRippleSetting::WaveAmp}) {
        sliders_.push_back(AddPageSlider(Controls(), controls_, FieldOf(kRippleParameters, member), changed));
    }

    // The direction bar; a change places the smoothing handle from its value again.
    Controls().addLayout(CaptionedBarLayout(directionCaption_, HScrollWave, directionLow_, directionHigh_));
    // Clicking the bar's track then moves the direction by one, the same as an arrow.
    HScrollWave.setPageStep(1);
    HScrollWave.setFocusPolicy(Qt::StrongFocus);
    // The smoothing handle is placed again whenever the direction value changes.
    connect(&HScrollWave, &QScrollBar::valueChanged, &picAdjust, &WaveSmoothingBar::SetDirection);
    BindPageBar(HScrollWave, controls_, kDirection, changed);

    sliders_.push_back(AddPageSlider(Controls(), controls_, FieldOf(kRippleParameters, &clsRippleSetting::WavePhase), changed));

    // Passing the frame makes this layout the frame's own.
    auto* preview = new QVBoxLayout(&previewFrame_);
    preview->addWidget(&picPreview);
    preview->addWidget(&picAdjust);
    preview->addWidget(&smoothingLabel_);
    // The label's mnemonic moves focus to the smoothing bar.
    smoothingLabel_.setBuddy(&picAdjust);
    Controls().addWidget(&previewFrame_);
    // The connection only reports later changes, so the smoothing bar takes the present direction
    // here.
    picAdjust.SetDirection(HScrollWave.value());
    BindPageBar(picAdjust, controls_, kSmoothing, changed);
    // The preview starts from the record's values as loaded.
    picPreview.SetWave(Values());
}

void WavePage::FollowPreviewTimer(QTimer& timer) {
    // The page does not own the timer, and the preview only steps on its ticks.
    connect(&timer, &QTimer::timeout, &picPreview, &WavePreview::Tick);
}


void WavePage::Changed() {
    // Preview first, then store, so what is drawn and what is kept come from the same values.
    picPreview.SetWave(Values());
    Store();
}

void WavePage::ChangeLanguage() {
    // The base texts come first, then each slider's own.
    EffectAreaPage::ChangeLanguage();
    for (ToolboxSlider* slider : sliders_) slider->ChangeLanguage();
    directionCaption_.setText(UiText(kDirection.texts.caption));
    directionLow_.setText(UiText(kDirection.texts.lowLabel));
    directionHigh_.setText(UiText(kDirection.texts.highLabel));
    smoothingLabel_.setText(UiText(kSmoothing.texts.caption));
    previewFrame_.setTitle(UiText(1405));
    // Accessible texts follow the captions just set, so they are in the new language.
    SetAccessibleTexts(HScrollWave, CaptionOf(directionCaption_));
    SetAccessibleTexts(picAdjust, CaptionOf(smoothingLabel_));
    SetAccessibleTexts(picPreview, UiText(98));
    SetAccessibleTexts(previewFrame_, QString());
}

void WavePage::AddTooltips(clsToolTip& tooltips) {
    // The direction caption and bar share one tooltip, and the bars' accessible names come from
    // the current caption texts.
    EffectAreaPage::AddTooltips(tooltips);
    for (ToolboxSlider* slider : sliders_) slider->AddTooltips(tooltips);
    const QString direction = TooltipText(kDirection.texts);
    tooltips.Add(directionCaption_, direction);
    tooltips.Add(HScrollWave, direction);
    HScrollWave.setAccessibleName(CaptionOf(directionCaption_));
    tooltips.Add(picPreview, {98});
    const QString smoothing = TooltipText(kSmoothing.texts);
    tooltips.Add(picAdjust, smoothing);
    picAdjust.setAccessibleName(CaptionOf(smoothingLabel_));
}

}  // namespace tidepane
