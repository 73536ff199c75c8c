// The small windows of the settings window and its idle watch.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/SpecialFolders.h"
#include "dialog/side/AboutWindow.h"
#include "dialog/side/IdleWatch.h"
#include "dialog/window/SettingsForm.h"
#include "dialog/side/ShowcaseWindow.h"
#include "dialog/side/TipWindow.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "settings/texts/Texts.h"
#include "support/TestHome.h"
#include "dialog/FakePrompts.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

TEST(IdleWatchTest, RaisesIdleOnceAfterTwentyRestingReadingsWhileThePreviewRuns) {
    QPoint cursor(10, 10);
    bool previewRunning = true;
    // The watch reads the cursor and the preview state only through these two functions. Each Tick
    // here is one reading.
    IdleWatch watch([&] { return cursor; }, [&] { return previewRunning; });
    int idle = 0;
    QObject::connect(&watch, &IdleWatch::Idle, [&] { ++idle; });
    watch.Start();
    watch.Tick();  // the first reading only stores the position
    // Adds kRestingReadings - 1 resting readings, one short of the count that raises Idle.
    for (int reading = 1; reading < IdleWatch::kRestingReadings; ++reading) watch.Tick();
    EXPECT_EQ(idle, 0);
    cursor = QPoint(11, 10);
    watch.Tick();
    EXPECT_EQ(watch.RestingReadings(), 0) << "a movement starts the count again";
    // A full kRestingReadings resting readings after the reset raise Idle once, and the watch
    // stops itself.
    for (int reading = 0; reading < IdleWatch::kRestingReadings; ++reading) watch.Tick();
    EXPECT_EQ(idle, 1);
    EXPECT_FALSE(watch.IsRunning()) << "the watch stops while the showcase is open";
    watch.Start();
    // Restarted with the cursor still unmoved, thirty readings raise nothing more.
    for (int reading = 0; reading < 30; ++reading) watch.Tick();
    EXPECT_EQ(idle, 1) << "resting on, the showcase does not open again";

    IdleWatch hidden([&] { return cursor; }, [] { return false; });
    QObject::connect(&hidden, &IdleWatch::Idle, [&] { ++idle; });
    // This watch is never started and reports no running preview, so kRestingReadings + 1 readings
    // raise nothing.
    for (int reading = 0; reading <= IdleWatch::kRestingReadings; ++reading) hidden.Tick();
    EXPECT_EQ(idle, 1) << "no showcase while a live preview runs";
}

class SideWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(kLanguageEnglish); }
    testing::TestHome home;
    // FakePrompts records modal windows, messages and opened URLs in place of showing them.
    testing::FakePrompts prompts;
};

TEST_F(SideWindowsTest, TipOfTheDayGoesRoundTheEightTipsAndKeepsItsSwitch) {
    TipWindow tip;
    const std::int32_t first = tip.CurrentTip();
    // The first tip is one of the eight text numbers 900 to 907.
    EXPECT_GE(first, 900);
    EXPECT_LE(first, 907);
    // Each Next click shows the text of the new current tip; kTipCount clicks bring back the first
    // one.
    for (int step = 0; step < TipWindow::kTipCount; ++step) {
        EXPECT_EQ(tip.TipText().text(), QString::fromStdString(GetText(tip.CurrentTip())));
        tip.NextButton().click();
    }
    EXPECT_EQ(tip.CurrentTip(), first) << "after eight tips the first comes again";

    EXPECT_TRUE(TipWindow::ShowAtStart()) << "shown unless switched off";
    // Clicking the box writes "0" under TipOfTheDay, so the form below opens no tip window until
    // "1" is written back.
    tip.ShowAtStartBox().click();
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "TipOfTheDay"), "0");
    EXPECT_FALSE(TipWindow::ShowAtStart());

    Sound sound(nullptr);
    QtHttp http;
    SettingsForm form(sound, prompts, http);
    form.ShowTipOfTheDayAtStart();
    EXPECT_TRUE(prompts.modalWindows.empty());
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "1"));
    form.ShowTipOfTheDayAtStart();
    ASSERT_EQ(prompts.modalWindows.size(), 1u);
    EXPECT_EQ(prompts.modalWindows[0], std::type_index(typeid(TipWindow)));
}

