// The sample motifs shipped in resources/themes, and the machine-wide defaults built from
// resources/machine-defaults.reg at install time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/FileFunctions.h"
#include "settings/program/FirstRunSetup.h"
#include "base/Lists.h"
#include "base/NumberConventions.h"
#include "settings/store/RegFile.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// Resources are read from the source tree named by TIDEPANE_SOURCE_DIR, not from an installed
// copy.
const fs::path kResources = fs::path(TIDEPANE_SOURCE_DIR) / "resources";
const fs::path kThemes = kResources / "themes";

// Stored points are the point's centre in twips of the editor's 4995 x 3735 frame less 97.5;
// the editor keeps only points whose centre lies on the picture.
constexpr double kFrameWidth = 4995;
constexpr double kFrameHeight = 3735;
constexpr double kHandleOffset = 97.5;

// Reads the whole file as bytes.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only .mtp files directly inside the themes folder count. Sorting keeps the order, and so the
// trace messages, the same on every run.
std::vector<fs::path> ShippedProfiles() {
    std::vector<fs::path> profiles;
    for (const auto& entry : fs::directory_iterator(kThemes)) {
        if (entry.path().extension() == ".mtp") profiles.push_back(entry.path());
    }
    std::sort(profiles.begin(), profiles.end());
    return profiles;
}

// A file must be at least two bytes long, end in CRLF, and have a CR before every LF; "a\r\nb\n"
// fails at its second LF.
bool EveryLineEndsInCrLf(const std::string& bytes) {
    if (bytes.size() < 2 || !bytes.ends_with("\r\n")) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}

// A barrier counts as acting on snow when it either deletes or hides it.
bool DeletesOrHidesSnow(const clsDeleteSetting& barrier) {
    return barrier.DeleteSnow || barrier.HideSnow;
}

TEST(SampleMotifsTest, EveryProfileLoadsWithItsPictureBesideAndTogetherTheyUseEveryEffect) {
    const std::vector<fs::path> profiles = ShippedProfiles();
    // At least four shipped profiles are expected before checking that they use every effect
    // between them.
    ASSERT_GE(profiles.size(), 4u);
    std::set<std::string> effects;
    bool textShown = false;
    bool snowWithBarrier = false;

    for (const fs::path& profile : profiles) {
        SCOPED_TRACE(profile.filename().string());
        EXPECT_TRUE(EveryLineEndsInCrLf(ReadFile(profile)));
        // Each profile needs a picture of its own name beside it in the same folder.
        EXPECT_NE(ProfilePictureName(kThemes.string() + "/", profile.filename().string()), "");

        clsSettingsMotive motif;
        motif.LoadSettings(profile.string());
        EXPECT_GT(motif.m_Framerate, 0);
        std::set<std::string> motifEffects;
        bool barrierOnSnow = false;
        for (int n = 1; n <= kAreaCount; ++n) {
            const cPathpoints& path = motif.m_PathPoints[n - 1];
            // An area with one or two points is rejected, so every area is either empty or a real
            // outline of three or more points.
            if (path.PathPointCount() < 3) {
                EXPECT_EQ(path.PathPointCount(), 0) << "path " << n;
                continue;
            }
            EXPECT_TRUE(std::set<std::string>({"Ripple", "Snow", "Bubble", "Smoke", "Delete"})
                            .contains(path.Effect))
                << "path " << n << ": " << path.Effect;
            motifEffects.insert(path.Effect);
            // DeleteSettingOf takes the one-based area number, the own record or else the standard
            // barrier.
            if (path.Effect == "Delete") barrierOnSnow |= DeletesOrHidesSnow(motif.DeleteSettingOf(n));
            for (int i = 1; i <= path.PathPointCount(); ++i) {
                const std::string point = SemicolonItem(path.PathPointString(), i);
                // Adding the offset turns a stored value back into the point's centre; for example
                // a stored -20 gives a centre of 77.5.
                const double x = NumberOf(CommaItem(point, 1)) + kHandleOffset;
                const double y = NumberOf(CommaItem(point, 2)) + kHandleOffset;
                // The range allows one twip beyond the frame on the right and bottom edges.
                EXPECT_TRUE(x >= 0 && x <= kFrameWidth + 1 && y >= 0 && y <= kFrameHeight + 1)
                    << "path " << n << " point " << point;
            }
        }
        EXPECT_FALSE(motifEffects.empty());
        effects.insert(motifEffects.begin(), motifEffects.end());
        // Only a motif that has snow and a barrier acting on snow together satisfies the final
        // check.
        snowWithBarrier |= motifEffects.contains("Snow") && barrierOnSnow;

        clssettingsMotiveText texts;
        texts.LoadSettings(profile.string());
        textShown |= !texts.m_Textline1.Text.empty() || !texts.m_Textline2.Text.empty();
    }

    EXPECT_EQ(effects, (std::set<std::string>{"Ripple", "Snow", "Bubble", "Smoke", "Delete"}));
    EXPECT_TRUE(textShown);
    EXPECT_TRUE(snowWithBarrier);
}

