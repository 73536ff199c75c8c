/*
 * Binds the six snow sliders to SnowSetting members through controls_. A slider change runs Store,
 * which copies all slider values into the working motif's m_Snow unless the window is loading.
 * SetValues and ShowDocument show values under a loading scope, so those changes write nothing
 * until SetValues copies them once afterwards. StoreDocument copies the sliders into the document.
 */
#include "dialog/pages/SnowPage.h"

#include "dialog/window/LoadingScope.h"
#include "dialog/pages/PageSliders.h"
#include "effects/Scene.h"
#include "settings/motif/EffectParameters.h"
#include "settings/motif/MotifDocument.h"

namespace tidepane {

namespace {
const EffectPageKind kSnowKind{.effect = AreaEffect::Snow, .frameCaption = 172, .livePreviewTab = 1};
}  // namespace

SnowPage::SnowPage(const EffectPageHost& host, QWidget* parent) : EffectAreaPage(host, kSnowKind, parent) {
    for (auto member : {&SnowSetting::Count, &SnowSetting::Speed, &SnowSetting::Turbulence, &SnowSetting::Direction,
                        &SnowSetting::Amount, &SnowSetting::Transparency}) {
        // Every slider gets the page's range and starts at its row's default.
        sliders_.push_back(AddPageSlider(Controls(), controls_, FieldOf(kSnowParameters, member), [this] { Store(); }));
    }
}


void SnowPage::SetValues(const SnowSetting& snow) {
    {
        // While the scope holds isLoading, the Store each slider runs returns at once.
        const LoadingScope loading(host_.isLoading);
        controls_.Show(snow);
    }
    // Written after the scope closes and without checking isLoading, so the toolbox's values
    // always reach the motif.
    host_.motive.m_Snow = Values();
}

void SnowPage::Store() {
    if (!host_.isLoading) host_.motive.m_Snow = Values();
}

void SnowPage::ShowDocument(const MotifDocument& document) {
    const LoadingScope loading(host_.isLoading);
    controls_.Show(document.Snow);
}

void SnowPage::StoreDocument(MotifDocument& document) const { document.Snow = Values(); }

void SnowPage::ChangeLanguage() {
    EffectAreaPage::ChangeLanguage();
    for (ToolboxSlider* slider : sliders_) slider->ChangeLanguage();
}

void SnowPage::AddTooltips(clsToolTip& tooltips) {
    // Only the sliders' tooltips are added here.
    for (ToolboxSlider* slider : sliders_) slider->AddTooltips(tooltips);
}

}  // namespace tidepane
