/*
 * Builds the barrier tab, whose common setting is m_StdSettingDelete. It has three groups, each
 * with a delete box and a hide box bound to one pair of clsDeleteSetting fields. A click makes the
 * two boxes of a pair exclusive and stores the page at once. ChangeLanguage retitles the groups
 * and gives each box an accessible text naming its group.
 */
#include "dialog/pages/BarrierPage.h"

#include "dialog/pages/PageSliders.h"
#include "dialog/widgets/UiText.h"
#include "effects/Scene.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

namespace {
const EffectPageKind kBarrierKind{.effect = AreaEffect::Delete, .frameCaption = 223, .groupCaption = 215, .groupTooltip = 218};

struct BarrierGroup {
    int caption;
    bool clsDeleteSetting::*deletes;
    bool clsDeleteSetting::*hides;
};
// The order follows the Particle enum (0 snow, 1 bubbles, 2 smoke), so DeleteBox(Smoke) is
// delete_[2] and is bound to DeleteSmoke.
constexpr std::array<BarrierGroup, 3> kGroups{{
    {219, &clsDeleteSetting::DeleteSnow, &clsDeleteSetting::HideSnow},
    {220, &clsDeleteSetting::DeleteBubble, &clsDeleteSetting::HideBubble},
    {225, &clsDeleteSetting::DeleteSmoke, &clsDeleteSetting::HideSmoke},
}};
}  // namespace

BarrierPage::BarrierPage(const EffectPageHost& host, QWidget* parent)
    : AreaRecordPage(host, kBarrierKind, &clsSettingsMotive::m_StdSettingDelete, parent) {
    // The group box starts on, so the page edits the common setting until a loaded motif with own
    // settings turns it off.
    GroupBox().setChecked(true);
    for (std::size_t k = 0; k < kGroups.size(); ++k) {
        auto* layout = new QHBoxLayout(&groups_[k]);
        layout->addWidget(&delete_[k]);
        layout->addWidget(&hide_[k]);
        Controls().addWidget(&groups_[k]);
        // Switching one of the pair on switches the other off; every click stores the page.
        for (auto [box, other] : {std::pair{&delete_[k], &hide_[k]}, std::pair{&hide_[k], &delete_[k]}}) {
            connect(box, &QCheckBox::clicked, this, [this, other = other](bool on) {
                // setChecked emits no clicked signal, so unchecking the partner box does not run
                // the partner's handler, and each click stores only once.
                if (on) other->setChecked(false);
                Store();
            });
        }
        // The bindings get empty callbacks; the click handlers above do the storing.
        BindPageBox(delete_[k], controls_, FieldOf(kBarrierParameters, kGroups[k].deletes), [] {});
        BindPageBox(hide_[k], controls_, FieldOf(kBarrierParameters, kGroups[k].hides), [] {});
    }
}

void BarrierPage::ChangeLanguage() {
    EffectAreaPage::ChangeLanguage();
    for (std::size_t k = 0; k < kGroups.size(); ++k) {
        groups_[k].setTitle(UiText(kGroups[k].caption));
        delete_[k].setText(UiText(221));
        hide_[k].setText(UiText(222));
        SetAccessibleTexts(groups_[k], QString());
        // The same caption in three groups: the description says which.
        SetAccessibleTexts(delete_[k], UiText(221) + QStringLiteral(" – ") + UiText(kGroups[k].caption));
        SetAccessibleTexts(hide_[k], UiText(222) + QStringLiteral(" – ") + UiText(kGroups[k].caption));
    }
}

}  // namespace tidepane
