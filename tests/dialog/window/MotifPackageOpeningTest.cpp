// The settings window and motif packages: opened as the file manager asks or from the Motif
// menu, the package lands in the motif folder and its motif shows, unsaved until OK; a damaged
// package changes nothing; the menu's export writes the motif as edited.

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/SpecialFolders.h"
#include "dialog/FakePrompts.h"
#include "dialog/window/SettingsForm.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "settings/motif/MotifPackage.h"
#include "settings/program/SettingsProg.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/texts/Texts.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// WritePackage builds a package from a fresh picture and profile. Each test opens it through the
// settings form and checks what lands in the motif folder, the form and the registry.
class MotifPackageOpeningTest : public ::testing::Test {
protected:
    // A package of a 40 x 30 picture whose profile runs at 42 frames per second.
    std::string WritePackage() {
        // The sources sit under the test home's root, apart from the motif folder that the import
        // fills.
        const fs::path source = home.root() / "source";
        fs::create_directories(source);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(QString::fromStdString((source / "harbour.png").string()));
        // The profile holds a three-point path and a frame rate of 42; later checks look for these
        // exact strings.
        std::ofstream(source / "harbour.mtp") << "[Path]\nPoints=100,100;900,100;900,800\n[Animation]\nFramerate=42\n";
        const std::string package = (home.root() / "harbour.tidepane").string();
        MotifPackageSource motif;
        motif.profile = (source / "harbour.mtp").string();
        motif.picture = (source / "harbour.png").string();
        // EXPECT rather than ASSERT, since gtest's fatal assertions need a void function; a failed
        // write still returns the path.
        EXPECT_TRUE(WriteMotifPackage(motif, package));
        return package;
    }

    // Reads the file as raw bytes for exact comparison; a missing file gives an empty string.
    static std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing::TestHome home;
    testing::FakePrompts prompts;
    Sound sound{nullptr};
    QtHttp http;
};

TEST_F(MotifPackageOpeningTest, ThePackagesMotifShowsUnsavedUntilOk) {
    const std::string package = WritePackage();
    SettingsForm form(sound, prompts, http);
    form.show();
    // Opening a package imports it and loads its motif into the form, but stores nothing yet.
    form.OpenMotifPackage(package);

    const std::string picture = (fs::path(MotifFolder()) / "harbour.png").string();
    EXPECT_TRUE(fs::is_regular_file(picture)) << "imported into the motif folder";
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(form.BackgroundImageBox().text().toStdString(), picture);
    EXPECT_EQ(form.MotivePage().Framerate(), 42);
    // The profile's points appear unchanged as the document's first point string.
    EXPECT_EQ(form.CurrentDocument().PointStrings[0], "100,100;900,100;900,800");
    EXPECT_TRUE(form.IsModified());
    // The registry entry reads empty until OK commits the form.
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "BackgroundImage"), "") << "nothing stored before OK";

    form.OKButton().click();
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "BackgroundImage"), picture);
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Framerate"), "42");
}

TEST_F(MotifPackageOpeningTest, ADamagedPackageIsReportedWithItsReasonAndChangesNothing) {
    const std::string package = WritePackage();
    const std::string cut = (home.root() / "cut.tidepane").string();
    fs::copy_file(package, cut);
    // Cutting the package to half its size makes it unreadable.
    fs::resize_file(cut, fs::file_size(package) / 2);
    SettingsForm form(sound, prompts, http);
    form.show();
    form.OpenMotifPackage(cut);

    ASSERT_EQ(prompts.messages.size(), 1u);
    // The message starts with text 1319 and then the package path, each on its own line. The
    // reason from the import follows.
    const QString heading = QString::fromStdString(GetText(1319)) + QLatin1Char('\n') + QString::fromStdString(cut) +
                            QLatin1Char('\n');
    EXPECT_TRUE(prompts.messages[0].text.startsWith(heading)) << prompts.messages[0].text.toStdString();
    EXPECT_GT(prompts.messages[0].text.size(), heading.size()) << "the reason follows";
    EXPECT_FALSE(form.IsModified());
    // The motif folder is either never created or left empty, so nothing from the cut package
    // remains.
    EXPECT_TRUE(!fs::exists(MotifFolder()) || fs::is_empty(MotifFolder()));
}

TEST_F(MotifPackageOpeningTest, TheMotifMenuImportsAPackageAndExportsTheMotifAsEdited) {
    SettingsForm form(sound, prompts, http);
    form.show();
    // The file prompt's answer is queued before the action that asks for it.
    prompts.fileAnswers.push_back(FileDialogAnswer{QString::fromStdString(WritePackage())});
    form.ImportPackageAction().trigger();
    const std::string picture = (fs::path(MotifFolder()) / "harbour.png").string();
    ASSERT_EQ(form.BackgroundImageBox().text().toStdString(), picture);

    // The frame rate is changed only in the form and is never committed.
    form.MotivePage().SetFramerate(30);  // not saved anywhere
    const std::string exported = (home.root() / "edited.tidepane").string();
    prompts.fileAnswers.push_back(FileDialogAnswer{QString::fromStdString(exported)});
    form.ExportPackageAction().trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.endsWith(QString::fromStdString(exported))) << "written, and where";

    const fs::path elsewhere = home.root() / "elsewhere";
    fs::create_directories(elsewhere);
    // Unpacking into a separate folder keeps this check apart from the motif folder's copies.
    const Result<ImportedMotif> unpacked = ImportMotifPackage(exported, elsewhere.string());
    ASSERT_TRUE(unpacked) << unpacked.reason();
    // The exported profile carries the edited rate of 30, while the picture comes through byte for
    // byte.
    EXPECT_NE(Bytes(unpacked.value().profile).find("Framerate=30"), std::string::npos) << "the edited rate";
    EXPECT_EQ(Bytes(unpacked.value().picture), Bytes(picture));
    // The profile stored by the import still lacks Framerate=30. Export writes the edit without
    // committing it.
    EXPECT_EQ(Bytes((fs::path(MotifFolder()) / "harbour.mtp").string()).find("Framerate=30"), std::string::npos)
        << "the stored profile stays as it was";
}

}  // namespace
}  // namespace tidepane
