/*
 * Checks how motif profiles are read from disk by clsSettingsMotive::LoadSettings and
 * clssettingsMotiveText::LoadSettings, and written back from a MotifDocument by SaveProfileFile.
 * The fixture writes raw bytes into a temporary home, reads files back whole and lists their
 * section headers, so each test can check both the parsed values and the exact stored layout. The
 * cases cover missing files, the older single-[Path] layout, per-area records found by their
 * marker keys, conversion of malformed numbers, round trips, keeping foreign keys, long outlines,
 * random bytes, failing saves and a save that replaces the file in one step.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/store/Ini.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/ProfileFile.h"
#include "settings/motif/SampleMotifDocument.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

using testing::SampleDocument;

class ProfileFileTest : public ::testing::Test {
protected:
    // Joins a name onto the test home's root; the file does not have to exist.
    std::string PathOf(const std::string& name) const { return (home.root() / name).string(); }

    std::string Write(const std::string& name, const std::string& content) const {
        const std::string path = PathOf(name);
        // Binary mode keeps "\r\n" and every byte exactly as given, so each test controls its own
        // line endings; the temporary stream is flushed and closed at the end of the statement,
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        // Copying through rdbuf takes the whole file, NUL bytes included.
        text << in.rdbuf();
        return text.str();
    }

    // Section names in file order.
    static std::vector<std::string> Sections(const std::string& path) {
        std::vector<std::string> sections;
        std::istringstream lines(Contents(path));
        for (std::string line; std::getline(lines, line);) {
            // A header is any line starting with '['; the name runs from index 1 up to the first
            // ']', so "[Path1]\r" gives "Path1".
            if (!line.empty() && line.front() == '[') sections.push_back(line.substr(1, line.find(']') - 1));
        }
        return sections;
    }

    static clsSettingsMotive LoadMotive(const std::string& path) {
        clsSettingsMotive motive;
        motive.LoadSettings(path);
        return motive;
    }

    testing::TestHome home;
};

// Members are preset away from their fresh values to show which ones a load from a missing file
// resets: the frame rate has no default and keeps 25, while the wave count goes back to 6.
TEST_F(ProfileFileTest, MissingFileLoadsDefaultsAndEmptyPaths) {
    clsSettingsMotive motive;
    motive.m_Framerate = 25;
    motive.m_StdSettingRipple.WaveCount = 17;
    motive.LoadSettings(PathOf("missing.mtp"));
    EXPECT_EQ(motive.m_Framerate, 25);  // no default: stays
    EXPECT_EQ(motive.m_StdSettingRipple.WaveCount, 6);
    EXPECT_EQ(motive.m_StdSettingRipple.WaveCount, 6);
    // Every area must come back with no points and no effect, and no own records may remain.
    for (const cPathpoints& path : motive.m_PathPoints) {
        EXPECT_EQ(path.PathPointCount(), 0);
        EXPECT_EQ(path.Effect, "");
    }
    EXPECT_TRUE(motive.m_PathesSettings.empty());
}

TEST_F(ProfileFileTest, ProfileWithoutEffectsLoadsOutlinesAsWaveAreas) {
    // Older layout: one [Path] section with Points, Points2, ... keys and no Effect keys, plus a
    // standard [Wave] section.
    const std::string path = Write("old.mtp",
                                   "[Path]\r\nPoints=10,10;200,10;100,150\r\nPoints2=5,5\r\nPoints3=1,1;2,2\r\n"
                                   "[Wave]\r\nCount=12\r\nAmp=4\r\n");
    const clsSettingsMotive motive = LoadMotive(path);
    // Outlines of two or more points get "Ripple" (Points3 has two), while Points2 with a single
    // point gets no effect.
    EXPECT_EQ(motive.m_PathPoints[0].Effect, "Ripple");
    EXPECT_EQ(motive.m_PathPoints[0].PathPointCount(), 3);
    EXPECT_EQ(motive.m_PathPoints[1].Effect, "");  // a single point stays without effect
    EXPECT_EQ(motive.m_PathPoints[2].Effect, "Ripple");
    EXPECT_TRUE(motive.m_PathesSettings.empty());
    // Area 1 has no own record, so it falls back to the standard one: Count 12 and Amp 4 come from
    // [Wave], and the other fields keep the fresh values {30, 0, 0, 6, 2, 1}.
    EXPECT_EQ(motive.RippleSettingOf(1), (clsRippleSetting{30, 0, 0, 12, 4, 1}));
}

TEST_F(ProfileFileTest, ReadsOwnAreaSettingsByTheirMarkers) {
    // Section PathN maps to key "N-1" in m_PathesSettings, and Count acts as the marker that an
    // own record exists.
    const std::string path = Write("areas.mtp",
                                   "[Path1]\nEffect=Ripple\nDirection=1\nCount=8\nFreq=40\nPhase=2\nAmp=3\nAsc=50\n"
                                   "[Path2]\nEffect=Ripple\nCount=\nFreq=99\n"
                                   "[Path3]\nEffect=Bubble\nCount=70\nSpeed=5\n"
                                   "[Path4]\nEffect=Smoke\nCount=default\n"
                                   "[Path5]\nEffect=Smoke\nCount=20\nType=2\nDirectionGravity=0\n"
                                   "[Path6]\nEffect=ripple\nCount=5\n"
                                   "[Path7]\nEffect=Snow\nCount=5\n"
                                   "[Path8]\nEffect=Fire\nCount=5\n");
    const clsSettingsMotive motive = LoadMotive(path);
    const PathesSettings& own = motive.m_PathesSettings;
    // The stored values 40, 2, 1, 8, 3, 50 from [Path1] appear in the record as Freq, Phase,
    // Direction, Count, Amp, Asc.
    EXPECT_EQ(std::get<clsRippleSetting>(own.at("0")), (clsRippleSetting{40, 2, 1, 8, 3, 50}));
    EXPECT_FALSE(own.contains("1"));  // empty marker: standard settings
    // Missing keys give 0, a missing gravity gives true.
    EXPECT_EQ(std::get<clsBubbleSetting>(own.at("2")), (clsBubbleSetting{5, 0, 0, 70, 0, 0, true}));
    // Path4's Count of "default" is not a marker either, so no record is kept for "3".
    EXPECT_FALSE(own.contains("3"));
    EXPECT_EQ(std::get<clsSmokeSetting>(own.at("4")), (clsSmokeSetting{0, 0, 0, 20, 0, 2, false}));
    // Effect names are matched case-sensitively: "ripple" keeps its text but gets no record. Path7
    // and Path8 likewise get none, which is why the map holds only three entries.
    EXPECT_EQ(motive.m_PathPoints[5].Effect, "ripple");  // not a wave effect
    EXPECT_EQ(own.size(), 3U);
    EXPECT_EQ(motive.m_PathPoints[7].Effect, "Fire");
}

TEST_F(ProfileFileTest, BarriersFromBeforeHidingHideWhatTheyDoNotDelete) {
    // Barriers in the older form carry Delete keys without matching Hide keys.
    const std::string path = Write("barrier.mtp",
                                   "[Path1]\nEffect=Delete\nDeleteBubble=0\nDeleteSnow=0\nHideSnow=0\nDeleteSmoke=1\n"
                                   "[Path2]\nEffect=Delete\nDeleteBubble=\nDeleteSnow=0\n"
                                   "[Delete]\nDeleteBubble=0\nHideSmoke=1\n");
    const clsSettingsMotive motive = LoadMotive(path);
    const auto& barrier = std::get<clsDeleteSetting>(motive.m_PathesSettings.at("0"));
    EXPECT_FALSE(barrier.DeleteBubble);
    // The rule: Delete "0" with no Hide key means hide. Hide stored as "0" turns both off. Delete
    // "1" deletes and does not hide.
    EXPECT_TRUE(barrier.HideBubble);  // "0" and no hide value
    EXPECT_FALSE(barrier.DeleteSnow);
    EXPECT_FALSE(barrier.HideSnow);  // hide stored as "0": neither
    EXPECT_TRUE(barrier.DeleteSmoke);
    EXPECT_FALSE(barrier.HideSmoke);
    // Path2's empty DeleteBubble is an empty marker, so no own barrier record is kept.
    EXPECT_FALSE(motive.m_PathesSettings.contains("1"));  // empty marker
    // The standard [Delete] section follows the same hide rule as the area records.
    EXPECT_EQ(motive.m_StdSettingDelete, (clsDeleteSetting{true, false, true, false, false, true}));
    EXPECT_FALSE(motive.m_StdSettingDelete.DeleteBubble);
}

TEST_F(ProfileFileTest, ConvertsStandardValuesAndKeepsMembersThatDoNotFit) {
    // Each value is malformed or out of range in a different way, to show per member whether it is
    // converted or left as it was.
    const std::string path = Write("values.mtp",
                                   "[Animation]\nFramerate=99999\n[Logo]\nDuration=7\n"
                                   "[Wave]\nFreq=40.5\nPhase=abc\nCount=12a\nAsc=12a\n"
                                   "[Bubble]\nCount=-5\nDirectionGravity=0\n"
                                   "[Snow]\nCount=2e9\nAmount=100000\nSpeed=7\n");
    clsSettingsMotive motive;
    motive.m_Framerate = 20;
    motive.m_StdSettingRipple.WaveAsc = 9;
    motive.m_Snow.Amount = 321;
    motive.LoadSettings(path);
    // A frame rate of 99999 is rejected, so the preset 20 stays.
    EXPECT_EQ(motive.m_Framerate, 20);   // out of range
    EXPECT_EQ(motive.m_LogoDuration, 7);
    // "40.5" lies exactly halfway and rounds to the even neighbour, 40.
    EXPECT_EQ(motive.m_StdSettingRipple.WaveFreq, 40);    // halves to even
    EXPECT_EQ(motive.m_StdSettingRipple.WavePhase, 0);    // no number reads 0
    // Count takes the leading digits of "12a", giving 12, while Asc rejects the same text and
    // keeps the preset 9.
    EXPECT_EQ(motive.m_StdSettingRipple.WaveCount, 12);   // numeric prefix
    EXPECT_EQ(motive.m_StdSettingRipple.WaveAsc, 9);      // Asc must be a number as a whole
    EXPECT_EQ(motive.m_StdSettingBubble.BubbleCount, -5);
    EXPECT_FALSE(motive.m_StdSettingBubble.BubbleGravity);
    // Only the digits before the "e" count, giving 2. Amount=100000 is rejected and keeps the
    // preset 321.
    EXPECT_EQ(motive.m_Snow.Count, 2);    // "2e9": prefix 2
    EXPECT_EQ(motive.m_Snow.Amount, 321);
    EXPECT_EQ(motive.m_Snow.Speed, 7);
    // Amp is absent from [Wave] and keeps its fresh value 2.
    EXPECT_EQ(motive.m_StdSettingRipple, (clsRippleSetting{40, 0, 0, 12, 2, 9}));
    EXPECT_EQ(motive.m_StdSettingBubble.BubbleCount, -5);
}

TEST_F(ProfileFileTest, ReadsTextLinesWithTheirDefaults) {
    // Text1 carries a comma decimal, an empty font face and timing keys. Text2 has only a face and
    // a size.
    const std::string path = Write("texts.mtp",
                                   "[Text1]\nText=Hello\nFontFace=\nFontSize=8,25\nFontBold=1\nFontColor=16777215\n"
                                   "Duration=30\nStartX=-5\nAA=0\n"
                                   "[Text2]\nFontFace=Verdana\nFontSize=11.5\n");
    clssettingsMotiveText texts;
    texts.m_Textline2.Text = "stale";
    texts.LoadSettings(path);
    // An empty FontFace reads as "Arial", and "8,25" reads as 8 points.
    EXPECT_EQ(texts.m_Textline1, (clsTextline{"Hello", "Arial", 8, false, false, true, false, 16777215}));
    // Text2 is reset in full, so the preset "stale" text is gone; 11.5 rounds half to even up to
    // 12.
    EXPECT_EQ(texts.m_Textline2, (clsTextline{"", "Verdana", 12, false, false, false, false, 0}));
    // Only Duration, StartX and AA come from Text1. The rest match the values that
    // clsTextSetting::Reset gives.
    EXPECT_EQ(texts.m_TextSettings.at("0"), (clsTextSetting{0, 255, 0, 30, false, -5, 52, 84, 28}));
    // Text2 has no timing keys and gets a default-constructed clsTextSetting.
    EXPECT_EQ(texts.m_TextSettings.at("1"), clsTextSetting{});
}

TEST_F(ProfileFileTest, FontSizesRoundToWholePoints) {
    // Both decimal separators are accepted and halves go to the even neighbour (10.5 to 10, 11.5
    // to 12). Empty text or a size that does not fit gives 24.
    const struct {
        const char* stored;
        std::int16_t points;
    } cases[] = {{"8,25", 8}, {"8.25", 8}, {"10.5", 10}, {"11.5", 12}, {"", 24}, {"99999999", 24}};
    for (const auto& c : cases) {
        // The same file name is rewritten for every case, and each case loads with a fresh object.
        const std::string path = Write("font.mtp", std::string("[Text1]\nFontSize=") + c.stored + "\n");
        clssettingsMotiveText texts;
        texts.LoadSettings(path);
        EXPECT_EQ(texts.m_Textline1.FontSize, c.points) << c.stored;
    }
}

TEST_F(ProfileFileTest, NewFileGetsSectionsInWriterOrder) {
    const std::string path = PathOf("new.mtp");
    // A save to a path that does not exist yet creates the file, with its sections in the writer's
    // fixed order.
    ASSERT_TRUE(SaveProfileFile(SampleDocument(), path));
    EXPECT_EQ(Sections(path), (std::vector<std::string>{"Path", "Text1", "Text2", "Snow", "Wave", "Bubble",
                                                        "Smoke", "Delete", "Path1", "Path2", "Path3", "Path4",
                                                        "Path5", "Animation"}));
    const std::string text = Contents(path);
    // Expected layout: the plain wave area Path2 stores only its Effect, the snow area Path3 gets
    // empty wave keys, and the bubble area Path4 stores its empty own record as no keys at all.
    EXPECT_NE(text.find("[Path2]\r\nEffect=Ripple\r\n[Path3]\r\nEffect=Snow\r\nDirection=\r\nCount=\r\nFreq=\r\n"
                        "Amp=\r\nAsc=\r\n[Path4]\r\nEffect=Bubble\r\n[Path5]"),
              std::string::npos)
        << text;
    // Area 7 holds one point, which is stored as an empty Points7 key.
    EXPECT_NE(text.find("Points7=\r\n"), std::string::npos);
}

TEST_F(ProfileFileTest, SavedProfileLoadsBackToTheSameMotif) {
    const MotifDocument document = SampleDocument();
    const std::string path = PathOf("round.mtp");
    ASSERT_TRUE(SaveProfileFile(document, path));

    clsSettingsMotive motive;
    motive.LoadSettings(path);
    clssettingsMotiveText texts;
    texts.LoadSettings(path);
    // Areas 1 to 5 must round-trip their points and effects. Every later area, including the
    // one-point area 7, loads empty.
    for (int n = 1; n <= kAreaCount; ++n) {
        const bool outline = n <= 5;
        EXPECT_EQ(motive.m_PathPoints[n - 1].PathPointString(), outline ? document.PointStrings[n - 1] : "") << n;
        EXPECT_EQ(motive.m_PathPoints[n - 1].Effect, outline ? document.Motive.m_PathPoints[n - 1].Effect : "") << n;
    }
    PathesSettings expected = document.Motive.m_PathesSettings;
    // Key "3" holds clsBubbleSetting{}, whose IsEmpty is true, so the save writes no record for
    // it.
    expected.erase("3");  // an empty own record is stored as none
    EXPECT_EQ(motive.m_PathesSettings, expected);
    EXPECT_EQ(motive.m_StdSettingRipple, document.Motive.m_StdSettingRipple);
    EXPECT_EQ(motive.m_StdSettingDelete, document.Motive.m_StdSettingDelete);
    // The snow values come from the document.Snow assignment in SampleDocument, not from the
    // motive's fresh values.
    EXPECT_EQ(motive.m_Snow.Count, 800);
    EXPECT_EQ(motive.m_Snow.Amount, 250);
    EXPECT_EQ(motive.m_Framerate, 20);
    EXPECT_EQ(texts.m_Textline1, (clsTextline{"Lake", "Verdana", 18, true, false, true, false, 255}));
    EXPECT_EQ(texts.m_TextSettings.at("0"), (clsTextSetting{10, 200, 2, 15, false, 1, 2, 3, 4}));
    // Textline2 is never set in the sample, so it loads as a default clsTextline.
    EXPECT_EQ(texts.m_Textline2, clsTextline{});
}

TEST_F(ProfileFileTest, StandardSettingsComeFromTheRecordOnlyWhileAnAreaHasItsOwn) {
    MotifDocument document = SampleDocument();
    // The page values and the motive's standard records are given different numbers, so the
    // written file shows which of the two the writer chose.
    document.RipplePage = {11, 1, 1, 11, 1, 11};
    document.BubblePage = {3, 33, 0, 33, 0, 33, false};
    document.Motive.m_StdSettingRipple = {22, 2, 0, 22, 2, 22};
    document.Motive.m_StdSettingBubble = {4, 44, 0, 44, 0, 44, true};
    const std::string path = PathOf("std.mtp");
    ASSERT_TRUE(SaveProfileFile(document, path));
    // Path 1 has an own wave record: [Wave] from the standard record. Path 4's bubble record
    // still counts although it is written as none.
    EXPECT_EQ(ReadProfileString("Wave", "Freq", "", path), "22");
    EXPECT_EQ(ReadProfileString("Bubble", "Count", "", path), "44");

    document.Motive.m_PathesSettings.erase("0");
    document.Motive.m_PathesSettings.erase("3");
    ASSERT_TRUE(SaveProfileFile(document, path));
    // With both own records removed, [Wave] and [Bubble] come from the pages: Freq 11, Count 33,
    // and a false gravity is written as "0".
    EXPECT_EQ(ReadProfileString("Wave", "Freq", "", path), "11");
    EXPECT_EQ(ReadProfileString("Bubble", "Count", "", path), "33");
    EXPECT_EQ(ReadProfileString("Bubble", "DirectionGravity", "", path), "0");
}

TEST_F(ProfileFileTest, SavingOverAProfileKeepsForeignKeysAndReplacesPathSections) {
    // The existing file mixes a foreign section, a foreign key in [Path], a Points key beyond the
    // document, stale Path sections and a duplicate whose name differs only in case.
    const std::string path = Write("over.mtp",
                                   "[Notes]\r\nAuthor=Kim\r\n"
                                   "[Path]\r\nPoints9=1,1;2,2;3,3\r\nComment=mine\r\n"
                                   "[Path1]\r\nEffect=Ripple\r\nOld=1\r\n"
                                   "[Path9]\r\nEffect=Bubble\r\nCount=5\r\n"
                                   "[path1]\r\nStale=1\r\n");  // a second section of the same name
    ASSERT_TRUE(SaveProfileFile(SampleDocument(), path));
    // The differently cased duplicate "[path1]" is removed along with its keys.
    EXPECT_EQ(Contents(path).find("Stale"), std::string::npos);
    EXPECT_EQ(ReadProfileString("Notes", "Author", "", path), "Kim");
    EXPECT_EQ(ReadProfileString("Path", "Comment", "", path), "mine");
    // Points9 stays as a key but is emptied: the default "gone" is not returned. The foreign
    // Comment in the same section survives.
    EXPECT_EQ(ReadProfileString("Path", "Points9", "gone", path), "");
    // Path sections are rewritten whole, so Path1's foreign key disappears, and Path9 has no area
    // in the document, so it is dropped.
    EXPECT_EQ(ReadProfileString("Path1", "Old", "gone", path), "gone");
    EXPECT_EQ(ReadProfileString("Path9", "Effect", "gone", path), "gone");
    // Count 8 comes from area 1's own ripple record.
    EXPECT_EQ(ReadProfileString("Path1", "Count", "", path), "8");
}

TEST_F(ProfileFileTest, FractionalFontSizeIsStoredAndReadAsWholePoints) {
    MotifDocument document = SampleDocument();
    document.TextBoxes[0].FontSize = 8.25;
    const std::string path = PathOf("font.mtp");
    ASSERT_TRUE(SaveProfileFile(document, path));
    const std::string stored = ReadProfileString("Text1", "FontSize", "", path);
    // The stored size keeps its fraction with either decimal separator. Reading it back rounds to
    // whole points.
    EXPECT_TRUE(stored == "8.25" || stored == "8,25") << stored;
    clssettingsMotiveText texts;
    texts.LoadSettings(path);
    EXPECT_EQ(texts.m_Textline1.FontSize, 8);
}

TEST_F(ProfileFileTest, LongOutlineIsCutAtAWholePair) {
    std::string points;
    // Builds 100000 "x,-y" pairs, far longer than one stored value may be.
    for (int i = 0; i < 100000; ++i) points += (i ? ";" : "") + std::to_string(1000 + i % 3000) + ",-" + std::to_string(i % 977);
    MotifDocument document = SampleDocument();
    document.PointStrings[0] = points;
    const std::string path = PathOf("long.mtp");
    ASSERT_TRUE(SaveProfileFile(document, path));
    const clsSettingsMotive motive = LoadMotive(path);
    const std::string& loaded = motive.m_PathPoints[0].PathPointString();
    // The saved outline is cut to no more than 16382 characters but keeps more than 16000.
    ASSERT_GT(loaded.size(), 16000U);
    EXPECT_LE(loaded.size(), 16382U);
    // Comparing the loaded text plus ";" with the original's prefix proves the cut falls just
    // before a separator, so no pair is split.
    EXPECT_EQ(points.compare(0, loaded.size() + 1, loaded + ";"), 0);  // whole pairs only
}

TEST_F(ProfileFileTest, HugeOutlineInAForeignProfileLoadsAsStored) {
    std::string points;
    for (int i = 0; i < 100000; ++i) points += (i ? ";" : "") + std::to_string(i) + "," + std::to_string(i);
    // The older [Path] layout with the same huge outline is not cut on reading. It still yields
    // more than one point and gets "Ripple".
    const std::string path = Write("foreign.mtp", "[Path]\nPoints=" + points + "\n");
    const clsSettingsMotive motive = LoadMotive(path);
    EXPECT_GT(motive.m_PathPoints[0].PathPointCount(), 1);
    EXPECT_EQ(motive.m_PathPoints[0].Effect, "Ripple");
}

TEST_F(ProfileFileTest, BinaryGarbageLoadsAsAnEmptyProfile) {
    // 256 KiB of bytes from a fixed-seed linear congruential generator, taking the state's top
    // byte, so every run feeds the same data.
    std::string garbage(1 << 18, '\0');
    std::uint32_t state = 12345;
    for (char& c : garbage) {
        state = state * 1103515245U + 12345U;
        c = static_cast<char>(state >> 24);
    }
    const std::string path = Write("garbage.mtp", garbage);
    clsSettingsMotive motive;
    motive.LoadSettings(path);
    clssettingsMotiveText texts;
    texts.LoadSettings(path);
    // Loading such bytes must not throw, and both loaders come back with their fresh values.
    EXPECT_EQ(motive.m_StdSettingRipple, clsSettingsMotive{}.m_StdSettingRipple);
    EXPECT_EQ(texts.m_Textline1.FontFace, "Arial");
}

TEST_F(ProfileFileTest, SaveIntoAMissingFolderFails) {
    // A save into a folder that does not exist must fail and must leave no file behind.
    const std::string path = PathOf("no/such/folder/x.mtp");
    EXPECT_FALSE(SaveProfileFile(SampleDocument(), path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A file without write permission is refused by its mode, also for users the system would let
// write anyway.
TEST_F(ProfileFileTest, SaveOverAReadOnlyFileFailsAndLeavesIt) {
    const std::string path = Write("ro.mtp", "[Notes]\r\nA=1\r\n");
    // Only the owner read bit is left, so the mode refuses writes.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(SaveProfileFile(SampleDocument(), path));
    EXPECT_EQ(Contents(path), "[Notes]\r\nA=1\r\n");
}

// The whole profile reaches the disk in one replacement of the file, so a save that breaks
// off leaves the old profile, never a half-written one.
TEST_F(ProfileFileTest, SaveReplacesTheFileOnce) {
    const std::string path = Write("once.mtp", "[Notes]\r\nA=1\r\n");
    // The non-blocking descriptor lets the read loop end once the event queue is empty instead of
    // waiting.
    const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(events, 0);
    // The watch is on the folder rather than the file, so both a rename onto the name
    // (IN_MOVED_TO) and a write closed on the file itself (IN_CLOSE_WRITE) report the name
    // "once.mtp".
    ASSERT_GE(inotify_add_watch(events, home.root().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);

    ASSERT_TRUE(SaveProfileFile(SampleDocument(), path));

    int replacements = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    // One read can return several variable-length events. Each one takes its header size plus len
    // name bytes.
    for (ssize_t size; (size = read(events, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events for other names, such as a temporary file, are not counted. Exactly one event
            // for the profile means it was replaced in a single step.
            if (event->len > 0 && std::string(event->name) == "once.mtp") ++replacements;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(events);
    EXPECT_EQ(replacements, 1);
    // After the replacement the foreign key is still there and the document's values are present
    // too.
    EXPECT_EQ(ReadProfileString("Notes", "A", "", path), "1");
    EXPECT_EQ(ReadProfileString("Animation", "Framerate", "", path), "20");
}

}  // namespace
}  // namespace tidepane
