#pragma once
// Controls of an effect page bound to the rows of its setting record: a slider built from its
// row (the page's range, caption, end labels, tooltip), a check box and a scroll bar. Each
// shows its member when the page shows a record, reports its value when the page writes one,
// and runs changed after every change of its value.

#include <QBoxLayout>
#include <QCheckBox>
#include <QScrollBar>

#include <functional>

#include "dialog/ToolboxControls.h"
#include "dialog/ToolboxSlider.h"

namespace tidepane {

template <typename Record>
ToolboxSlider* AddPageSlider(QBoxLayout& layout, BoundControls<Record>& controls, const SettingField<Record>& row,
                             const std::function<void()>& changed) {
    auto* slider = new ToolboxSlider(row.page, row.texts);
    layout.addWidget(slider);
    XPSlider* bar = &slider->Slider();
    bar->SetValue(row.design);
    controls.Add(row, [bar] { return bar->Value(); }, [bar](int value) { bar->SetValue(value); });
    QObject::connect(bar, &XPSlider::Change, slider, [changed] { changed(); });
    return slider;
}

template <typename Record>
void BindPageBox(QCheckBox& box, BoundControls<Record>& controls, const SettingField<Record>& row,
                 const std::function<void()>& changed) {
    box.setChecked(row.design != 0);
    controls.Add(row, [&box] { return box.isChecked() ? 1 : 0; }, [&box](int value) { box.setChecked(value != 0); });
    QObject::connect(&box, &QCheckBox::toggled, &box, [changed] { changed(); });
}

template <typename Record>
void BindPageBar(QAbstractSlider& bar, BoundControls<Record>& controls, const SettingField<Record>& row,
                 const std::function<void()>& changed) {
    bar.setRange(row.page.Min, row.page.Max);
    bar.setValue(row.design);
    controls.Add(row, [&bar] { return bar.value(); }, [&bar](int value) { bar.setValue(value); });
    QObject::connect(&bar, &QAbstractSlider::valueChanged, &bar, [changed] { changed(); });
}

}  // namespace tidepane
