#pragma once
// Tab 5 of the settings window: the barrier areas. Three groups, snow, bubbles and mystic
// smoke, each with "Löschen" and "Ausblenden", which exclude each other. The page has no
// live preview.

#include <QGroupBox>

#include <array>

#include "dialog/pages/AreaRecordPage.h"
#include "settings/motif/DeleteSetting.h"

namespace tidepane {

class BarrierPage final : public AreaRecordPage<clsDeleteSetting> {
    Q_OBJECT
public:
    enum Particle { Snow = 0, Bubbles = 1, Smoke = 2 };

    explicit BarrierPage(const EffectPageHost& host, QWidget* parent = nullptr);

    QCheckBox& DeleteBox(Particle particle) { return delete_[particle]; }
    QCheckBox& HideBox(Particle particle) { return hide_[particle]; }

    void ChangeLanguage() override;

private:
    std::array<QGroupBox, 3> groups_;
    std::array<QCheckBox, 3> delete_;  // ChkDeleteSnow, ChkDeleteBubble, ChkDeleteSmoke
    std::array<QCheckBox, 3> hide_;    // ChkHideSnow, ChkHideBubble, ChkHideSmoke
};

}  // namespace tidepane
