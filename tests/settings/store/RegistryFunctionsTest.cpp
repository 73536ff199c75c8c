/*
 * Tests the settings store through its free functions, which read, write, list and delete values
 * by backslash key paths whose root name chooses the database file. Each test has its own
 * TestHome, so tests share no files. The checks cover: case-blind name matching, the folder used
 * for each root, length limits that cut lists on write and texts on read, deletion of leaf keys,
 * listing order, all-or-nothing tree writes, damaged stores, and processes that write together or
 * are killed mid-write.
 */
#include "base/Lists.h"
#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using testing::TestHome;

constexpr const char* kSettings = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings";
constexpr const char* kProduct = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane";

// Reads the file byte for byte, to show that a damaged database is left unchanged.
std::string FileContent(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text stored under a value, as the export listing shows it (no read-buffer rules).
std::string StoredText(const std::string& keyPath, const std::string& name) {
    // ListRegistryTree returns the key together with all its subkeys, so only the entry whose
    // stored path matches exactly is searched. The "<missing>" result keeps an absent value apart
    // from an empty text.
    for (const auto& key : ListRegistryTree(keyPath)) {
        if (key.keyPath != keyPath) continue;
        for (const auto& value : key.values) {
            if (value.name == name) return value.text;
        }
    }
    return "<missing>";
}

class RegistryFunctions : public ::testing::Test {
protected:
    TestHome home;
    // The database file that HKEY_CURRENT_USER paths use.
    fs::path userStore() const { return RegistryDatabasePath(kSettings); }
};

TEST_F(RegistryFunctions, NamesMatchWithoutCaseAndKeepTheirFirstSpelling) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "2"));
    // Case, a trailing backslash and doubled backslashes all address the same key, and value names
    // also match without case.
    const char* spellings[] = {
        "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings",
        "hkey_current_user\\SOFTWARE\\Korvani\\TIDEPANE\\settings",
        "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings\\",
        "HKEY_CURRENT_USER\\Software\\\\korvani\\tidepane\\\\Settings",
    };
    for (const char* keyPath : spellings) {
        EXPECT_EQ(ReadRegistryValue(keyPath, "language"), "2") << keyPath;
    }

    // Writing through a differently spelled path and name overwrites the value in place. The
    // listing still shows one key and one value, spelled as in the first write.
    ASSERT_TRUE(WriteRegistryValue("HKEY_CURRENT_USER\\SOFTWARE\\korvani\\tidepane\\settings",
                                   "LANGUAGE", "3"));
    const auto listing = ListRegistryTree(kSettings);
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_EQ(listing[0].keyPath, kSettings);
    ASSERT_EQ(listing[0].values.size(), 1u);
    EXPECT_EQ(listing[0].values[0].name, "Language");
    EXPECT_EQ(listing[0].values[0].text, "3");

    // Case folding is not limited to ASCII.
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Größe", "x"));
    EXPECT_EQ(ReadRegistryValue(kSettings, "GRÖSSE"), "");  // ß does not fold to SS
    // Ö and ö match, so this finds the value written as Größe.
    EXPECT_EQ(ReadRegistryValue(kSettings, "GRÖßE"), "x");
}

TEST_F(RegistryFunctions, EachRootHasItsOwnDatabase) {
    ASSERT_TRUE(WriteRegistryValue("HKEY_CURRENT_USER\\Software\\a", "v", "user"));
    ASSERT_TRUE(WriteRegistryValue("Hkey_Local_Machine\\Software\\a", "v", "machine"));
    ASSERT_TRUE(WriteRegistryValue("HKEY_CLASSES_ROOT\\Software\\a", "v", "classes"));
    EXPECT_EQ(ReadRegistryValue("HKEY_CURRENT_USER\\Software\\a", "v"), "user");
    EXPECT_EQ(ReadRegistryValue("HKEY_LOCAL_MACHINE\\Software\\a", "v"), "machine");
    EXPECT_EQ(ReadRegistryValue("hkey_classes_root\\Software\\a", "v"), "classes");

    // HKEY_LOCAL_MACHINE uses the machine folder, while HKEY_CURRENT_USER and HKEY_CLASSES_ROOT
    // both sit under korvani/tidepane in the config folder. Only the folders are compared.
    EXPECT_EQ(fs::path(RegistryDatabasePath("HKEY_LOCAL_MACHINE\\x")).parent_path(), home.machineFolder());
    EXPECT_EQ(fs::path(RegistryDatabasePath("HKEY_CURRENT_USER\\x")).parent_path(),
              home.configFolder() / "korvani" / "tidepane");
    EXPECT_EQ(fs::path(RegistryDatabasePath("HKEY_CLASSES_ROOT\\x")).parent_path(),
              home.configFolder() / "korvani" / "tidepane");
}

