/*
 * A check box that shows and drives the wallpaper switch: it starts ticked as the switch reports,
 * hands each click to the switch, and when a change is refused it puts the tick back and warns
 * with the reason.
 */
#include "dialog/window/WallpaperOption.h"

#include "dialog/widgets/DialogPrompts.h"
#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

constexpr std::int32_t kUseAsBackgroundText = 1200;
constexpr std::int32_t kNotChangedText = 1201;

}  // namespace

WallpaperOption::WallpaperOption(WallpaperSwitch& wallpaper, DialogPrompts& prompts, QWidget* parent)
    : QCheckBox(parent), wallpaper_(wallpaper), prompts_(prompts) {
    setChecked(wallpaper_.IsOn());
    // Connected to clicked rather than toggled, so the setChecked calls here and in Choose do not
    // call Choose again.
    connect(this, &QCheckBox::clicked, this, [this](bool on) { Choose(on); });
    ChangeLanguage();
}

void WallpaperOption::ChangeLanguage() {
    setText(UiText(kUseAsBackgroundText));
    setAccessibleName(UiText(kUseAsBackgroundText));
}

void WallpaperOption::Choose(bool on) {
    const Status changed = wallpaper_.SetOn(on);
    // On success the tick stays as clicked; otherwise it is turned back to match the switch, which
    // did not change.
    if (changed) return;
    setChecked(!on);
    prompts_.ShowMessage(this, UiText(kNotChangedText) + QStringLiteral("\n") + QString::fromStdString(changed.reason()),
                         MessageIcon::Warning);
}

}  // namespace tidepane
