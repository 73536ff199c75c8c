#pragma once
// Barrier settings of one area, or the motif's standard barrier settings: which particles
// a barrier deletes and which it hides. A barrier record is never "empty".

namespace tidepane {

struct clsDeleteSetting {
    bool DeleteSnow = false;
    bool DeleteBubble = false;
    bool DeleteSmoke = false;
    bool HideSnow = false;
    bool HideBubble = false;
    bool HideSmoke = false;

    void Reset() {}
    bool operator==(const clsDeleteSetting&) const = default;
};

}  // namespace tidepane
