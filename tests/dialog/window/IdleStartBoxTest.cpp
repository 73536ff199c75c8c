// The General page's "start on idle" box: OK writes or removes the autostart entry of
// "tidepane idle-start", and a new settings window shows what the entry says.

#include "dialog/window/SettingsForm.h"

#include "dialog/FakePrompts.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace tidepane {
namespace {

// Entry is the autostart file under the TestHome config folder. Open returns a settings form that
// is already shown.
class IdleStartBoxTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsForm> Open() {
        auto opened = std::make_unique<SettingsForm>(sound, prompts, http);
        opened->show();
        return opened;
    }
    std::filesystem::path Entry() const { return home.configFolder() / "autostart" / "tidepane-idle-start.desktop"; }
    // Reads the whole entry; a missing file yields an empty string.
    std::string EntryText() const {
        std::ifstream in(Entry());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Members are built in declaration order, so home exists before the prompts, sound and http
    // objects and outlives them.
    testing::TestHome home;
    testing::FakePrompts prompts;
    Sound sound{nullptr};
    QtHttp http;
};

TEST_F(IdleStartBoxTest, OkWritesTheEntryWithTheMinutesAndRemovesItWhenUnchecked) {
    {
        // Each form lives in its own block, so it is destroyed before the entry file is checked.
        const auto form = Open();
        IdleStartBox& box = form->GeneralPage().IdleStart();
        EXPECT_FALSE(box.StartBox().isChecked());
        // The minutes box stays disabled while the start box is unchecked.
        EXPECT_FALSE(box.MinutesBox().isEnabled());
        box.StartBox().click();
        box.MinutesBox().SetValue(12);
        EXPECT_TRUE(form->IsModified());
        form->CommitAndClose();
        EXPECT_FALSE(form->isVisible());
    }
    // The entry runs idle-start with the minutes after --after, 12 here.
    EXPECT_NE(EntryText().find(" idle-start --after 12\n"), std::string::npos) << EntryText();

    {
        const auto form = Open();
        IdleStartBox& box = form->GeneralPage().IdleStart();
        EXPECT_TRUE(box.StartBox().isChecked());
        EXPECT_EQ(box.MinutesBox().Value(), 12);
        // A form that has only loaded the stored state counts as unmodified.
        EXPECT_FALSE(form->IsModified());
        box.StartBox().click();
        EXPECT_TRUE(form->IsModified());
        form->CommitAndClose();
    }
    // Unchecking and committing deletes the entry file rather than leaving it in place.
    EXPECT_FALSE(std::filesystem::exists(Entry()));
}

}  // namespace
}  // namespace tidepane
