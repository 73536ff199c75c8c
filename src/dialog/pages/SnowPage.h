#pragma once
// Tab 2 of the settings window: the snow. Every snow area shares one setting, so the picture
// shows all of them marked and the page has neither area selector nor group box. The six
// sliders hold the motif's snow values; each change goes into the working motif at once.

#include <vector>

#include "dialog/pages/EffectAreaPage.h"
#include "dialog/toolbox/ToolboxControls.h"
#include "settings/motif/SnowSetting.h"

namespace tidepane {

class ToolboxSlider;
class XPSlider;

class SnowPage final : public EffectAreaPage {
    Q_OBJECT
public:
    explicit SnowPage(const EffectPageHost& host, QWidget* parent = nullptr);

    SnowSetting Values() const { return controls_.Values(); }
    // The toolbox gives its snow values back.
    void SetValues(const SnowSetting& snow);
    void Store() override;

    void ShowDocument(const MotifDocument& document) override;
    void StoreDocument(MotifDocument& document) const override;
    void ChangeLanguage() override;
    void AddTooltips(clsToolTip& tooltips) override;


protected:
    void ShowValues() override {}
    bool HasOwnSettings() const override { return false; }

private:
    std::vector<ToolboxSlider*> sliders_;
    BoundControls<SnowSetting> controls_;
};

}  // namespace tidepane
