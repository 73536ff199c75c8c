#pragma once
// Controls bound to the rows of a setting record, for the effect pages and the toolbox alike:
// a slider built from its row (caption, end labels, tooltip) over a given range, a check box
// and a scroll bar. Each shows its member when its tab shows a record, reports its value when
// the tab writes one, and runs changed after every change of its value. The effect pages use
// the page's range and start at the default value; the toolbox uses its own range.

#include <QBoxLayout>
#include <QCheckBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <functional>

#include "dialog/toolbox/ToolboxControls.h"
#include "dialog/toolbox/ToolboxSlider.h"

namespace tidepane {

template <typename Record>
ToolboxSlider* AddBoundSlider(QBoxLayout& layout, BoundControls<Record>& controls, const SettingField<Record>& row,
                              ParameterRange range, const std::function<void(int)>& changed) {
    auto* slider = new ToolboxSlider(range, row.texts);
    layout.addWidget(slider);
    XPSlider* bar = &slider->Slider();
    controls.Add(row, [bar] { return bar->Value(); }, [bar](int value) { bar->SetValue(value); });
    QObject::connect(bar, &XPSlider::Change, slider, changed);
    return slider;
}

template <typename Record>
void BindBox(QCheckBox& box, BoundControls<Record>& controls, const SettingField<Record>& row,
             const std::function<void(int)>& changed) {
    controls.Add(row, [&box] { return box.isChecked() ? 1 : 0; }, [&box](int value) { box.setChecked(value != 0); });
    QObject::connect(&box, &QCheckBox::toggled, &box, [changed](bool on) { changed(on ? 1 : 0); });
}

template <typename Record>
void BindBar(QAbstractSlider& bar, BoundControls<Record>& controls, const SettingField<Record>& row,
             ParameterRange range, const std::function<void(int)>& changed) {
    bar.setRange(range.Min, range.Max);
    controls.Add(row, [&bar] { return bar.value(); }, [&bar](int value) { bar.setValue(value); });
    QObject::connect(&bar, &QAbstractSlider::valueChanged, &bar, changed);
}

// The effect pages' controls: the page's range, the default value at first, changed without
// the value.

template <typename Record>
ToolboxSlider* AddPageSlider(QBoxLayout& layout, BoundControls<Record>& controls, const SettingField<Record>& row,
                             const std::function<void()>& changed) {
    ToolboxSlider* slider = AddBoundSlider(layout, controls, row, row.page, [changed](int) { changed(); });
    const QSignalBlocker quiet(slider->Slider());
    slider->Slider().SetValue(row.defaultValue);
    return slider;
}

template <typename Record>
void BindPageBox(QCheckBox& box, BoundControls<Record>& controls, const SettingField<Record>& row,
                 const std::function<void()>& changed) {
    BindBox(box, controls, row, [changed](int) { changed(); });
    const QSignalBlocker quiet(box);
    box.setChecked(row.defaultValue != 0);
}

template <typename Record>
void BindPageBar(QAbstractSlider& bar, BoundControls<Record>& controls, const SettingField<Record>& row,
                 const std::function<void()>& changed) {
    BindBar(bar, controls, row, row.page, [changed](int) { changed(); });
    const QSignalBlocker quiet(bar);
    bar.setValue(row.defaultValue);
}

}  // namespace tidepane
