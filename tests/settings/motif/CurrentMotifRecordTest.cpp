/*
 * Checks the current-motif record, the motif and its texts kept under the program's Settings key
 * in the store. WriteCurrentMotifRecord stores a MotifDocument there: plain values on the key
 * itself, each area's own effect record under a PathN subkey, snow and text lines under their own
 * subkeys, and program settings only when the document carries them. clsSettingsMotive,
 * clssettingsMotiveText and clsSettingsProg read those values back with LoadSettings, where an
 * empty source selects this record. Some tests write values directly with WriteRegistryValue to
 * set up states the writer itself would not produce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "settings/motif/CurrentMotifRecord.h"
#include "settings/motif/MotifDocument.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/motif/SampleMotifDocument.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

using testing::SampleDocument;

const std::string kSettings = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings";

// An empty subkey reads from the Settings key itself.
std::string Setting(const std::string& subkey, const std::string& name) {
    return ReadRegistryValue(subkey.empty() ? kSettings : kSettings + "\\" + subkey, name);
}

// Value names of a key, empty values included.
std::vector<std::string> ValueNames(const std::string& subkey) {
    std::vector<std::string> names;
    const auto tree = ListRegistryTree(kSettings + "\\" + subkey);
    // A key that does not exist gives no tree and so no names.
    if (!tree.empty()) {
        for (const RegistryValue& value : tree.front().values) names.push_back(value.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class CurrentMotifRecordTest : public ::testing::Test {
protected:
    // Kept for the whole test; the first test relies on the store starting without values from
    // other tests.
    testing::TestHome home;
};

// m_LogoDuration and m_Framerate keep the 5 and 30 set before loading, whereas the ripple standard
// falls back to its default WaveAmp of 2, so loading from an empty store resets only some members.
TEST_F(CurrentMotifRecordTest, EmptyStoreLoadsDefaultsAndKeepsTheLogoDuration) {
    clsSettingsMotive motive;
    motive.m_LogoDuration = 5;
    motive.m_Framerate = 30;
    motive.m_StdSettingRipple.WaveAmp = 9;
    motive.LoadSettings("");
    EXPECT_EQ(motive.m_LogoDuration, 5);
    EXPECT_EQ(motive.m_Framerate, 30);
    EXPECT_EQ(motive.m_StdSettingRipple.WaveAmp, 2);
    EXPECT_EQ(motive.m_StdSettingRipple, clsSettingsMotive{}.m_StdSettingRipple);
    for (const cPathpoints& path : motive.m_PathPoints) EXPECT_EQ(path.PathPointString(), "");
    clssettingsMotiveText texts;
    texts.LoadSettings("");
    EXPECT_EQ(texts.m_Textline1, clsTextline{});
    EXPECT_EQ(texts.m_TextSettings.at("1"), clsTextSetting{});
}

TEST_F(CurrentMotifRecordTest, StoresAreasUnderTheirPathKeys) {
    MotifDocument document = SampleDocument();
    // The two ripple records get different values, 11 and 22, so the stored standard values show
    // which of them was written.
    document.RipplePage = {11, 1, 1, 11, 1, 11};
    document.Motive.m_StdSettingRipple = {22, 2, 0, 22, 2, 22};
    ASSERT_TRUE(WriteCurrentMotifRecord(document));

    // Path1 holds its effect and the six values of its record; Path2 and Path4 hold only Effect,
    // and Path7 has no values at all.
    EXPECT_EQ(ValueNames("Path1"), (std::vector<std::string>{"Amp", "Asc", "Count", "Direction", "Effect", "Freq",
                                                             "Phase"}));
    EXPECT_EQ(Setting("Path1", "Freq"), "40");
    EXPECT_EQ(ValueNames("Path2"), (std::vector<std::string>{"Effect"}));
    EXPECT_EQ(ValueNames("Path3"), (std::vector<std::string>{"Amount", "Amp", "Asc", "Count", "Direction", "Effect",
                                                             "Freq"}));
    EXPECT_EQ(ValueNames("Path4"), (std::vector<std::string>{"Effect"}));  // empty own record
    EXPECT_EQ(ValueNames("Path7"), std::vector<std::string>{});
    // An area has its own wave record, so the standard values come from the standard record.
    EXPECT_EQ(Setting("", "WaveFreq"), "22");
    EXPECT_EQ(Setting("", "WaveAsc"), "22");
    // Area 2's outline is stored as x,y pairs split by semicolons; an area without an outline
    // stores an empty string.
    EXPECT_EQ(Setting("", "PathPoints2"), "0,0;100,0;50,80");
    EXPECT_EQ(Setting("", "PathPoints7"), "");
    EXPECT_EQ(Setting("Snow", "Amount"), "250");
    EXPECT_EQ(Setting("Text1", "Text"), "Lake");
}

TEST_F(CurrentMotifRecordTest, RecordLoadsBackToTheSameMotif) {
    const MotifDocument document = SampleDocument();
    ASSERT_TRUE(WriteCurrentMotifRecord(document));
    clsSettingsMotive motive;
    motive.m_LogoDuration = 3;
    motive.LoadSettings("");
    clssettingsMotiveText texts;
    texts.LoadSettings("");

    // Only areas 1 to 5 carry an outline and effect in the sample; the others load back empty.
    for (int n = 1; n <= kAreaCount; ++n) {
        const bool outline = n <= 5;
        EXPECT_EQ(motive.m_PathPoints[n - 1].PathPointString(), outline ? document.PointStrings[n - 1] : "") << n;
        EXPECT_EQ(motive.m_PathPoints[n - 1].Effect, outline ? document.Motive.m_PathPoints[n - 1].Effect : "") << n;
    }
    PathesSettings expected = document.Motive.m_PathesSettings;
    // Key "3" is area 4, whose Path4 key holds only Effect, so it loads back without an own
    // record.
    expected.erase("3");
    EXPECT_EQ(motive.m_PathesSettings, expected);
    EXPECT_EQ(motive.m_StdSettingBubble, document.Motive.m_StdSettingBubble);
    EXPECT_EQ(motive.m_Snow.Direction, 1);
    EXPECT_EQ(motive.m_Snow.Transparency, 100);
    EXPECT_EQ(motive.m_Framerate, 20);
    // The record holds no logo duration, so the 3 set before loading survives.
    EXPECT_EQ(motive.m_LogoDuration, 3);
    EXPECT_EQ(texts.m_Textline1, (clsTextline{"Lake", "Verdana", 18, true, false, true, false, 255}));
    EXPECT_EQ(texts.m_TextSettings.at("0"), (clsTextSetting{10, 200, 2, 15, false, 1, 2, 3, 4}));
}

TEST_F(CurrentMotifRecordTest, OwnRecordWithoutGravityReadsFalse) {
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path1", "Effect", "Bubble"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path1", "Count", "70"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path2", "Effect", "Smoke"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path2", "Count", "12"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path3", "Effect", "Ripple"));
    // With Count empty, no own record is loaded for key "2".
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path3", "Count", ""));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "PathPoints4", "1,1;2,2;3,3"));
    clsSettingsMotive motive;
    motive.LoadSettings("");
    // Each loaded own record takes the stored count and the defaults for everything else.
    EXPECT_EQ(std::get<clsBubbleSetting>(motive.m_PathesSettings.at("0")), (clsBubbleSetting{.BubbleCount = 70}));
    EXPECT_EQ(std::get<clsSmokeSetting>(motive.m_PathesSettings.at("1")), (clsSmokeSetting{.PuffCount = 12}));
    EXPECT_FALSE(motive.m_PathesSettings.contains("2"));
    EXPECT_EQ(motive.m_PathPoints[3].Effect, "Ripple");  // a record without effects
    EXPECT_TRUE(motive.m_StdSettingBubble.BubbleGravity);                 // the standard setting defaults to true
}

TEST_F(CurrentMotifRecordTest, RewritingReplacesEveryPathKey) {
    // Stale records under Path2 and Path9, and an unrelated value on the Settings key itself.
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path2", "Effect", "Bubble"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path2", "Count", "5"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path9", "Effect", "Smoke"));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Path9", "Count", "5"));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Unrelated", "kept"));
    ASSERT_TRUE(WriteCurrentMotifRecord(SampleDocument()));
    // Path2 now holds only the sample's Effect and Path9 is emptied, while the unrelated value
    // survives.
    EXPECT_EQ(ValueNames("Path2"), (std::vector<std::string>{"Effect"}));
    EXPECT_EQ(ValueNames("Path9"), std::vector<std::string>{});
    EXPECT_EQ(Setting("", "Unrelated"), "kept");
}

TEST_F(CurrentMotifRecordTest, ProgramValuesAreWrittenOnlyWhenTheDocumentHasThem) {
    // Without Program in the document, values already in the store stay as they are and ShowFPS is
    // not written.
    ASSERT_TRUE(WriteRegistryValue(kSettings, "PosW", "800.6"));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "3"));
    ASSERT_TRUE(WriteCurrentMotifRecord(SampleDocument()));
    EXPECT_EQ(Setting("", "PosW"), "800.6");
    EXPECT_EQ(Setting("", "Language"), "3");
    EXPECT_EQ(Setting("", "ShowFPS"), "");

    MotifDocument document = SampleDocument();
    ProgramValues program;
    program.Language = 2;
    program.Settings.m_PosW = 640;
    program.Settings.m_PathPointSize = 1;
    program.Settings.m_SortBackground = true;  // slide show off: stored as "0"
    program.Settings.m_ColorTransition = 255;  // no own colour: stored as ""
    program.Settings.m_BackgroundImage = "/home/kim/Lake.jpg";
    // With Program set every program value is written; SortBackground is stored as 0 while
    // m_ChangeBackground is false, and ColorTransition as empty while m_UseTransitionColor is
    // false.
    document.Program = program;
    ASSERT_TRUE(WriteCurrentMotifRecord(document));
    EXPECT_EQ(Setting("", "Language"), "2");
    EXPECT_EQ(Setting("", "PosW"), "640");
    EXPECT_EQ(Setting("", "PathPointSize"), "1");
    EXPECT_EQ(Setting("", "SortBackground"), "0");
    EXPECT_EQ(Setting("", "RandomizeBackground"), "0");
    EXPECT_EQ(Setting("", "ColorTransition"), "");
    EXPECT_EQ(Setting("", "BackgroundImage"), "/home/kim/Lake.jpg");

    // With both switches on the stored values follow the members again, SortBackground 1 and
    // ColorTransition 255.
    document.Program->Settings.m_ChangeBackground = true;
    document.Program->Settings.m_UseTransitionColor = true;
    ASSERT_TRUE(WriteCurrentMotifRecord(document));
    EXPECT_EQ(Setting("", "SortBackground"), "1");
    EXPECT_EQ(Setting("", "ColorTransition"), "255");

    // clsSettingsProg::LoadSettings takes no source and reads these values back from the same key.
    clsSettingsProg loaded;
    loaded.LoadSettings();
    EXPECT_EQ(loaded.m_PosW, 640);
    EXPECT_TRUE(loaded.m_ChangeBackground);
    EXPECT_TRUE(loaded.m_SortBackground);
}

// A member that no row of the program settings table stores would come back as its default.
TEST_F(CurrentMotifRecordTest, EveryProgramSettingLoadsBackAsWritten) {
    // m_UseTransitionColor and m_ChangeBackground are on, so ColorTransition and SortBackground
    // are stored as set rather than as empty or 0.
    clsSettingsProg settings;
    settings.m_PathPointSize = 1;
    settings.m_Skin = 3;
    settings.m_ShowFPS = true;
    settings.m_ModeApplication = 1;
    settings.m_PosX = 11;
    settings.m_PosY = 22;
    settings.m_PosW = 333;
    settings.m_PosH = 444;
    settings.m_Resizable = false;
    settings.m_BackgroundImage = "/home/kim/Lake.jpg";
    settings.m_MaximizeBackground = false;
    settings.m_ColorBackground = 0x123456;
    settings.m_SizeBackground = 77;
    settings.m_RestartSec = 45;
    settings.m_UseTransitionColor = true;
    settings.m_ColorTransition = 0x00FF00;
    settings.m_SortBackground = true;
    settings.m_RandomizeBackground = false;
    settings.m_ChangeBackground = true;
    settings.m_BackgroundSound = "/home/kim/sea.ogg";
    settings.m_LoopSound = true;

    MotifDocument document = SampleDocument();
    document.Program = ProgramValues{.Language = 2, .Settings = settings};
    ASSERT_TRUE(WriteCurrentMotifRecord(document));
    clsSettingsProg loaded;
    loaded.LoadSettings();
    // One comparison covers every member that clsSettingsProg's operator== checks.
    EXPECT_TRUE(loaded == settings);
}

TEST_F(CurrentMotifRecordTest, LongOutlineIsCutAtAWholePair) {
    std::string points;
    // 5000 pairs such as 1000,0;1001,1 make a string far longer than the stored limit.
    for (int i = 0; i < 5000; ++i) points += (i ? ";" : "") + std::to_string(1000 + i) + "," + std::to_string(i);
    MotifDocument document = SampleDocument();
    document.PointStrings[0] = points;
    ASSERT_TRUE(WriteCurrentMotifRecord(document));
    const std::string stored = Setting("", "PathPoints");
    // The stored outline is cut to between 16001 and 16298 characters.
    ASSERT_GT(stored.size(), 16000U);
    EXPECT_LT(stored.size(), 16299U);
    // Comparing stored plus ';' with the start of points proves the cut falls just before a
    // separator, so no pair is split.
    EXPECT_EQ(points.compare(0, stored.size() + 1, stored + ";"), 0);
}

}  // namespace
}  // namespace tidepane
