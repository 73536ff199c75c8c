// What the property pages and the text page ask through the dialogs: colours, fonts, files.

#include <gtest/gtest.h>

#include "dialog/widgets/ColorChooser.h"
#include "dialog/widgets/FontChooser.h"
#include "dialog/window/SettingsMusic.h"
#include "dialog/widgets/StoredColor.h"
#include "music/Sound.h"
#include "settings/texts/Texts.h"
#include "dialog/FakePrompts.h"

namespace tidepane {
namespace {

// Clicking the colour button opens the colour prompt once per click. A prompt left without a
// colorAnswer is a cancel: it keeps the stored colour and raises no ColorChosen.
TEST(PageDialogs, ColourButtonOffersGreyCustomColoursAndKeepsTheColourOnCancel) {
    testing::FakePrompts prompts;
    ColorChooser chooser(prompts);
    chooser.SetColor(StoredColorOf(QColor(1, 2, 3)));
    int chosen = 0;
    // Counts ColorChosen emissions, so the test can tell a cancelled click (0) from a taken colour
    // (1).
    QObject::connect(&chooser, &ColorChooser::ColorChosen, [&] { ++chosen; });

    chooser.Button().click();
    ASSERT_EQ(prompts.colorRequests.size(), 1u);
    EXPECT_EQ(prompts.colorRequests[0], QColor(1, 2, 3)) << "the dialog opens on the current colour";
    // Sixteen custom colours are handed to the dialog. Only the first, second and last are
    // checked: black, 210 grey and 70 grey.
    ASSERT_EQ(prompts.customColors.size(), 16u);
    EXPECT_EQ(prompts.customColors[0], QColor(0, 0, 0));
    EXPECT_EQ(prompts.customColors[1], QColor(210, 210, 210));
    EXPECT_EQ(prompts.customColors[15], QColor(70, 70, 70));
    EXPECT_EQ(chooser.Color(), StoredColorOf(QColor(1, 2, 3))) << "cancel keeps the colour";
    EXPECT_EQ(chosen, 0);

    prompts.colorAnswer = QColor(200, 100, 0);
    chooser.Button().click();
    // The stored value keeps red in the low byte. QColor(200, 100, 0) gives blue 0x00, green 0x64
    // (100) and red 0xC8 (200), hence 0x000064C8.
    EXPECT_EQ(chooser.Color(), 0x000064C8);
    // The swatch shows the new colour through its Window palette role.
    EXPECT_EQ(chooser.Swatch().palette().color(QPalette::Window), QColor(200, 100, 0));
    EXPECT_EQ(chosen, 1);
}

// ChooseFont returns false on cancel and true when a choice is taken. On success it copies face,
// size, style flags and colour from the choice into the TextBox.
TEST(PageDialogs, FontChooserTakesFaceStyleSizeAndColour) {
    testing::FakePrompts prompts;
    TextBox box;
    box.FontFace = "Liberation Serif";
    box.FontSize = 8.25;
    box.FontItalic = true;
    // The colour uses the same low-byte-red layout as the colour button. 0x0000FF reaches the
    // dialog as QColor(255, 0, 0), and QColor(0, 128, 0) comes back as 0x008000.
    box.FontColor = 0x0000FF;
    // A copy taken before the cancelled call, to compare against.
    const TextBox before = box;
    EXPECT_FALSE(ChooseFont(prompts, nullptr, box));
    ASSERT_EQ(prompts.fontRequests.size(), 1u);
    EXPECT_EQ(prompts.fontRequests[0].font.family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(prompts.fontRequests[0].font.pointSizeF(), 8.25);
    EXPECT_TRUE(prompts.fontRequests[0].font.italic());
    EXPECT_EQ(prompts.fontRequests[0].color, QColor(255, 0, 0));
    EXPECT_EQ(box.FontFace, before.FontFace) << "cancel changes nothing";

    QFont chosen(QStringLiteral("Liberation Sans"));
    chosen.setPointSizeF(13.5);
    chosen.setWeight(QFont::Bold);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    prompts.fontAnswer = FontChoice{chosen, QColor(0, 128, 0)};
    ASSERT_TRUE(ChooseFont(prompts, nullptr, box));
    EXPECT_EQ(box.FontFace, "Liberation Sans");
    EXPECT_DOUBLE_EQ(box.FontSize, 13.5);
    EXPECT_TRUE(box.FontBold);
    // The chosen font is not italic, so the italic flag set earlier is cleared: flags are
    // overwritten, not merged.
    EXPECT_FALSE(box.FontItalic);
    EXPECT_TRUE(box.FontUnderline);
    EXPECT_TRUE(box.FontStrikeOut);
    EXPECT_EQ(box.FontColor, 0x008000);
}

TEST(PageDialogs, MusicPageFindsFilesWithTheMusicFiltersAndPlaysOnlyWithAFile) {
    // English is selected first because the dialog title and filter labels below are compared as
    // English text.
    SetLanguage(kLanguageEnglish);
    testing::FakePrompts prompts;
    Sound sound(nullptr);
    SettingsMusic page(sound, prompts);
    EXPECT_FALSE(page.PlayButton().isEnabled());
    // A new page starts with looping on and Play disabled, since no file is chosen yet.
    EXPECT_TRUE(page.LoopSound()) << "a new page repeats";

    // The fake answers the next file prompt with this path, and the page takes it as the
    // background sound.
    prompts.fileAnswers = {FileDialogAnswer{QStringLiteral("/music/sea.wav"), 4}};
    page.FindButton().click();
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].title, QStringLiteral("Choose background music"));
    // Six filters are offered; the first lists all four music patterns, both in its label and as
    // its pattern string.
    ASSERT_EQ(prompts.fileRequests[0].filters.size(), 6u);
    EXPECT_EQ(prompts.fileRequests[0].filters[0].label, QStringLiteral("All soundfiles (*.mp3;*.wma;*.mid;*.wav)"));
    EXPECT_EQ(prompts.fileRequests[0].filters[0].patterns, QStringLiteral("*.mp3;*.wma;*.mid;*.wav"));
    EXPECT_EQ(page.BackgroundSound(), "/music/sea.wav");
    EXPECT_TRUE(page.PlayButton().isEnabled());
    // Choosing a file also fills the info box, starting with the duration line.
    EXPECT_TRUE(page.InfoBox().toPlainText().startsWith(QStringLiteral("Duration:")));

    page.PlayButton().click();
    // Play switches the caption to Stop; StopPreview switches it back without waiting for a poll.
    EXPECT_EQ(page.PlayButton().text(), QStringLiteral("Stop")) << "the preview runs until its first poll";
    page.StopPreview();
    EXPECT_EQ(page.PlayButton().text(), QStringLiteral("Play"));
}

}  // namespace
}  // namespace tidepane
