#pragma once
// "Use as desktop background" on the General page: the box shows whether the live wallpaper is
// on (it runs or starts with the session), and choosing it starts or stops the wallpaper at once,
// adding it to the session's autostart or taking it out. A change that fails is undone and
// its reason shown.

#include <QCheckBox>

#include "base/Result.h"

namespace tidepane {

// What switches the live wallpaper on and off (the program's part).
class WallpaperSwitch {
public:
    virtual ~WallpaperSwitch() = default;
    virtual bool IsOn() const = 0;
    virtual Status SetOn(bool on) = 0;
};

class DialogPrompts;

class WallpaperOption final : public QCheckBox {
public:
    WallpaperOption(WallpaperSwitch& wallpaper, DialogPrompts& prompts, QWidget* parent = nullptr);
    void ChangeLanguage();

private:
    void Choose(bool on);

    WallpaperSwitch& wallpaper_;
    DialogPrompts& prompts_;
};

}  // namespace tidepane
