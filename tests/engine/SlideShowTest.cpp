// The slide show's choice of the next picture from a motif folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "effects/Random.h"
#include "engine/SlideShow.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

class SlideShow : public ::testing::Test {
protected:
    // The folder path ends in '/', so file names are appended to it directly.
    SlideShow() : folder((home.root() / "motifs").string() + "/") { std::filesystem::create_directories(folder); }

    void Files(std::initializer_list<const char*> names) {
        // The contents do not matter; the choice goes by file names alone.
        for (const char* name : names) std::ofstream(folder + name) << "x";
    }
    // The pictures the folder order shows, starting from nothing chosen.
    std::vector<std::string> FolderRun(int count) {
        // The current string carries the position from one call to the next, as the engine's
        // would.
        std::vector<std::string> run;
        std::string current;
        for (int i = 0; i < count; ++i) {
            // In these tests the second flag of the options selects random order and the third
            // selects folder order; the fourth is the configured picture.
            const std::string next =
                ChooseNextPicture(folder, {"", false, true, "configured.jpg", {}}, current, random);
            // Only the file name after the last '/' is kept, so the cases can list bare names.
            run.push_back(next.substr(next.rfind('/') + 1));
        }
        return run;
    }

    testing::TestHome home;
    std::string folder;
    // The fixed seed makes the random-order tests draw the same sequence on every run.
    DefaultRandom random{3};
};

TEST_F(SlideShow, FolderOrderRunsThroughTheMotifsWithPictures) {
    struct Case {
        std::initializer_list<const char*> files;
        std::vector<std::string> run;
    };
    // The first case wraps after c back to a. In the second, b has no picture and is skipped. In
    // the fourth, .jpeg and .tiff do not count, while .JPG and .Png do.
    const Case cases[] = {
        {{"a.mtp", "a.jpg", "b.mtp", "b.png", "c.mtp", "c.gif"}, {"a.jpg", "b.png", "c.gif", "a.jpg"}},
        {{"a.mtp", "a.jpg", "b.mtp", "c.mtp", "c.bmp"}, {"a.jpg", "c.bmp", "a.jpg", "c.bmp"}},
        // The last profile has no picture: after the one before it comes the first again.
        {{"a.mtp", "a.tif", "b.mtp", "b.jpg", "c.mtp"}, {"a.tif", "b.jpg", "a.tif"}},
        // Only the five picture extensions count, in any case.
        {{"beach.mtp", "beach.jpeg", "beach.JPG", "dune.mtp", "dune.tiff", "dune.Png"}, {"beach.JPG", "dune.Png"}},
    };
    for (const Case& c : cases) {
        // The folder is emptied and remade for each case so files from earlier cases do not mix
        // in.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Files(c.files);
        EXPECT_EQ(FolderRun(static_cast<int>(c.run.size())), c.run);
    }
}

TEST_F(SlideShow, FewerThanTwoMotifsShowTheConfiguredPicture) {
    std::string current;
    EXPECT_EQ(ChooseNextPicture(folder, {"", true, false, "configured.jpg", {}}, current, random), "configured.jpg");
    Files({"a.mtp", "a.jpg", "b.mtp"});
    // b.mtp has no picture, so only a counts, and one motif is fewer than two.
    EXPECT_EQ(CountPictureProfiles(folder), 1);
    EXPECT_EQ(ChooseNextPicture(folder, {"", false, true, "configured.jpg", {}}, current, random), "configured.jpg");
    // A folder that does not exist also falls back to the configured picture.
    EXPECT_EQ(ChooseNextPicture(folder + "missing/", {"", true, false, "configured.jpg", {}}, current, random),
              "configured.jpg");
}

TEST_F(SlideShow, ThePictureOnTheScreenStaysUntilItIsCleared) {
    Files({"a.mtp", "a.jpg", "b.mtp", "b.jpg"});
    std::string current;
    // A non-empty first field is returned as it is, whatever the folder holds.
    EXPECT_EQ(ChooseNextPicture(folder, {"shown.jpg", true, false, "c.jpg", {}}, current, random), "shown.jpg");
    // With neither order chosen, the result is empty and current is cleared.
    EXPECT_EQ(ChooseNextPicture(folder, {"", false, false, "c.jpg", {}}, current, random), "") << "no slide show";
    EXPECT_TRUE(current.empty());
}

