/*
 * Runs "tidepane reg" in a fresh test home and checks what it prints and what it leaves in the
 * store. "get" and "set" read and write single values. Key paths and ASCII letters in names match
 * without regard to case, while other bytes in names are kept as they are. "delete-key" removes
 * only keys without sub-keys. "export" writes the product key as .reg text and "import" reads it
 * back; an import with any error writes nothing. Tests set up state through RegistryFunctions
 * directly and check it through userStore.
 */
#include "cli/RunTidepane.h"
#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using testing::RunTidepane;
using testing::TestHome;
using testing::ToolRun;

// Product root and its Settings key. kProduct is also the key that "reg export" writes when no key
// is named.
constexpr const char* kProduct = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane";
constexpr const char* kSettings = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings";

class RegCommand : public ::testing::Test {
protected:
    // Unlike the other fixtures, Run adds no "reg" in front, so wrong calls can leave it out or
    // replace it.
    ToolRun Run(const std::vector<std::string>& arguments) { return RunTidepane(arguments, home.root()); }
    // Written in binary mode, so the file keeps its exact bytes, including bytes that are not
    // UTF-8.
    fs::path WriteFile(const std::string& name, const std::string& content) {
        const auto file = home.root() / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    // Path of the database file that backs HKEY_CURRENT_USER. Tests check that it does not exist
    // to prove nothing was written, or put a folder there to block writes.
    fs::path userStore() const { return RegistryDatabasePath(kSettings); }

    TestHome home;
};

TEST_F(RegCommand, GetAndSetPrintValuesAndReportFailures) {
    // The steps run in order, and each one sees the store left by the steps before it.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;
        std::string errContains;
    } steps[] = {
        {{"reg", "get", kSettings, "Language"}, 0, "\n", ""},
        {{"reg", "set", kSettings, "Language", " 2 "}, 0, "", ""},
        {{"reg", "get", "hkey_current_user\\software\\korvani\\tidepane\\settings", "LANGUAGE"}, 0, "2\n", ""},
        {{"reg", "set", kSettings, "Caption", "Grüße \"x\" \\ y"}, 0, "", ""},
        {{"reg", "get", kSettings, "Caption"}, 0, "Grüße \"x\" \\ y\n", ""},
        {{"reg", "set", "HKEY_USERS\\Software", "x", "1"}, 1, "", "cannot write"},
        {{"reg", "get", "HKEY_USERS\\Software", "x"}, 0, "\n", ""},
    };
    // Each step checks the exit code and the exact stdout. stderr must be empty unless the step
    // expects a fragment in it.
    for (const auto& step : steps) {
        const auto run = Run(step.arguments);
        const auto label = step.arguments[1] + " " + step.arguments[2];
        EXPECT_EQ(run.exitCode, step.exitCode) << label << run.err;
        EXPECT_EQ(run.out, step.out) << label;
        if (step.errContains.empty()) EXPECT_EQ(run.err, "") << label;
        else EXPECT_NE(run.err.find(step.errContains), std::string::npos) << label << run.err;
    }
}

TEST_F(RegCommand, WrongUsagePrintsUsageAndExitsWithTwo) {
    // Each call is malformed: no subcommand, an unknown one, missing arguments, or an extra one.
    // All must share the same usage message.
    const std::vector<std::vector<std::string>> wrongCalls = {
        {},
        {"nosuch"},
        {"reg"},
        {"reg", "frob", "x"},
        {"reg", "get", kSettings},
        {"reg", "set", kSettings, "Language"},
        {"reg", "set", kSettings, "Language", "1", "extra"},
        {"reg", "delete-key"},
        {"reg", "export", kProduct, "extra"},
        {"reg", "import"},
    };
    for (const auto& arguments : wrongCalls) {
        const auto run = Run(arguments);
        std::string label;
        for (const auto& argument : arguments) label += argument + " ";
        EXPECT_EQ(run.exitCode, 2) << label;
        EXPECT_NE(run.err.find("tidepane reg get KEYPATH NAME"), std::string::npos) << label;
        EXPECT_EQ(run.out, "") << label;
    }
    // Checked once after all the calls: none of the refused calls created the store file.
    EXPECT_FALSE(fs::exists(userStore())) << "wrong calls must write nothing";
}

TEST_F(RegCommand, ReadOnlyStoreRefusesSet) {
    // With a directory where the database file belongs, the store cannot be opened for writing.
    fs::create_directories(userStore());  // a folder where the database file belongs
    const auto run = Run({"reg", "set", kSettings, "Language", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write \"Language\""), std::string::npos) << run.err;
}