TEST_F(RegistryFunctions, UserStoreFallsBackToDotConfigAndCreatesMissingFolders) {
    ::unsetenv("XDG_CONFIG_HOME");  // TestHome restores it
    // Without XDG_CONFIG_HOME the user store lies under .config in the home root. Removing .config
    // first shows the path is computed even while no folder exists.
    const fs::path expected = home.root() / ".config" / "korvani" / "tidepane";
    fs::remove_all(home.root() / ".config");
    EXPECT_EQ(fs::path(RegistryDatabasePath(kSettings)).parent_path(), expected);

    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "");
    EXPECT_FALSE(fs::exists(home.root() / ".config")) << "a read must create nothing";
    EXPECT_FALSE(DeleteRegistryKey(kSettings));
    EXPECT_FALSE(fs::exists(home.root() / ".config")) << "a failed delete must create nothing";

    // The first successful write creates the whole missing folder chain and the database file.
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "1"));
    EXPECT_TRUE(fs::is_regular_file(RegistryDatabasePath(kSettings)));
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "1");
}

TEST_F(RegistryFunctions, BadPathsAndMissingValuesReadEmptyAndWriteNothing) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Present", "yes"));
    // Rejected reads: the abbreviated HKCU, HKEY_USERS, a path without a backslash and an empty
    // path. A missing key or a missing value behaves the same, and each reads as empty.
    const struct {
        const char* keyPath;
        const char* name;
    } reads[] = {
        {"HKCU\\Software\\korvani\\tidepane\\Settings", "Present"},  // abbreviated root
        {"HKEY_USERS\\Software\\korvani\\tidepane\\Settings", "Present"},
        {"HKEY_CURRENT_USER", "Present"},  // no "\" at all
        {"", "Present"},
        {"HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Missing", "Present"},
        {kSettings, "Missing"},
    };
    for (const auto& r : reads) {
        EXPECT_EQ(ReadRegistryValue(r.keyPath, r.name), "") << r.keyPath << " " << r.name;
    }
    // For these paths, writing and creating both fail and no database path is returned, so nothing
    // can be created for them.
    for (const char* keyPath : {"HKCU\\Software", "HKEY_USERS\\Software", "HKEY_CURRENT_USER", ""}) {
        EXPECT_FALSE(WriteRegistryValue(keyPath, "v", "x")) << keyPath;
        EXPECT_FALSE(OpenRegistryKeyPath(keyPath, true)) << keyPath;
        EXPECT_EQ(RegistryDatabasePath(keyPath), "") << keyPath;
    }
    EXPECT_FALSE(OpenRegistryKeyPath("HKEY_CURRENT_USER\\Software\\Missing", false));
    EXPECT_FALSE(OpenRegistryKeyPath("HKEY_CURRENT_USER\\Software\\Missing", false))
        << "opening without create must not have created the key";
    // A key made with create set opens later without it, even through a path spelled in lower
    // case.
    EXPECT_TRUE(OpenRegistryKeyPath("HKEY_CURRENT_USER\\Software\\Created", true));
    EXPECT_TRUE(OpenRegistryKeyPath("HKEY_CURRENT_USER\\software\\created", false));
}

TEST_F(RegistryFunctions, ReadsTrimBlanksAndStopAtNul) {
    // Reads trim spaces, not tabs, from both ends and stop at the first NUL; an all-space text
    // reads empty. Every case overwrites the same value v.
    const struct {
        std::string written;
        std::string read;
    } cases[] = {
        {"  a b  ", "a b"},
        {"", ""},
        {"   ", ""},
        {"\tx ", "\tx"},  // only blanks are trimmed
        {std::string("ab\0cd", 5), "ab"},
        {"Zürich ", "Zürich"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteRegistryValue(kSettings, "v", c.written));
        EXPECT_EQ(ReadRegistryValue(kSettings, "v"), c.read) << c.written;
    }
}

