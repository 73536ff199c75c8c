#pragma once
// Tabs 3 and 4 of the settings window: the bubble and the mystic smoke areas. Sliders for the
// particles' count, speed, turbulence (bubbles only), direction, lifetime and transparency,
// the box "beschleunigt" and, for the smoke, the puff type.

#include <QCheckBox>

#include <vector>

#include "dialog/pages/AreaRecordPage.h"
#include "dialog/pages/PuffTypePicker.h"
#include "settings/motif/BubbleSetting.h"
#include "settings/motif/SmokeSetting.h"

namespace tidepane {

class ToolboxSlider;
class XPSlider;

// What the two particle pages share: their sliders and the box "beschleunigt".
template <typename Record>
class ParticlePage : public AreaRecordPage<Record> {
public:
    using AreaRecordPage<Record>::AreaRecordPage;

    QCheckBox& AccelerationBox() { return acceleration_; }

    void ChangeLanguage() override;
    void AddTooltips(clsToolTip& tooltips) override;

protected:
    template <std::size_t N>
    void AddControls(const std::array<SettingField<Record>, N>& rows, std::initializer_list<std::int16_t Record::*> sliders,
                     bool Record::*gravity);

    std::vector<ToolboxSlider*> sliders_;
    QCheckBox acceleration_;  // specified as ChkBubbleDirectionAccel and ChkSmokeDirectionAccel
};

class BubblePage final : public ParticlePage<clsBubbleSetting> {
    Q_OBJECT
public:
    explicit BubblePage(const EffectPageHost& host, QWidget* parent = nullptr);
};

class MysticPage final : public ParticlePage<clsSmokeSetting> {
    Q_OBJECT
public:
    explicit MysticPage(const EffectPageHost& host, QWidget* parent = nullptr);

    PuffTypePicker& PuffType() { return VScrollSmoke; }
    void ChangeLanguage() override;

private:
    PuffTypePicker VScrollSmoke;
};

}  // namespace tidepane
