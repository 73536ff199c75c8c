#pragma once
// The half of an effect tab that knows the effect's setting record: where the common setting
// lives, how the page's controls show a record and write one, and the own settings of the
// areas in PathesSettings, which hold a record of this kind under the area's key.

#include "dialog/pages/EffectAreaPage.h"
#include "dialog/window/LoadingScope.h"
#include "dialog/toolbox/ToolboxControls.h"

namespace tidepane {

template <typename Record>
class AreaRecordPage : public EffectAreaPage {
public:
    AreaRecordPage(const EffectPageHost& host, const EffectPageKind& kind, Record clsSettingsMotive::*common,
                   QWidget* parent = nullptr)
        : EffectAreaPage(host, kind, parent), common_(common) {}

    // The values the controls show.
    Record Values() const { return controls_.Values(); }

    // A loaded motif: the group box from its own settings, the controls from its current area;
    // a page on screen shows the new motif's areas at once.
    void ShowDocument(const MotifDocument&) override {
        ShowGroupStateOfMotif();
        if (isVisible()) {
            EnterTab();
            return;
        }
        const LoadingScope loading(host_.isLoading);
        ShowValues();
    }
    // The writers take the common setting from the working motif, which every change reaches
    // at once. It keeps a value the live toolbox set beyond the page's range, where the
    // page's slider stops short of it.
    void StoreDocument(MotifDocument&) const override {}

    // The storing routine: into the common setting while the group box is on; else into the
    // current area's own setting, created (replacing an item of another kind under its key)
    // when the area has none. Nothing while the window loads or when the current path is not
    // an area of this effect.
    void Store() override {
        if (host_.isLoading) return;
        if (AllAreas()) {
            controls_.WriteInto(host_.motive.*common_);
            return;
        }
        const int path = host_.paths.CurrentPath();
        if (!host_.paths.HasCurrentPath() || host_.paths.Path(path).Tag != Effect()) return;
        AreaSetting& item = host_.motive.m_PathesSettings[AreaKey(path + 1)];
        if (!std::holds_alternative<Record>(item)) item = Record{};
        controls_.WriteInto(std::get<Record>(item));
    }

protected:
    void ShowValues() override {
        const Record* own = AllAreas() || !host_.paths.HasCurrentPath()
                                ? nullptr
                                : OwnSettingOf<Record>(host_.motive.m_PathesSettings, host_.paths.CurrentPath() + 1);
        controls_.Show(own ? *own : host_.motive.*common_);
    }

    bool HasOwnSettings() const override {
        for (int n = 0; n < kAreaCount; ++n) {
            if (host_.paths.Path(n).Tag == Effect() && host_.motive.m_PathesSettings.contains(AreaKey(n + 1))) return true;
        }
        return false;
    }

    BoundControls<Record> controls_;

private:
    Record clsSettingsMotive::*common_;
};

}  // namespace tidepane
