#pragma once
// The slide show's choice of the next motif from the motif folder: in folder order or at
// random, never the picture shown last, and only profiles that have a picture. The folder is
// listed anew for every choice, so motifs added or removed while the screen saver runs are
// seen at the next change.

#include <map>
#include <string>
#include <vector>

#include "effects/Random.h"
#include "base/SpecialFolders.h"  // MotifFolder(), the folder the slide show chooses from

namespace tidepane {

enum class PictureOrder { Folder, Random };

// One pick in the motif folder: in folder order the picture of the first profile after the
// current picture's profile that has a picture (wrapping around); at random the picture of a
// profile drawn with equal chances, or "" when the drawn profile has none. "" as well when the
// folder holds no profile.
std::string PickPicture(const std::string& folder, PictureOrder order, const std::string& currentPicture,
                        Random& random);

// The number of profiles in the folder that have a picture.
int CountPictureProfiles(const std::string& folder);

// What the choice needs to know about the running slide show.
struct SlideShowState {
    std::string BackgroundImage;     // the picture on the screen; "" asks for a new one
    bool RandomizeBackground = false;
    bool SortBackground = false;
    std::string ConfiguredPicture;   // the program settings' own picture
    std::vector<std::string> ShownElsewhere;  // pictures other screens show now
};

// The picture of the next motif. BackgroundImage when one is set or no slide-show order is
// on; the configured picture when the folder has fewer than two motifs; otherwise a pick that
// differs from currentPicture, which then becomes that pick. The pick avoids the pictures
// shown elsewhere as long as the folder has others.
std::string ChooseNextPicture(const std::string& folder, const SlideShowState& state,
                              std::string& currentPicture, Random& random);

// The pictures that the screens show at once, each screen known by its engine, so that every
// screen's slide show can choose a picture no other screen shows.
class PicturesOnScreens {
public:
    void Show(const void* screen, const std::string& picture) { shown_[screen] = picture; }
    void Leave(const void* screen) { shown_.erase(screen); }
    std::vector<std::string> ShownElsewhere(const void* screen) const;

private:
    std::map<const void*, std::string> shown_;
};

}  // namespace tidepane