TEST_F(RegistryFunctions, LongPointListKeepsOnlyWholePairsBeforeTheLimit) {
    // Pairs of varying width, so the cut can land anywhere inside a pair.
    std::string list;
    // Builds ';'-separated 'a,b' pairs until the list reaches at least 20000 characters. The
    // modulo values have one to four digits, so pair ends fall at irregular positions.
    for (int i = 0; list.size() < 20000; ++i) {
        if (!list.empty()) list += ';';
        list += std::to_string(i * 37 % 5000) + "," + std::to_string(i * 13 % 3700);
    }
    ASSERT_TRUE(WriteRegistryValue(kSettings, "PathPoints", list));
    const auto read = ReadRegistryValue(kSettings, "PathPoints");

    // The write drops whole trailing pairs. The kept text is a prefix ending right before a ';',
    // and the following pair would reach position 16299 or beyond.
    ASSERT_LT(read.size(), 16299u);
    ASSERT_EQ(list.compare(0, read.size(), read), 0) << "the kept part is a prefix";
    EXPECT_EQ(list[read.size()], ';') << "the cut falls on a separator";
    EXPECT_GE(list.find(';', read.size() + 1), 16299u) << "the next pair would end past the limit";
    // Compares the item at the same index in the cut list and the full list, so the final kept
    // pair must be whole.
    EXPECT_EQ(SemicolonItem(read, SemicolonCount(read)),
              SemicolonItem(list, SemicolonCount(read)));
    // The stored text already equals the read, so the cut happens when writing.
    EXPECT_EQ(StoredText(kSettings, "PathPoints"), read);
}

TEST_F(RegistryFunctions, LengthLimitsOfWritesAndReads) {
    const std::string noList(20000, 'x');
    const std::string a16299(16299, 'a');
    // Two limits apply. On write, a list of 16299 or more characters with a ';' before the limit
    // is cut back to whole pairs: 16298 characters stay, and 16299 become "1,2". On read, any text
    // is cut to its first 16299 characters, so text with no ';' before the limit is stored whole
    // and shortened only when read.
    const struct {
        const char* label;
        std::string written;
        std::string stored;
        std::string read;
    } cases[] = {
        {"text without ';' is stored whole, read through the buffer", noList, noList,
         noList.substr(0, 16299)},
        {"list of 16298 characters is kept", "1,2;" + std::string(16294, '3'),
         "1,2;" + std::string(16294, '3'), "1,2;" + std::string(16294, '3')},
        {"list of 16299 characters is cut", "1,2;" + std::string(16295, '3'), "1,2",
         "1,2"},
        {"';' only past the limit keeps the text", std::string(17000, 'b') + ";c",
         std::string(17000, 'b') + ";c", std::string(16299, 'b')},
        {"16299 characters read whole", a16299, a16299, a16299},
        {"16300 characters lose the last", a16299 + "z", a16299 + "z", a16299},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteRegistryValue(kSettings, "v", c.written)) << c.label;
        EXPECT_EQ(StoredText(kSettings, "v"), c.stored) << c.label;
        EXPECT_EQ(ReadRegistryValue(kSettings, "v"), c.read) << c.label;
    }
}

TEST_F(RegistryFunctions, LimitsCountCharactersNotBytes) {
    std::string umlauts;
    // 16299 two-byte characters fill the read limit exactly and come back whole, though their
    // bytes are twice the limit.
    for (int i = 0; i < 16299; ++i) umlauts += "ä";
    ASSERT_TRUE(WriteRegistryValue(kSettings, "v", umlauts));
    EXPECT_EQ(ReadRegistryValue(kSettings, "v"), umlauts);

    // One more character is one over the limit, and the read drops exactly the added ö.
    ASSERT_TRUE(WriteRegistryValue(kSettings, "v", umlauts + "ö"));
    EXPECT_EQ(ReadRegistryValue(kSettings, "v"), umlauts) << "a character is never split";
}

TEST_F(RegistryFunctions, DeleteKeyRemovesOnlyLeafKeys) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "2"));
    // Path1 makes Settings a parent, which DeleteRegistryKey refuses to remove.
    ASSERT_TRUE(WriteRegistryValue(std::string(kSettings) + "\\Path1", "Effect", "Snow"));

    EXPECT_FALSE(DeleteRegistryKey(kSettings)) << "a key with subkeys stays";
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "2");

    // The key is found without case and despite the trailing backslash, as in other lookups.
    EXPECT_TRUE(DeleteRegistryKey("hkey_current_user\\software\\korvani\\tidepane\\settings\\PATH1\\"));
    EXPECT_EQ(ReadRegistryValue(std::string(kSettings) + "\\Path1", "Effect"), "");
    EXPECT_FALSE(OpenRegistryKeyPath(std::string(kSettings) + "\\Path1", false));
    EXPECT_FALSE(DeleteRegistryKey(std::string(kSettings) + "\\Path1")) << "already gone";

    // With its only subkey gone, Settings is a leaf and can be deleted.
    EXPECT_TRUE(DeleteRegistryKey(kSettings));
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "") << "values go with their key";
    EXPECT_FALSE(DeleteRegistryKey("HKEY_CURRENT_USER\\")) << "the root is no key to delete";

    // A new key of the same name starts empty.
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Other", "1"));
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "");
}

