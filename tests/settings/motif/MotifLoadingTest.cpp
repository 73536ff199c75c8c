/*
 * Checks that LoadMotif, which fills a clsSettingsMotive and a clssettingsMotiveText from one
 * source, gives the same values as calling each class's LoadSettings on that source. The sample
 * motif is saved both as a profile file and as the current-motif record. The loop runs once with
 * the profile path and once with an empty string, which selects the record.
 */
#include "settings/motif/MotifLoading.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/motif/CurrentMotifRecord.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/ProfileFile.h"
#include "settings/motif/SampleMotifDocument.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

// Loading the motif and its texts together gives what each loads on its own, from a profile
// as from the current-motif record.
TEST(MotifLoadingTest, MotifAndTextsLoadTogetherAsEachLoadsAlone) {
    testing::TestHome home;
    const MotifDocument document = testing::SampleDocument();
    const std::string profile = (home.root() / "lake.mtp").string();
    ASSERT_TRUE(SaveProfileFile(document, profile));
    ASSERT_TRUE(WriteCurrentMotifRecord(document));

    // The same expectations run for both sources, and SCOPED_TRACE labels any failure with the
    // source it came from.
    for (const std::string& source : {profile, std::string()}) {
        SCOPED_TRACE(source.empty() ? "current-motif record" : "profile");
        clsSettingsMotive motive;
        clssettingsMotiveText texts;
        LoadMotif(source, motive, texts);

        clsSettingsMotive motiveAlone;
        motiveAlone.LoadSettings(source);
        clssettingsMotiveText textsAlone;
        textsAlone.LoadSettings(source);

        // Fixed sample values come first, so the test fails even when both ways of loading lose
        // the same data.
        EXPECT_EQ(motive.m_Framerate, 20);
        EXPECT_EQ(motive.m_Snow.Count, 800);
        EXPECT_EQ(motive.m_PathPoints[2].Effect, "Snow");
        EXPECT_EQ(motive.m_PathesSettings, motiveAlone.m_PathesSettings);
        EXPECT_EQ(motive.m_StdSettingRipple, motiveAlone.m_StdSettingRipple);
        // Outline strings of every area, the empty ones included.
        for (int n = 1; n <= kAreaCount; ++n) {
            EXPECT_EQ(motive.m_PathPoints[n - 1].PathPointString(),
                      motiveAlone.m_PathPoints[n - 1].PathPointString()) << n;
        }
        EXPECT_EQ(texts.m_Textline1.Text, "Lake");
        EXPECT_EQ(texts.m_Textline1, textsAlone.m_Textline1);
        EXPECT_EQ(texts.m_Textline2, textsAlone.m_Textline2);
        EXPECT_EQ(texts.m_TextSettings, textsAlone.m_TextSettings);
    }
}

}  // namespace
}  // namespace tidepane
