/*
 * Runs "tidepane profile import" and "tidepane profile export" against the settings store of a
 * fresh test home. Dump flattens the whole product key tree into text, so a test can take a
 * snapshot, let the tool change or damage the store, and compare the whole store again. Round
 * trips show that an export and its import give back the same record, in narrow and in UTF-16
 * files. Other tests check that a partial profile leaves program values alone, and that bad files,
 * an unwritable store and wrong arguments fail without changing the record.
 */
#include <QByteArray>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/TextFileEncoding.h"
#include "cli/RunTidepane.h"
#include "settings/motif/CurrentMotifRecord.h"
#include "settings/store/Ini.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/motif/SampleMotifDocument.h"
#include "settings/motif/SettingsMotive.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

// Dump lists the tree under kProduct; the motif's values and sub-keys live under kSettings.
const std::string kProduct = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane";
const std::string kSettings = kProduct + "\\Settings";

class ProfileCommandTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (home.root() / name).string(); }

    testing::ToolRun Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "profile");
        return testing::RunTidepane(arguments, home.root());
    }

    // Writes each key path on a line of its own, then one "name=text" line per value, in the order
    // ListRegistryTree returns them. Two equal dumps therefore mean the same keys with the same
    // values.
    static std::string Dump() {
        std::string dump;
        for (const RegistryKeyListing& key : ListRegistryTree(kProduct)) {
            dump += key.keyPath + "\n";
            for (const RegistryValue& value : key.values) dump += value.name + "=" + value.text + "\n";
        }
        return dump;
    }

    testing::TestHome home;
};

TEST_F(ProfileCommandTest, ExportedProfileImportsBackAsTheSameMotif) {
    ASSERT_TRUE(WriteCurrentMotifRecord(testing::SampleDocument()));
    const std::string before = Dump();
    const std::string profile = PathOf("Lake.mtp");
    ASSERT_EQ(Run({"export", profile}).exitCode, 0);
    // The export is an INI file. These two values come from the sample document and show that its
    // paths were written.
    EXPECT_EQ(ReadProfileString("Path1", "Freq", "", profile), "40");
    EXPECT_EQ(ReadProfileString("Path3", "Effect", "", profile), "Snow");

    // Three different changes are made: a removed key, a cleared value and an added key. The dump
    // can match the snapshot only if import restores Path1 and PathPoints and also drops the new
    // Snow key.
    ASSERT_TRUE(DeleteRegistryKey(kSettings + "\\Path1"));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "PathPoints", ""));
    ASSERT_TRUE(WriteRegistryValue(kSettings + "\\Snow", "Count", "5"));
    ASSERT_EQ(Run({"import", profile}).exitCode, 0);
    EXPECT_EQ(Dump(), before);
}

TEST_F(ProfileCommandTest, AUtf16ProfileImportsAsTheSameMotifAsItsNarrowTwin) {
    ASSERT_TRUE(WriteCurrentMotifRecord(testing::SampleDocument()));
    const std::string before = Dump();
    const std::string narrow = PathOf("Lake.mtp");
    ASSERT_EQ(Run({"export", narrow}).exitCode, 0);
    // Decodes the narrow export to text, then writes it again with a BOM as UTF-16 LE and as
    // UTF-16 BE.
    const QString text = DecodeTextFile(QByteArray::fromStdString(testing::ReadWholeFile(narrow)));
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const QByteArray wide = encoder.encode(text);
        const std::string profile = PathOf("Wide.mtp");
        std::ofstream(profile, std::ios::binary) << wide.toStdString();
        // Path1 is deleted before each import, so every encoding must restore it on its own.
        ASSERT_TRUE(DeleteRegistryKey(kSettings + "\\Path1"));
        const testing::ToolRun imported = Run({"import", profile});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(Dump(), before);
    }
}

// The store holds a window width, a language and a frame rate, and the profile names none of them;
// import must keep all three. The profile's [Path2] section sets Bubble with Count=33.
TEST_F(ProfileCommandTest, ImportKeepsProgramValuesAndTheFrameRateAProfileLacks) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "PosW", "800.6"));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "3"));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Framerate", "25"));
    const std::string profile = PathOf("small.mtp");
    std::ofstream(profile) << "[Path]\nPoints2=1,1;50,1;25,25\n[Path2]\nEffect=Bubble\nCount=33\n";
    ASSERT_EQ(Run({"import", profile}).exitCode, 0);
    EXPECT_EQ(ReadRegistryValue(kSettings, "PosW"), "800.6");
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "3");
    EXPECT_EQ(ReadRegistryValue(kSettings, "Framerate"), "25");
    clsSettingsMotive motive;
    motive.LoadSettings("");
    // m_PathPoints is read as zero-based here, so index 1 holds [Path2]. BubbleSettingOf(2) takes
    // that path's number and gets its count of 33.
    EXPECT_EQ(motive.m_PathPoints[1].Effect, "Bubble");
    EXPECT_EQ(motive.BubbleSettingOf(2).BubbleCount, 33);
}

TEST_F(ProfileCommandTest, BadFilesFailWithAMessageAndLeaveTheRecord) {
    ASSERT_TRUE(WriteCurrentMotifRecord(testing::SampleDocument()));
    const std::string before = Dump();
    // One directory serves as the bad input for import and as the bad target for export.
    std::filesystem::create_directories(PathOf("folder.mtp"));
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"import", PathOf("missing.mtp")}, "does not exist"},
        {{"import", PathOf("folder.mtp")}, "is not a file we can read"},
        {{"export", PathOf("no/such/folder/x.mtp")}, "No such file or directory"},
        {{"export", PathOf("folder.mtp")}, PathOf("folder.mtp") + " is not a file"},
    };
    // Every case must exit with 1, print its message, and leave the dump exactly as the snapshot.
    for (const auto& c : cases) {
        const testing::ToolRun outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 1) << c.arguments[1];
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(Dump(), before);
    }
}

TEST_F(ProfileCommandTest, ImportIntoAStoreThatCannotBeWrittenFails) {
    const std::string profile = PathOf("small.mtp");
    std::ofstream(profile) << "[Path]\nPoints=1,1;50,1;25,25\n";
    // A file where the store's folder belongs: the store can be neither read nor written.
    std::filesystem::create_directories(home.configFolder());
    std::ofstream((home.configFolder() / "korvani").string()) << "not a folder";
    const testing::ToolRun outcome = Run({"import", profile});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("cannot write the settings store"), std::string::npos) << outcome.err;
}

TEST_F(ProfileCommandTest, WrongArgumentsShowTheUsage) {
    // Each list is a usage error: no verb, import without a file, an unknown verb, or export with
    // two files. Each exits with 2 and prints the usage text.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"import"}, {"copy", "a.mtp"}, {"export", "a.mtp", "b.mtp"}}) {
        const testing::ToolRun outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find("tidepane profile import FILE"), std::string::npos);
    }
}

}  // namespace
}  // namespace tidepane