TEST_F(SideWindowsTest, AboutStartsTheFirstSystemInformationProgramThereIs) {
    // only(name) builds a predicate that accepts just one program name, so each call shows which
    // candidate the search settles on and with what arguments.
    const auto only = [](const char* name) { return [name](const QString& program) { return program == name; }; };
    EXPECT_EQ(FindSystemInformationProgram(only("hardinfo"))->program, QStringLiteral("hardinfo"));
    const auto gnome = FindSystemInformationProgram(only("gnome-control-center"));
    ASSERT_TRUE(gnome);
    EXPECT_EQ(gnome->arguments, QStringList{QStringLiteral("info-overview")});
    // A predicate that accepts nothing gives an empty result.
    EXPECT_FALSE(FindSystemInformationProgram([](const QString&) { return false; }));

    // With nothing on the PATH the user reads text 53.
    QTemporaryDir emptyFolder;
    const QByteArray path = qgetenv("PATH");
    // PATH points at an empty folder while the button is clicked, and it is restored before the
    // first assertion so that a failing assertion cannot leave it changed.
    qputenv("PATH", emptyFolder.path().toLocal8Bit());
    AboutWindow about(prompts);
    about.SystemInformationButton().click();
    qputenv("PATH", path);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time."));
    const QString licences = about.Licences().toPlainText();
    EXPECT_TRUE(licences.contains(QStringLiteral("MIT License"))) << "the program's own licence";
    EXPECT_TRUE(licences.contains(QStringLiteral("lake-dusk.jpg"))) << "the pictures' licences";
}

TEST_F(SideWindowsTest, ShowcaseShowsEveryMotifOfTheFolderAsAFrameOfItsAnimation) {
    const fs::path themes = fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes";
    const fs::path folder = home.root() / "motifs";
    fs::create_directories(folder);
    // Copies pictures with their profiles into a folder of the test home.
    for (const char* file : {"coffee-cup.jpg", "coffee-cup.mtp", "jellyfish.jpg", "jellyfish.mtp"}) {
        fs::copy_file(themes / file, folder / file);
    }
    // This profile has no picture of the same name beside it.
    fs::copy_file(themes / "lake-dusk.mtp", folder / "no-picture.mtp");
    const std::string folderPath = folder.string() + "/";

    const auto motifs = MotifsIn(folderPath);
    ASSERT_EQ(motifs.size(), 2u) << "a profile without a picture is no motif";
    EXPECT_EQ(motifs[0].name, QStringLiteral("coffee-cup"));

    // Renders the jellyfish motif at frame 10 into a 120 x 90 image.
    const QImage thumbnail = RenderThumbnail(motifs[1], QSize(120, 90), 10);
    ASSERT_EQ(thumbnail.size(), QSize(120, 90));
    EXPECT_NE(thumbnail.pixel(10, 10), thumbnail.pixel(60, 45)) << "the picture is drawn, not a plain colour";

    ShowcaseWindow showcase(nullptr, folderPath);
    // RenderAll fills the gallery with one item per motif, named as MotifsIn names them.
    showcase.RenderAll();
    ASSERT_EQ(showcase.Gallery().count(), 2);
    EXPECT_EQ(showcase.Gallery().item(1)->text(), QStringLiteral("jellyfish"));
}

TEST_F(SideWindowsTest, TheSettingsWindowOpensTheShowcaseWhenTheMouseRests) {
    Sound sound(nullptr);
    QtHttp http;
    SettingsForm form(sound, prompts, http);
    form.show();
    // kRestingReadings + 1 readings on the form's own watch: the first stores the position and the
    // rest raise Idle.
    for (int reading = 0; reading <= IdleWatch::kRestingReadings; ++reading) form.Idle().Tick();
    ASSERT_EQ(prompts.modalWindows.size(), 1u);
    EXPECT_EQ(prompts.modalWindows[0], std::type_index(typeid(ShowcaseWindow)));
    EXPECT_TRUE(form.Idle().IsRunning()) << "the watch goes on when the showcase closes";

    // The menu action opens the showcase directly, without any rest of the mouse.
    form.ShowcaseAction().trigger();
    EXPECT_EQ(prompts.modalWindows.size(), 2u);
    form.ShowAbout();
    EXPECT_EQ(prompts.modalWindows.back(), std::type_index(typeid(AboutWindow)));
    form.OpenManual();
    ASSERT_EQ(prompts.openedUrls.size(), 1u);
    // The manual opens as a local file that must exist.
    EXPECT_TRUE(QFileInfo::exists(prompts.openedUrls[0].toLocalFile())) << prompts.openedUrls[0].toString().toStdString();
}

}  // namespace
}  // namespace tidepane
