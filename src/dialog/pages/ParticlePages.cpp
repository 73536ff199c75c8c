/*
 * Builds the bubble and mystic smoke pages from one template. Each constructor passes its page
 * kind, its standard setting member and its parameter rows, then AddControls adds one page slider
 * per listed member and then the acceleration box, all bound to the page's controls_ and all
 * calling Store on every change. The mystic page then adds the puff type picker's bar, bound to
 * the same controls. ChangeLanguage and AddTooltips run the base page's version first, then each
 * slider's.
 */
#include "dialog/pages/ParticlePages.h"

#include "dialog/pages/PageSliders.h"
#include "dialog/widgets/UiText.h"
#include "effects/Scene.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

namespace {
const EffectPageKind kBubbleKind{.effect = AreaEffect::Bubble, .frameCaption = 207, .groupCaption = 215, .groupTooltip = 216,
                                 .livePreviewTab = 2};
// The name of the puff type's bar.
constexpr int kPuffTypeText = 982;
const EffectPageKind kMysticKind{.effect = AreaEffect::Smoke, .frameCaption = 226, .groupCaption = 215, .groupTooltip = 235,
                                 .livePreviewTab = 3};
}  // namespace

template <typename Record>
template <std::size_t N>
void ParticlePage<Record>::AddControls(const std::array<SettingField<Record>, N>& rows,
                                       std::initializer_list<std::int16_t Record::*> sliders, bool Record::*gravity) {
    // Store is reached through this-> because it belongs to a base that depends on Record; the one
    // lambda serves every slider and the box.
    const auto changed = [this] { this->Store(); };
    for (auto member : sliders) {
        // Sliders are stacked and kept in sliders_ in the order of the initializer list, so that
        // list fixes the layout from top to bottom.
        sliders_.push_back(AddPageSlider(this->Controls(), this->controls_, FieldOf(rows, member), changed));
    }
    // The box is added after the loop, so it sits below the last slider.
    this->Controls().addWidget(&acceleration_);
    BindPageBox(acceleration_, this->controls_, FieldOf(rows, gravity), changed);
}

template <typename Record>
void ParticlePage<Record>::ChangeLanguage() {
    EffectAreaPage::ChangeLanguage();
    for (ToolboxSlider* slider : sliders_) slider->ChangeLanguage();
    // The box caption comes from text 227; the accessible texts follow it.
    acceleration_.setText(UiText(227));
    SetAccessibleTexts(acceleration_, QString());
}

template <typename Record>
void ParticlePage<Record>::AddTooltips(clsToolTip& tooltips) {
    EffectAreaPage::AddTooltips(tooltips);
    for (ToolboxSlider* slider : sliders_) slider->AddTooltips(tooltips);
}

// The member templates are defined only in this file, so only these two records can be used with
// ParticlePage.
template class ParticlePage<clsBubbleSetting>;
template class ParticlePage<clsSmokeSetting>;

// Six sliders, turbulence among them, then the gravity box.
BubblePage::BubblePage(const EffectPageHost& host, QWidget* parent)
    : ParticlePage(host, kBubbleKind, &clsSettingsMotive::m_StdSettingBubble, parent) {
    AddControls(kBubbleParameters,
                {&clsBubbleSetting::BubbleCount, &clsBubbleSetting::BubbleSpeed, &clsBubbleSetting::BubbleTurbulence,
                 &clsBubbleSetting::BubbleDirection, &clsBubbleSetting::BubbleLifetime,
                 &clsBubbleSetting::BubbleTransparency},
                &clsBubbleSetting::BubbleGravity);
}

// Five sliders, with no turbulence, then the gravity box; the puff type row is bound separately
// below.
MysticPage::MysticPage(const EffectPageHost& host, QWidget* parent)
    : ParticlePage(host, kMysticKind, &clsSettingsMotive::m_StdSettingSmoke, parent) {
    AddControls(kSmokeParameters,
                {&clsSmokeSetting::PuffCount, &clsSmokeSetting::PuffSpeed, &clsSmokeSetting::PuffDirection,
                 &clsSmokeSetting::PuffLifetime, &clsSmokeSetting::PuffTransparency},
                &clsSmokeSetting::PuffGravity);
    // Added after AddControls, so the picker sits below the acceleration box.
    Controls().addWidget(&VScrollSmoke);
    // BindPageBar sets the bar to the row's page range and shows the default without signalling;
    // the picker's own valueChanged handler still swaps the picture on every later change.
    BindPageBar(VScrollSmoke.Bar(), controls_, FieldOf(kSmokeParameters, &clsSmokeSetting::PuffType),
                [this] { Store(); });
}

void MysticPage::ChangeLanguage() {
    ParticlePage::ChangeLanguage();
    // The bar's name and description are the same text.
    VScrollSmoke.SetAccessibleTexts(UiText(kPuffTypeText), UiText(kPuffTypeText));
}

}  // namespace tidepane
