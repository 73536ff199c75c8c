#include "engine/SlideShow.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/FileFunctions.h"
#include "base/SpecialFolders.h"

namespace tidepane {

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The name without its extension, lowered: profiles and pictures meet on it.
std::string BaseKey(std::string_view name) {
    const std::int32_t dot = ExtensionDotPosition(name);
    return Lowered(dot < 0 ? name : name.substr(0, static_cast<std::size_t>(dot - 1)));
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// One listing of the motif folder: the profiles in listing order, each with its picture (the
// first file in listing order with the same base name and a picture extension) or "".
class MotifListing {
public:
    explicit MotifListing(const std::string& folder) : folder_(folder) {
        const std::vector<std::string> files = ListFolder(folder, "*");
        std::unordered_map<std::string, std::string> pictures;
        for (const std::string& file : files) {
            if (IsPictureExtension(ExtensionOf(file))) pictures.try_emplace(BaseKey(file), file);
        }
        for (const std::string& file : files) {
            if (!NameMatchesPattern(file, "*.mtp")) continue;
            const auto picture = pictures.find(BaseKey(file));
            profiles_.push_back({file, picture == pictures.end() ? std::string() : picture->second});
        }
    }

    int CountWithPicture() const {
        return static_cast<int>(std::count_if(profiles_.begin(), profiles_.end(),
                                              [](const Profile& p) { return !p.picture.empty(); }));
    }

    // Folder order: the first profile with a picture after the current picture's one,
    // wrapping around; the current one, or one whose picture is to be avoided, only when
    // there is no other.
    std::string NextPicture(const std::string& currentPicture, const std::vector<std::string>& avoid = {}) const {
        const std::string currentProfile = Lowered(ProfilePathOf(currentPicture));
        const auto current = std::find_if(profiles_.begin(), profiles_.end(), [&](const Profile& p) {
            return Lowered(folder_ + p.name) == currentProfile;
        });
        // The profiles in the order they come up: after the current one, then from the start.
        std::vector<const Profile*> order;
        const auto start = current == profiles_.end() ? profiles_.begin() : std::next(current);
        for (auto p = start; p != profiles_.end(); ++p) order.push_back(&*p);
        for (auto p = profiles_.begin(); p != start; ++p) order.push_back(&*p);
        const Profile* fallback = nullptr;
        for (const Profile* p : order) {
            if (p->picture.empty()) continue;
            const bool other = current == profiles_.end() || p != &*current;
            if (other && !Contains(avoid, PathOf(p->picture))) return PathOf(p->picture);
            if (!fallback) fallback = p;
        }
        return fallback ? PathOf(fallback->picture) : std::string();
    }

    // Random order: any profile with equal chances, "" when it has no picture.
    std::string RandomPicture(Random& random) const {
        if (profiles_.empty()) return {};
        return PathOf(profiles_[Draw(profiles_.size(), random)].picture);
    }

    // Random order without repeating: any picture but the current one (and, while there are
    // others, but those to avoid), with equal chances. The same outcome as drawing again
    // until the picture fits, without the redraws.
    std::string RandomPictureOtherThan(const std::string& currentPicture, const std::vector<std::string>& avoid,
                                       Random& random) const {
        std::vector<std::string> candidates;
        std::vector<std::string> avoided;
        for (const Profile& p : profiles_) {
            if (p.picture.empty() || PathOf(p.picture) == currentPicture) continue;
            (Contains(avoid, PathOf(p.picture)) ? avoided : candidates).push_back(PathOf(p.picture));
        }
        if (candidates.empty()) candidates.swap(avoided);
        return candidates.empty() ? std::string() : candidates[Draw(candidates.size(), random)];
    }

private:
    struct Profile {
        std::string name;
        std::string picture;
    };

    static std::size_t Draw(std::size_t count, Random& random) {
        random.Randomize();
        return std::min(count - 1, static_cast<std::size_t>(random.Rnd() * static_cast<double>(count)));
    }
    std::string PathOf(const std::string& picture) const { return picture.empty() ? picture : folder_ + picture; }

    std::string folder_;
    std::vector<Profile> profiles_;
};

}  // namespace

std::string PickPicture(const std::string& folder, PictureOrder order, const std::string& currentPicture,
                        Random& random) {
    const MotifListing listing(folder);
    return order == PictureOrder::Folder ? listing.NextPicture(currentPicture) : listing.RandomPicture(random);
}

int CountPictureProfiles(const std::string& folder) { return MotifListing(folder).CountWithPicture(); }

std::string ChooseNextPicture(const std::string& folder, const SlideShowState& state,
                              std::string& currentPicture, Random& random) {
    if (!state.BackgroundImage.empty() || !(state.RandomizeBackground || state.SortBackground)) {
        return state.BackgroundImage;
    }
    const MotifListing listing(folder);
    if (listing.CountWithPicture() < 2) return state.ConfiguredPicture;
    const std::string next = state.SortBackground
                                 ? listing.NextPicture(currentPicture, state.ShownElsewhere)
                                 : listing.RandomPictureOtherThan(currentPicture, state.ShownElsewhere, random);
    if (next.empty() || next == currentPicture) return state.ConfiguredPicture;
    currentPicture = next;
    return next;
}

std::vector<std::string> PicturesOnScreens::ShownElsewhere(const void* screen) const {
    std::vector<std::string> pictures;
    for (const auto& [other, picture] : shown_) {
        if (other != screen) pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace tidepane