TEST_F(RegCommand, DeleteKeyLeavesKeysWithSubkeys) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "2"));
    ASSERT_TRUE(WriteRegistryValue(std::string(kSettings) + "\\Path1", "Effect", "Snow"));

    // Settings has the sub-key Path1, so deleting Settings fails and its own value survives.
    auto run = Run({"reg", "delete-key", kSettings});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("subkeys"), std::string::npos) << run.err;
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "2");

    run = Run({"reg", "delete-key", std::string(kSettings) + "\\Path1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Opening without create fails, which shows the leaf key is gone.
    EXPECT_FALSE(OpenRegistryKeyPath(std::string(kSettings) + "\\Path1", false));

    // Deleting the same key a second time is an error, not a silent success.
    run = Run({"reg", "delete-key", std::string(kSettings) + "\\Path1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no such key"), std::string::npos) << run.err;
}

TEST_F(RegCommand, ExportThenImportRestoresTheStore) {
    ASSERT_TRUE(WriteRegistryValue(kProduct, "VersionThemes", "1.0"));
    ASSERT_TRUE(WriteRegistryValue(kSettings, "BackgroundImage", "/home/u/Bilder/\"Meer\" \\ Nacht.jpg"));
    ASSERT_TRUE(WriteRegistryValue(std::string(kSettings) + "\\Text1", "Text", "Zwei\nZeilen"));
    ASSERT_TRUE(WriteRegistryValue(std::string(kSettings) + "\\Text1", "", "unnamed"));
    ASSERT_TRUE(WriteRegistryValue("HKEY_CURRENT_USER\\Software\\other", "x", "outside"));

    // With no key given, export writes kProduct and everything below it. It opens with the .reg
    // header and a blank line, then the product section with its values.
    const auto exported = Run({"reg", "export"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_TRUE(exported.out.starts_with("Windows Registry Editor Version 5.00\n\n[" +
                                         std::string(kProduct) + "]\n\"VersionThemes\"=\"1.0\"\n"))
        << exported.out;
    EXPECT_NE(exported.out.find("\"BackgroundImage\"=\"/home/u/Bilder/\\\"Meer\\\" \\\\ Nacht.jpg\""),
              std::string::npos)
        << exported.out;
    EXPECT_EQ(exported.out.find("outside"), std::string::npos) << "only the product key is exported";

    const auto file = WriteFile("saved.reg", exported.out);
    // Removing the database first means the import has to rebuild the whole store. The new export
    // must then match the first one byte for byte, and the two-line value must come back with its
    // newline.
    fs::remove(userStore());
    const auto imported = Run({"reg", "import", file.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(Run({"reg", "export", kProduct}).out, exported.out);
    EXPECT_EQ(ReadRegistryValue(std::string(kSettings) + "\\Text1", "Text"), "Zwei\nZeilen");
}

TEST_F(RegCommand, NamesWithControlCharactersAreRefusedAndBytesOfOtherNamesStayApart) {
    // A control character in the key path or in the value name is refused with exit 1, before
    // anything is written.
    for (const auto& [key, value] : {std::pair{std::string(kSettings) + "\\Line\nBreak", std::string("x")},
                                     std::pair{std::string(kSettings), std::string("tab\there")},
                                     std::pair{std::string(kSettings), std::string("bell\x07")}}) {
        const ToolRun run = Run({"reg", "set", key, value, "1"});
        EXPECT_EQ(run.exitCode, 1) << key << " " << value;
        EXPECT_NE(run.err.find("control character"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(userStore())) << "nothing was written";

    // Names that are not UTF-8 are kept as their bytes: two of them stay two values.
    ASSERT_EQ(Run({"reg", "set", kSettings, "caf\xe9", "e acute"}).exitCode, 0);
    ASSERT_EQ(Run({"reg", "set", kSettings, "caf\xe8", "e grave"}).exitCode, 0);
    ASSERT_EQ(Run({"reg", "set", kSettings, "CAF\xe9", "E acute"}).exitCode, 0) << "ASCII letters fold as before";
    EXPECT_EQ(Run({"reg", "get", kSettings, "caf\xe9"}).out, "E acute\n");
    EXPECT_EQ(Run({"reg", "get", kSettings, "caf\xe8"}).out, "e grave\n");

    // The raw name bytes survive export and import as well.
    const ToolRun exported = Run({"reg", "export"});
    const fs::path file = WriteFile("saved.reg", exported.out);
    fs::remove(userStore());
    ASSERT_EQ(Run({"reg", "import", file.string()}).exitCode, 0);
    EXPECT_EQ(Run({"reg", "export"}).out, exported.out);
}

TEST_F(RegCommand, ImportBuildsTheMachineStore) {
    const auto file = WriteFile("machine.reg",
                                "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane]\n"
                                "\"InstallDir\"=\"/usr/share/tidepane\"\n\n"
                                "[HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane\\settings]\n"
                                "\"Language\"=\"1\"\n");
    // Importing a HKEY_LOCAL_MACHINE section creates the machine store file in the home's machine
    // folder. The sub-key written as "settings" is then read back as "Settings" with the name
    // "language".
    const auto run = Run({"reg", "import", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Only the file name of the machine database path is used, and it is looked for in the test
    // home's machine folder.
    EXPECT_TRUE(fs::exists(home.machineFolder() / fs::path(RegistryDatabasePath("HKEY_LOCAL_MACHINE\\x")).filename()));
    EXPECT_EQ(Run({"reg", "get", "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane\\Settings", "language"}).out,
              "1\n");
}

TEST_F(RegCommand, ImportWithErrorsNamesTheirLinesAndWritesNothing) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "2"));
    const auto file = WriteFile("broken.reg",
                                "Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings]\n"
                                "\"Language\"=\"3\"\n"
                                "\"Framerate\"=dword:00000019\n"
                                "\n"
                                "[HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane]\n"
                                "\"InstallDir\"=\"/opt/tidepane\n");
    const auto run = Run({"reg", "import", file.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("broken.reg:5:"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("broken.reg:8:"), std::string::npos) << run.err;
    // No value changed and no machine store was created, so import wrote nothing at all.
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "2");
    EXPECT_FALSE(fs::exists(RegistryDatabasePath("HKEY_LOCAL_MACHINE\\x")));

    const auto missing = Run({"reg", "import", (home.root() / "missing.reg").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos) << missing.err;
}

// In an empty store the product key does not exist. Export then fails with exit 1 and prints
// nothing on stdout.
TEST_F(RegCommand, ExportOfAMissingKeyFails) {
    const auto run = Run({"reg", "export"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("no such key"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tidepane
