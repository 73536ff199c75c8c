// The path editor as tab 0 of the settings window: it shows the paths of the current-motif
// record, its edits reach the record OK writes, the handle-size menu reaches its handles and
// a new background picture starts it at zoom 1.

#include "dialog/window/SettingsForm.h"

#include <QImage>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dialog/path/PathEditorPage.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"
#include "dialog/FakePrompts.h"

namespace tidepane {
namespace {

std::string Stored(std::string_view name, const std::string& subkey = "") {
    return ReadRegistryValue(std::string(kSettingsKeyPath) + subkey, name);
}

class PathEditorFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PathPoints", "100,100;1000,120;900,900;150,800"));
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PathPoints2", "2000,2000;2500,2000;2300,2600"));
        ASSERT_TRUE(WriteRegistryValue(std::string(kSettingsKeyPath) + "\\Path2", "Effect", "Smoke"));
        form = std::make_unique<SettingsForm>(sound, prompts, http);
        form->show();
    }
    PathEditorModel& Model() { return form->PathEditor().Model(); }

    testing::TestHome home;
    testing::FakePrompts prompts;
    Sound sound{nullptr};
    QtHttp http;
    std::unique_ptr<SettingsForm> form;
};

TEST_F(PathEditorFormTest, EditsAtAnyZoomReachTheRecordOkWrites) {
    ASSERT_EQ(form->TabPage(SettingsForm::TabPathEditor), static_cast<QWidget*>(&form->PathEditor()));
    ASSERT_EQ(Model().Path(0).Count(), 4);
    EXPECT_EQ(Model().Path(1).Tag, "Smoke");
    EXPECT_EQ(Model().CurrentPath(), 0);

    form->BigPointAction().trigger();
    EXPECT_DOUBLE_EQ(Model().Path(1).Handles[2].Size, kLargePathPointSize);
    form->PathEditor().ZoomInButton().click();
    form->PathEditor().ZoomInButton().click();
    // The centre goes to (3000, 510) at zoom 2: (1500, 255) at zoom 1, stored as a big
    // handle's corner (1425, 180) with its offset 38, less 60.
    Model().PressHandle(0, 1);
    Model().DragPressedHandle({3000, 510});
    Model().ReleasePressedHandle();
    form->PathEditor().EffectButton(4).click();
    form->OKButton().click();

    EXPECT_EQ(Stored("PathPoints"), "100,100;1403,158;900,900;150,800");
    EXPECT_EQ(Stored("PathPoints2"), "2000,2000;2500,2000;2300,2600");
    EXPECT_EQ(Stored("Effect", "\\Path1"), "Delete");
    EXPECT_EQ(Stored("Effect", "\\Path2"), "Smoke");
    EXPECT_EQ(Stored("PathPointSize"), "1");

    // A window opened on that record shows the same paths with big handles.
    SettingsForm again(sound, prompts, http);
    EXPECT_DOUBLE_EQ(again.PathEditor().Model().Path(0).Handles[0].Size, kLargePathPointSize);
    EXPECT_EQ(again.CurrentDocument().PointStrings[0], "100,100;1403,158;900,900;150,800");
}

TEST_F(PathEditorFormTest, ANewPictureStartsAtZoomOneWithTheSamePaths) {
    const std::filesystem::path picture = home.root() / "lake.png";
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(picture.string()));
    for (int step = 0; step < 3; ++step) form->PathEditor().ZoomInButton().click();
    prompts.fileAnswers = {FileDialogAnswer{QString::fromStdString(picture.string()), 0}};
    form->ChooseBackgroundButton().click();
    EXPECT_DOUBLE_EQ(Model().Zoom(), 1.0);
    EXPECT_EQ(form->PathEditor().HorizontalScrollBar().maximum(), 0);
    EXPECT_FALSE(form->PathEditor().ZoomOutButton().isEnabled());
    EXPECT_EQ(form->CurrentDocument().PointStrings[0], "100,100;1000,120;900,900;150,800");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PathEditorFormTest, ShowingTheTabSelectsPathOneWhenNoneIsCurrent) {
    form->Tabs().setCurrentIndex(SettingsForm::TabFurther);
    Model().SetCurrentPath(-1);
    form->Tabs().setCurrentIndex(SettingsForm::TabPathEditor);
    EXPECT_EQ(Model().CurrentPath(), 0);
    EXPECT_EQ(form->Tabs().tabText(SettingsForm::TabPathEditor), QStringLiteral("Pfad"));
}

}  // namespace
}  // namespace tidepane