TEST_F(RegistryFunctions, TreeListsParentsFirstInCaseInsensitiveOrder) {
    const std::string top = kProduct;
    // Keys are written out of order and in mixed case. A\c is created before a, so the key keeps
    // the spelling A. Software\other lies outside the listed subtree.
    ASSERT_TRUE(WriteRegistryValue(top + "\\b", "z", "1"));
    ASSERT_TRUE(WriteRegistryValue(top + "\\b", "Y", "2"));
    ASSERT_TRUE(WriteRegistryValue(top + "\\A\\c", "x", "3"));
    ASSERT_TRUE(WriteRegistryValue(top + "\\a", "", "default"));
    ASSERT_TRUE(WriteRegistryValue("HKEY_CURRENT_USER\\Software\\other", "x", "not listed"));

    const auto listing = ListRegistryTree("hkey_current_user\\software\\korvani\\tidepane\\");
    std::vector<std::string> paths;
    for (const auto& key : listing) paths.push_back(key.keyPath);
    // Parents come before their subkeys and siblings sort without case (A before b). kProduct is
    // listed although no value was written to it directly.
    EXPECT_EQ(paths, (std::vector<std::string>{top, top + "\\A", top + "\\A\\c", top + "\\b"}));
    ASSERT_EQ(listing.size(), 4u);
    ASSERT_EQ(listing[1].values.size(), 1u);
    EXPECT_EQ(listing[1].values[0].name, "");
    // Values inside a key also sort without case, so Y precedes z although z was written first.
    ASSERT_EQ(listing[3].values.size(), 2u);
    EXPECT_EQ(listing[3].values[0].name, "Y");
    EXPECT_EQ(listing[3].values[1].name, "z");

    EXPECT_TRUE(ListRegistryTree(top + "\\missing").empty());
    // Listing a root returns the root first, spelled without the trailing backslash.
    EXPECT_EQ(ListRegistryTree("HKEY_CURRENT_USER\\").front().keyPath, "HKEY_CURRENT_USER");
}

TEST_F(RegistryFunctions, TreeWriteIsAllOrNothing) {
    // The second key's root is refused, so the first key must not be written either. Not even the
    // user database file may appear.
    const std::vector<RegistryKeyListing> withBadRoot = {
        {kSettings, {{"Language", "2"}}},
        {"HKEY_USERS\\Software", {{"x", "1"}}},
    };
    EXPECT_FALSE(WriteRegistryTree(withBadRoot));
    EXPECT_FALSE(fs::exists(userStore())) << "nothing may be written";

    // One tree may span two roots and include a key with no values, which is still created.
    const std::vector<RegistryKeyListing> good = {
        {kSettings, {{"Language", "2"}, {"Skin", "1"}}},
        {std::string(kSettings) + "\\Empty", {}},
        {"HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane", {{"InstallDir", "/opt/tidepane"}}},
    };
    ASSERT_TRUE(WriteRegistryTree(good));
    EXPECT_EQ(ReadRegistryValue(kSettings, "Skin"), "1");
    EXPECT_TRUE(OpenRegistryKeyPath(std::string(kSettings) + "\\Empty", false));
    EXPECT_EQ(ReadRegistryValue("HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane", "InstallDir"),
              "/opt/tidepane");
}

TEST_F(RegistryFunctions, DamagedOrBlockedStoresReadEmptyAndRefuseWrites) {
    ASSERT_TRUE(WriteRegistryValue(kSettings, "Language", "2"));
    // Overwrites the user database with bytes in no known format.
    const std::string garbage(4096, 'G');
    { std::ofstream(userStore(), std::ios::binary | std::ios::trunc) << garbage; }

    // Every operation on the damaged store fails or reads empty, and none of them repairs or
    // replaces the file.
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "");
    EXPECT_FALSE(WriteRegistryValue(kSettings, "Language", "3"));
    EXPECT_FALSE(DeleteRegistryKey(kSettings));
    EXPECT_FALSE(OpenRegistryKeyPath(kSettings, false));
    EXPECT_FALSE(OpenRegistryKeyPath(kSettings, true));
    EXPECT_TRUE(ListRegistryTree(kSettings).empty());
    EXPECT_EQ(FileContent(userStore()), garbage) << "a damaged file is left as it was";

    // A folder where the database file should be.
    fs::remove(userStore());
    fs::create_directories(userStore());
    EXPECT_EQ(ReadRegistryValue(kSettings, "Language"), "");
    EXPECT_FALSE(WriteRegistryValue(kSettings, "Language", "3"));

    // A machine folder that cannot be created because a file is in the way.
    std::ofstream(home.root() / "plain-file") << "x";
    ::setenv("TIDEPANE_MACHINE_DIR", (home.root() / "plain-file" / "machine").c_str(), 1);
    // TIDEPANE_MACHINE_DIR now points below a regular file, so the machine folder cannot be
    // created. The machine write fails and the read comes back empty.
    EXPECT_FALSE(WriteRegistryValue("HKEY_LOCAL_MACHINE\\Software", "v", "x"));
    EXPECT_EQ(ReadRegistryValue("HKEY_LOCAL_MACHINE\\Software", "v"), "");
}

