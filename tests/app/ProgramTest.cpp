// The program's command line from the outside: words that end at once, help, and a missing
// display.

#include "settings/program/FirstRunSetup.h"
#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>

namespace tidepane {
namespace {

// TIDEPANE_BINARY_DIR must be a string literal, because it is joined to the suffix by
// adjacent-literal concatenation.
const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");

// exitCode stays -1 when the program did not end within the timeout, and becomes -2 when it
// crashed or was killed by a signal.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Finished RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kProgram, arguments);
    Finished result;
    // Twenty seconds at most; a hung program is killed and reaped so it does not outlive the test,
    // and the untouched result with exitCode -1 fails the exit-code checks.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // The channels are read only after the process has ended, so each holds everything the program
    // wrote.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

class ProgramTest : public ::testing::Test {
protected:
    // Each test gets its own fixture, so changes a test makes to `environment` do not reach the
    // next one.
    void SetUp() override {
        // A user who has had a first start already: no waiting window.
        std::filesystem::create_directories(MotifFolder());
        // The offscreen platform lets Qt start without any display server.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A session's runtime folder, so Qt has nothing to say about a missing one.
        const auto runtime = home.root() / "run";
        std::filesystem::create_directories(runtime);
        // Mode 0700, which Qt expects of a runtime folder; a looser mode would print a warning on
        // standard error and fail the empty-stderr checks below.
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    }

    testing::TestHome home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramTest, CommandsWithoutAWindowEndSilently) {
    // Each command line must end with code 0 and write nothing on either channel; the last one
    // mixes options that are taken and ignored with /m.
    for (const QStringList& arguments :
         {QStringList{"/x"}, QStringList{"-s"}, QStringList{"/m"}, QStringList{"/M", "auto"},
          QStringList{"/a"}, QStringList{"--version"},
          QStringList{"--fps", "--install", "--visual", "TrueColor", "/m"}}) {
        const Finished finished = RunProgram(arguments, environment);
        EXPECT_EQ(finished.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(finished.out.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_TRUE(finished.err.isEmpty()) << arguments.join(' ').toStdString() << ": "
                                            << finished.err.toStdString();
    }
}

TEST_F(ProgramTest, XScreenSaverOptionsWithoutAReadableValueEndWithAMessage) {
    for (const QStringList& arguments :
         {QStringList{"-window-id"}, QStringList{"--window-id", "junk"}, QStringList{"--frame-rate", "fast"}}) {
        const Finished finished = RunProgram(arguments, environment);
        EXPECT_EQ(finished.exitCode, 1) << arguments.join(' ').toStdString();
        // arguments.front() is the option itself, so for --window-id junk the message must begin
        // with "TidepaneSaver: --window-id".
        EXPECT_TRUE(finished.err.startsWith("TidepaneSaver: " + arguments.front().toUtf8()))
            << finished.err.toStdString();
    }
}

TEST_F(ProgramTest, HelpListsTheWords) {
    const Finished finished = RunProgram({"--help"}, environment);
    EXPECT_EQ(finished.exitCode, 0);
    // Each entry is matched as a plain substring of standard output, so the argument names such as
    // ID and N must appear exactly like this.
    for (const char* word : {"/s", "/m manual", "/c", "/a", "/p ID", "--window-id ID", "--root", "--slide-show",
                             "--no-slide-show", "--seconds-per-motif N", "--music", "--no-music", "--frame-rate N",
                             "--fps", "--visual X"}) {
        EXPECT_TRUE(finished.out.contains(word)) << word;
    }
}

TEST_F(ProgramTest, TheFirstStartStoresTheLocalesLanguage) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"de_DE.UTF-8", "1"}, {"it_IT.UTF-8", "3"}, {"en_GB.UTF-8", "2"}, {"fr_FR.UTF-8", "2"}};
    const std::string settings = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings";
    for (const auto& c : cases) {
        // Each case starts with an empty stored Language, so every run must write its own value.
        ASSERT_TRUE(WriteRegistryValue(settings, "Language", ""));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        // An inherited LANGUAGE is removed so that only LC_ALL decides the outcome.
        environment.remove(QStringLiteral("LANGUAGE"));
        EXPECT_EQ(RunProgram({"/x"}, environment).exitCode, 0);
        EXPECT_EQ(ReadRegistryValue(settings, "Language"), c.language) << c.locale;
    }
    // A stored language stays.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // A German locale alone would store 1, so finding 3 afterwards shows the stored value was not
    // overwritten.
    ASSERT_TRUE(WriteRegistryValue(settings, "Language", "3"));
    RunProgram({"/x"}, environment);
    EXPECT_EQ(ReadRegistryValue(settings, "Language"), "3");
}

TEST_F(ProgramTest, NoDisplayEndsWithAClearMessage) {
    // Without the offscreen platform and a Wayland socket name, Qt must go to the X display named
    // in DISPLAY; :4711 is a display number that no server is expected to answer.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    const Finished finished = RunProgram({"/s"}, environment);
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.err.contains("cannot open a display")) << finished.err.toStdString();
    // The message must name the display it tried, not only say that it failed.
    EXPECT_TRUE(finished.err.contains(":4711")) << finished.err.toStdString();
}

}  // namespace
}  // namespace tidepane