// What the install step does, without installing: the sample folder in the machine folder and
// the machine-wide store imported from machine-defaults.reg.
void InstallInto(const fs::path& machineFolder) {
    // The themes are copied recursively into "Themes" in the machine folder, as the install step
    // lays them out.
    fs::copy(kThemes, machineFolder / "Themes", fs::copy_options::recursive);
    std::string reg = ReadFile(kResources / "machine-defaults.reg");
    const std::string placeholder = "@TIDEPANE_MACHINE_FOLDER@";
    ASSERT_NE(reg.find(placeholder), std::string::npos);
    // Only the first placeholder is replaced with the machine folder path.
    reg.replace(reg.find(placeholder), placeholder.size(), machineFolder.string());

    const ParsedRegFile parsed = ParseRegFile(reg);
    // The message after << is only built when the assertion fails, so errors.front() is only
    // reached when errors is not empty.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().line << ": " << parsed.errors.front().message;
    ASSERT_TRUE(WriteRegistryTree(parsed.keys));
}

TEST(SampleMotifsTest, FirstStartMakesTheInstalledDefaultMotifTheCurrentOne) {
    testing::TestHome home;
    InstallInto(home.machineFolder());

    // The first start has to copy the samples into the user's motif folder and pick the default
    // motif.
    FirstRunSetup();

    for (const fs::path& profile : ShippedProfiles()) {
        EXPECT_TRUE(fs::exists(MotifFolder() + profile.filename().string())) << profile.filename();
    }
    const std::string picture = ReadRegistryValue("HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings",
                                                  "BackgroundImage");
    // The chosen background must be the copy in the user's motif folder, not the machine-wide one.
    ASSERT_TRUE(picture.starts_with(MotifFolder())) << picture;
    ASSERT_TRUE(fs::exists(picture)) << picture;

    // The record the user starts with is the default motif's own profile.
    clsSettingsMotive current;
    // Loading with an empty path gives the user's current record, which is compared area by area
    // with the picture's own profile.
    current.LoadSettings("");
    clsSettingsMotive profile;
    profile.LoadSettings(ProfilePathOf(picture));
    int areas = 0;
    for (int n = 1; n <= kAreaCount; ++n) {
        SCOPED_TRACE("path " + std::to_string(n));
        EXPECT_EQ(current.m_PathPoints[n - 1].PathPointString(), profile.m_PathPoints[n - 1].PathPointString());
        EXPECT_EQ(current.m_PathPoints[n - 1].Effect, profile.m_PathPoints[n - 1].Effect);
        // Areas with more than one point are counted, so the check below fails if the default
        // motif has no outline at all.
        areas += profile.m_PathPoints[n - 1].PathPointCount() > 1;
    }
    EXPECT_GT(areas, 0);
    EXPECT_EQ(current.m_PathesSettings, profile.m_PathesSettings);
    EXPECT_EQ(current.m_StdSettingRipple, profile.m_StdSettingRipple);
    EXPECT_EQ(current.m_Framerate, profile.m_Framerate);
    EXPECT_EQ(current.m_Snow.Count, profile.m_Snow.Count);
    EXPECT_EQ(current.m_Snow.Amount, profile.m_Snow.Amount);
    // The installation leaves the language to the user's locale; the first start stores it.
    const std::string language = ReadRegistryValue("HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings", "Language");
    // The stored language must be one of the three values "1", "2" or "3".
    EXPECT_TRUE(language == "1" || language == "2" || language == "3") << language;
}

}  // namespace
}  // namespace tidepane
