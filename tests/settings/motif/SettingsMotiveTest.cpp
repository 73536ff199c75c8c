/*
 * Checks the in-memory motif model without files: point counting in cPathpoints, how own records
 * in m_PathesSettings are counted and looked up against each area's Effect, the standard values of
 * a fresh motif, IsEmpty on the setting records, and what clsTextSetting::Reset keeps.
 */
#include <gtest/gtest.h>

#include "settings/motif/SettingsMotive.h"
#include "settings/motif/TextSetting.h"

namespace tidepane {
namespace {

// The count is the number of semicolon items, and 0 for empty text, so ";" counts as two empty
// items.
TEST(PathpointsTest, CountsSemicolonItemsOnEverySet) {
    const struct {
        const char* points;
        std::int32_t count;
    } cases[] = {
        {"", 0},
        {"10,10", 1},
        {"10,10;200,10;100,150", 3},
        {"10,10;200,10;", 3},  // a trailing ";" adds an empty item
        {";", 2},
    };
    cPathpoints path;
    for (const auto& c : cases) {
        path.SetPathPointString(c.points);
        EXPECT_EQ(path.PathPointCount(), c.count) << c.points;
        // The text is kept exactly as set, trailing separators included.
        EXPECT_EQ(path.PathPointString(), c.points);
    }
}

class OwnSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        motive.m_PathPoints[0].Effect = "Smoke";
        motive.m_PathPoints[1].Effect = "Ripple";  // own smoke record on a wave path
        motive.m_PathPoints[2].Effect = "Smoke";   // smoke without own record
        motive.m_PathPoints[4].Effect = "Bubble";
        motive.m_PathPoints[14].Effect = "Delete";
        // Keys are zero-based area indices written as text, so "0" belongs to path 1.
        motive.m_PathesSettings["0"] = clsSmokeSetting{.PuffCount = 7};
        motive.m_PathesSettings["1"] = clsSmokeSetting{.PuffCount = 8};
        motive.m_PathesSettings["4"] = clsBubbleSetting{.BubbleCount = 9};
        motive.m_PathesSettings["14"] = clsDeleteSetting{.HideSnow = true};
        // Key "15" would belong to path 16, which has no Effect set, so it must not count as a
        // barrier.
        motive.m_PathesSettings["15"] = clsDeleteSetting{};  // no path 16
    }
    clsSettingsMotive motive;
};

// Each count considers only the records whose area has the asked effect: key "0" counts for smoke,
// key "4" for bubble and key "14" for barriers.
TEST_F(OwnSettingsTest, CountsOnlyAreasOfTheAskedEffect) {
    EXPECT_EQ(motive.GetSmokeSettingsCount(), 1);
    EXPECT_EQ(motive.GetRippleSettingsCount(), 1);  // any record under a wave path's key counts
    EXPECT_EQ(motive.GetBubbleSettingsCount(), 1);
    EXPECT_EQ(motive.GetDeleteSettingsCount(), 1);
}

TEST_F(OwnSettingsTest, AreaUsesItsOwnRecordElseTheStandardOne) {
    EXPECT_EQ(motive.SmokeSettingOf(1).PuffCount, 7);
    // Path 3 is a smoke area with no own record, so it gets the standard smoke record.
    EXPECT_EQ(motive.SmokeSettingOf(3), motive.m_StdSettingSmoke);
    EXPECT_EQ(motive.BubbleSettingOf(5).BubbleCount, 9);  // key "4" belongs to path 5
    EXPECT_TRUE(motive.DeleteSettingOf(15).HideSnow);
    // A record of another kind is not the area's setting.
    EXPECT_EQ(motive.RippleSettingOf(2), motive.m_StdSettingRipple);
}

TEST(StandardSettingsTest, FreshMotifHoldsTheDesignValues) {
    const clsSettingsMotive motive;
    // The frame rate starts at 0 because it has no design value of its own.
    EXPECT_EQ(motive.m_StdSettingRipple, (clsRippleSetting{30, 0, 0, 6, 2, 1}));
    EXPECT_EQ(motive.m_StdSettingBubble, (clsBubbleSetting{2, 20, 0, 50, 0, 192, true}));
    EXPECT_EQ(motive.m_StdSettingSmoke, (clsSmokeSetting{4, 20, 0, 10, 192, 0, true}));
    EXPECT_EQ(motive.m_StdSettingDelete, (clsDeleteSetting{true, true, true, false, false, false}));
    EXPECT_EQ(motive.m_Snow.Count, 1000);
    EXPECT_EQ(motive.m_Snow.Amount, 500);
    EXPECT_EQ(motive.m_Framerate, 0);
}

// A record is empty only when every field is zero or false. A single non-zero field or a true
// gravity makes it non-empty.
TEST(SettingRecordsTest, EmptyOnlyWhenEveryValueIsZero) {
    EXPECT_TRUE(clsRippleSetting{}.IsEmpty());
    EXPECT_FALSE(clsRippleSetting{.WaveAsc = 1}.IsEmpty());
    EXPECT_TRUE(clsBubbleSetting{}.IsEmpty());
    EXPECT_FALSE(clsBubbleSetting{.BubbleGravity = true}.IsEmpty());
    EXPECT_TRUE(clsSmokeSetting{}.IsEmpty());
    EXPECT_FALSE(clsSmokeSetting{.PuffType = 2}.IsEmpty());
}

TEST(SettingRecordsTest, TextSettingResetKeepsStartTransparencyAndDelay) {
    clsTextSetting setting{.StartTransparency = 40, .EndTransparency = 1, .StartDelay = 3, .Duration = 1,
                           .AA = false, .StartX = 1, .StartY = 1, .endX = 1, .EndY = 1};
    setting.Reset();
    // Reset keeps StartTransparency 40 and StartDelay 3, and sets every other field to its
    // default, AA included.
    EXPECT_EQ(setting, (clsTextSetting{40, 255, 3, 10, true, 20, 52, 84, 28}));
}

}  // namespace
}  // namespace tidepane