// Runs body in a child process and returns its exit status (or -1 when it did not exit).
template <typename Body>
pid_t Spawn(Body body) {
    // The child ends through _exit with body's result as its exit status, so it never returns into
    // the test framework. The parent gets the child's pid.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Waits for the child. A child ended by a signal such as SIGKILL yields -1 instead of an exit
    // code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RegistryFunctions, ConcurrentWritersLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kKeys = 60;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        // Each child exits with its count of failed writes, so a status of 0 means all 60 writes
        // succeeded.
        writers.push_back(Spawn([w] {
            int failures = 0;
            // Every writer creates the same keys, so key creation races as well.
            for (int k = 0; k < kKeys; ++k) {
                const auto key = std::string(kSettings) + "\\Path" + std::to_string(k);
                failures += !WriteRegistryValue(key, "Writer" + std::to_string(w), std::to_string(k));
            }
            return failures;
        }));
    }
    for (const pid_t pid : writers) EXPECT_EQ(ExitStatus(pid), 0) << "failed writes in a writer";

    // Every writer's value must be in every key. The listing holds Settings plus its 60 Path
    // subkeys, so no key was created twice.
    for (int k = 0; k < kKeys; ++k) {
        const auto key = std::string(kSettings) + "\\Path" + std::to_string(k);
        for (int w = 0; w < kWriters; ++w) {
            EXPECT_EQ(ReadRegistryValue(key, "Writer" + std::to_string(w)), std::to_string(k)) << key;
        }
    }
    EXPECT_EQ(ListRegistryTree(kSettings).size(), 1u + kKeys);
}

TEST_F(RegistryFunctions, KilledWriterLeavesOldOrNewValues) {
    constexpr int kValues = 400;
    // Builds one Settings key whose 400 values all carry the text of generation g, so a torn write
    // would show mixed texts.
    const auto generation = [](int g) {
        RegistryKeyListing key{kSettings, {}};
        for (int v = 0; v < kValues; ++v) {
            key.values.push_back({"Value" + std::to_string(v), "generation " + std::to_string(g)});
        }
        return std::vector<RegistryKeyListing>{key};
    };
    ASSERT_TRUE(WriteRegistryTree(generation(0)));

    int killedWithJournal = 0;
    for (int round = 0; round < 8; ++round) {
        // The child rewrites the tree with ever newer generations until the parent kills it, after
        // 30, 45, and so on up to 135 ms.
        const pid_t writer = Spawn([&] {
            for (int g = 1;; ++g) static_cast<void>(WriteRegistryTree(generation(g)));  // until killed
            return 0;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 15 * round));
        ::kill(writer, SIGKILL);
        EXPECT_EQ(ExitStatus(writer), -1);
        // A file named like the database plus "-journal" left behind marks a kill that interrupted
        // a write.
        killedWithJournal += fs::exists(userStore().string() + "-journal");

        // After each kill the store must list exactly one key, holding all 400 values from a
        // single generation, old or new.
        const auto listing = ListRegistryTree(kSettings);
        ASSERT_EQ(listing.size(), 1u) << "store unreadable after round " << round;
        ASSERT_EQ(listing[0].values.size(), static_cast<std::size_t>(kValues));
        for (const auto& value : listing[0].values) {
            ASSERT_EQ(value.text, listing[0].values[0].text) << "mixed generations in round " << round;
        }
        // A successful write afterwards shows the store still accepts writes after the interrupted
        // one.
        ASSERT_TRUE(WriteRegistryValue(kSettings, "Value0", listing[0].values[0].text));
    }
    EXPECT_GT(killedWithJournal, 0) << "no kill landed inside a write, so nothing was shown";
}

}  // namespace
}  // namespace tidepane
