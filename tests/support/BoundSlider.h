#pragma once
// The slider that a page or a toolbox tab built from a parameter row, found under root by the
// caption the row gives it, as a user or a screen reader finds it.

#include <QWidget>

#include <array>
#include <stdexcept>

#include "dialog/toolbox/Toolbox.h"
#include "dialog/toolbox/ToolboxSlider.h"
#include "dialog/widgets/UiText.h"
#include "settings/motif/EffectParameters.h"
#include "settings/motif/SettingFields.h"

namespace tidepane::testing {

template <typename Record, std::size_t N, typename Value>
XPSlider& SliderOf(QWidget& root, const std::array<SettingField<Record>, N>& rows, Value Record::*member) {
    const QString caption = UiText(FieldOf(rows, member).texts.caption);
    if (caption.isEmpty()) throw std::logic_error("no caption in the current language: set a language first");
    for (ToolboxSlider* slider : root.findChildren<ToolboxSlider*>()) {
        if (slider->Caption().text() == caption) return slider->Slider();
    }
    throw std::runtime_error("no slider is captioned " + caption.toStdString());
}

// The slider of the live preview toolbox's tab of the member's effect, built from the member's row.
template <typename Value>
XPSlider& ToolboxSliderOf(frmToolbox& box, Value clsRippleSetting::*member) {
    return SliderOf(*box.Tabs().widget(frmToolbox::TabWaves), kRippleParameters, member);
}
template <typename Value>
XPSlider& ToolboxSliderOf(frmToolbox& box, Value SnowSetting::*member) {
    return SliderOf(*box.Tabs().widget(frmToolbox::TabSnow), kSnowParameters, member);
}
template <typename Value>
XPSlider& ToolboxSliderOf(frmToolbox& box, Value clsBubbleSetting::*member) {
    return SliderOf(*box.Tabs().widget(frmToolbox::TabBubbles), kBubbleParameters, member);
}
template <typename Value>
XPSlider& ToolboxSliderOf(frmToolbox& box, Value clsSmokeSetting::*member) {
    return SliderOf(*box.Tabs().widget(frmToolbox::TabMystic), kSmokeParameters, member);
}

}  // namespace tidepane::testing