TEST_F(SlideShow, RandomOrderNeverRepeatsAndReachesEveryMotif) {
    // d.mtp has no picture, so three motifs take part; 200 draws must never repeat the previous
    // one, never fall back, and reach all three.
    Files({"a.mtp", "a.jpg", "b.mtp", "b.jpg", "c.mtp", "c.jpg", "d.mtp"});
    std::string current;
    std::string previous;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string next = ChooseNextPicture(folder, {"", true, false, "configured.jpg", {}}, current, random);
        ASSERT_NE(next, previous);
        ASSERT_NE(next, "configured.jpg");
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(SlideShow, ScreensShowDifferentPicturesWhileThereAreEnough) {
    Files({"a.mtp", "a.jpg", "b.mtp", "b.jpg", "c.mtp", "c.jpg"});
    const auto path = [this](const char* name) { return folder + name; };
    // Screens are identified by address, so the two ints only serve as distinct keys.
    PicturesOnScreens screens;
    const int first = 1;
    const int second = 2;
    screens.Show(&first, path("a.jpg"));
    screens.Show(&second, path("b.jpg"));
    // ShownElsewhere lists only the other screens, never the one asked for.
    EXPECT_EQ(screens.ShownElsewhere(&first), (std::vector<std::string>{path("b.jpg")}));

    // Folder order skips what the other screen shows, and takes it when nothing else is left.
    std::string current = path("a.jpg");
    // From a, folder order would give b, but b is on the other screen, so c follows.
    EXPECT_EQ(ChooseNextPicture(folder, {"", false, true, "", screens.ShownElsewhere(&first)}, current, random),
              path("c.jpg"));
    current = path("a.jpg");
    // With b and c both shown elsewhere, nothing else is left, so folder order takes b, its next.
    EXPECT_EQ(ChooseNextPicture(folder, {"", false, true, "", {path("b.jpg"), path("c.jpg")}}, current, random),
              path("b.jpg"));
    // Random order never draws what the other screens show while another picture is left.
    for (int i = 0; i < 50; ++i) {
        current = path("a.jpg");
        // With a current and b excluded, c is the only choice left, on every one of the 50 draws.
        ASSERT_EQ(ChooseNextPicture(folder, {"", true, false, "", {path("b.jpg")}}, current, random), path("c.jpg"));
        current = path("a.jpg");
        const std::string any = ChooseNextPicture(folder, {"", true, false, "", {path("b.jpg"), path("c.jpg")}},
                                                  current, random);
        ASSERT_NE(any, path("a.jpg")) << "never the picture on this screen";
    }
    // After the second screen leaves, nothing is shown elsewhere.
    screens.Leave(&second);
    EXPECT_TRUE(screens.ShownElsewhere(&first).empty());
}

TEST_F(SlideShow, SinglePicksAndCounts) {
    EXPECT_EQ(PickPicture(folder, PictureOrder::Random, "", random), "") << "empty folder";
    EXPECT_EQ(PickPicture(folder, PictureOrder::Folder, "", random), "");
    Files({"a.mtp", "b.mtp", "b.png"});
    EXPECT_EQ(CountPictureProfiles(folder), 1);
    // From b.png, the next in folder order wraps around to b.png itself.
    EXPECT_EQ(PickPicture(folder, PictureOrder::Folder, folder + "b.png", random), folder + "b.png")
        << "wraps around to the only motif with a picture";
    std::set<std::string> picks;
    for (int i = 0; i < 50; ++i) picks.insert(PickPicture(folder, PictureOrder::Random, "", random));
    // With seed 3, 50 draws land on both profiles, and a.mtp has no picture, which gives the empty
    // result.
    EXPECT_EQ(picks, (std::set<std::string>{"", folder + "b.png"})) << "a profile without a picture picks nothing";
}

TEST_F(SlideShow, ThousandsOfProfilesWithoutPicturesDoNotStallTheChoice) {
    // 3000 profiles without pictures sort before the two motifs that have them.
    for (int i = 0; i < 3000; ++i) std::ofstream(folder + "p" + std::to_string(i) + ".mtp") << "x";
    Files({"zz1.mtp", "zz1.jpg", "zz2.mtp", "zz2.jpg"});
    std::string current;
    const std::string first = ChooseNextPicture(folder, {"", true, false, "", {}}, current, random);
    const std::string second = ChooseNextPicture(folder, {"", true, false, "", {}}, current, random);
    // Two random draws that may not repeat must give both pictures, so the choice reaches past the
    // empty profiles.
    EXPECT_EQ((std::set<std::string>{first, second}), (std::set<std::string>{folder + "zz1.jpg", folder + "zz2.jpg"}));
}

}  // namespace
}  // namespace tidepane
