#pragma once
// A tab page of the settings window that shows part of the motif (the path editor, the
// effect pages, the text page). The window hands every page the motif it loaded and collects
// what the pages show before it writes the current-motif record or a profile.

namespace tidepane {

struct MotifDocument;

class MotifPage {
public:
    virtual ~MotifPage() = default;

    // Shows a motif just loaded: the current-motif record when the window opens (with the
    // program values), or a profile (without them).
    virtual void ShowDocument(const MotifDocument& document) = 0;
    // Puts what the page shows into the document about to be written; point strings at
    // zoom 1.
    virtual void StoreDocument(MotifDocument& document) const = 0;
    // The user chose another background picture (or none could be loaded).
    virtual void BackgroundPictureChanged() {}
    virtual void ChangeLanguage() {}
};

}  // namespace tidepane
