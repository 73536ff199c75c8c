// The effect tabs and the text tab of the settings window: which setting a change reaches
// (the common one or an area's own), the group boxes and their question, the exclusive
// barrier boxes, the wave direction and smoothing, the text lines with their seconds labels
// and markers, and a sample motif that comes back from OK key for key.

#include "dialog/window/SettingsForm.h"

#include <QAccessible>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "dialog/pages/BarrierPage.h"
#include "dialog/pages/ParticlePages.h"
#include "dialog/path/PathEditorPage.h"
#include "dialog/pages/SnowPage.h"
#include "dialog/pages/TextPage.h"
#include "dialog/pages/WavePage.h"
#include "dialog/widgets/XPSlider.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "settings/motif/MotifLoading.h"
#include "settings/motif/ProfileFile.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/texts/Texts.h"
#include "support/TestHome.h"
#include "dialog/FakePrompts.h"
#include "support/BoundSlider.h"

namespace tidepane {
namespace {

using testing::SliderOf;

namespace fs = std::filesystem;

// Looks up a numbered text of the current language as a QString, so expected messages are built
// from the same table the form uses.
QString Text(std::int32_t number) { return QString::fromStdString(GetText(number)); }

// Reads a value under the settings key, with a subkey such as "\\Path1" appended for an area's own
// values; the tests treat an empty result as a value that was not written.
std::string Stored(std::string_view name, const std::string& subkey = "") {
    return ReadRegistryValue(std::string(kSettingsKeyPath) + subkey, name);
}

// Two square areas of the effect, far apart: the first 100 ... 1000 twips, the second
// 2000 ... 3000 twips; area 1 with the given own values.
std::string TwoAreas(const std::string& effect, const std::string& ownValues = "") {
    // The sections [Path1] and [Path2] are numbered from 1, while the form keys own settings by
    // zero-based area index, so [Path1] appears as Own().at("0").
    return "[Path]\nPoints=100,100;1000,100;1000,1000;100,1000\nPoints2=2000,2000;3000,2000;3000,3000;2000,3000\n"
           "[Path1]\nEffect=" + effect + "\n" + ownValues + "[Path2]\nEffect=" + effect + "\n";
}

// Every key of every section of a profile; names as written.
using Profile = std::map<std::string, std::map<std::string, std::string>>;
Profile ReadProfile(const fs::path& file) {
    Profile profile;
    std::ifstream in(file);
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        // Strips a trailing carriage return so that profiles with Windows line ends compare equal
        // to ones written with plain newlines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line starting with '[' opens a section named by the text up to ']'. Any other line
        // containing '=' is stored under the current section, split at the first '=' so that
        // values may contain more of them.
        if (line.size() > 1 && line.front() == '[') section = line.substr(1, line.find(']') - 1);
        else if (const auto equals = line.find('='); equals != std::string::npos)
            profile[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return profile;
}

class EffectPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Questions the form asks go to prompts, where the tests read them from questions and set
        // the reply through answerYes.
        form = std::make_unique<SettingsForm>(sound, prompts, http);
        // The form must be shown because Qt's isVisible is false for any widget whose window is
        // hidden, and several checks rely on it.
        form->show();
    }
    // Loads the profile text as the profile button does.
    void Load(const std::string& profile) {
        const fs::path file = home.root() / "motif.mtp";
        std::ofstream(file) << profile;
        // LoadINI reads the profile named in m_BackgroundMTP, so the name has to be set before the
        // call.
        form->SettingsProg.m_BackgroundMTP = file.string();
        form->LoadINI();
    }
    void Enter(int tab) { form->Tabs().setCurrentIndex(tab); }
    PathesSettings& Own() { return form->SettingsMotiveAll.m_PathesSettings; }
    // A left click on the tab's picture at zoom-1 twips.
    void ClickPicture(EffectAreaPage& page, PicturePoint point) {
        const WidgetPoint at = page.Picture().Transform().ToWidget(point, PathViewport{});
        QTest::mouseClick(&page.Picture(), Qt::LeftButton, {}, QPoint(int(at.X), int(at.Y)));
    }

    testing::TestHome home;
    testing::FakePrompts prompts;
    Sound sound{nullptr};
    QtHttp http;
    std::unique_ptr<SettingsForm> form;
};

TEST_F(EffectPagesTest, WithTheGroupOffAChangeMakesAnOwnSettingForTheSelectedAreaOnly) {
    Load(TwoAreas("Bubble") + "[Bubble]\nCount=50\n");
    BubblePage& page = form->Bubbles();
    Enter(SettingsForm::TabBubbles);
    // With no own setting in any area, the group box starts checked, meaning every area uses the
    // common values.
    EXPECT_TRUE(page.GroupBox().isChecked()) << "no area has its own setting";
    ASSERT_TRUE(page.AreaSelector().isVisible());
    EXPECT_EQ(page.AreaSelector().maximum(), 1);

    // Clicking the checked box turns the group off, and that direction asks nothing.
    page.GroupBox().click();
    EXPECT_TRUE(prompts.questions.empty()) << "only switching the group on asks";
    SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).SetValue(120);
    // Only the selected area, index 0, received an own setting.
    ASSERT_EQ(Own().size(), 1u);
    const auto* own = std::get_if<clsBubbleSetting>(&Own().at("0"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->BubbleCount, 120);
    EXPECT_EQ(own->BubbleLifetime, form->SettingsMotiveAll.m_StdSettingBubble.BubbleLifetime)
        << "the new setting starts from what the page showed";
    EXPECT_EQ(form->SettingsMotiveAll.m_StdSettingBubble.BubbleCount, 50);

    // Area 2, chosen on the picture, shows the common values; area 1 still its own.
    ClickPicture(page, {2500, 2500});
    EXPECT_EQ(page.AreaSelector().value(), 1);
    EXPECT_EQ(form->PathEditor().Model().CurrentPath(), 1);
    EXPECT_EQ(SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).Value(), 50);
    page.AreaSelector().setValue(0);
    EXPECT_EQ(SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).Value(), 120);
    EXPECT_EQ(Own().size(), 1u) << "showing an area stores nothing";
}

TEST_F(EffectPagesTest, SwitchingTheGroupOnAsksAndOnlyYesDropsTheOwnSettings) {
    Load(TwoAreas("Bubble", "Count=77\n") + "[Bubble]\nCount=50\n");
    BubblePage& page = form->Bubbles();
    Enter(SettingsForm::TabBubbles);
    // Area 1's own Count=77 unchecks the group, and the page shows that value instead of the
    // common 50.
    EXPECT_FALSE(page.GroupBox().isChecked()) << "an area has its own setting";
    EXPECT_EQ(SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).Value(), 77);

    // A "no" must leave the box unchecked and the own setting in place.
    prompts.answerYes = false;
    page.GroupBox().click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    // The question is made of four texts, the last one after a blank line.
    EXPECT_EQ(prompts.questions[0], Text(193) + "\n" + Text(194) + "\n" + Text(195) + "\n\n" + Text(196));
    EXPECT_FALSE(page.GroupBox().isChecked());
    EXPECT_EQ(Own().size(), 1u);
    EXPECT_EQ(SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).Value(), 77);

    prompts.answerYes = true;
    page.GroupBox().click();
    EXPECT_TRUE(page.GroupBox().isChecked());
    // A "yes" drops every own setting, and from then on the page edits the common one.
    EXPECT_TRUE(Own().empty());
    EXPECT_EQ(SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).Value(), 50)
        << "the page shows the common setting";
    SliderOf(page, kBubbleParameters, &clsBubbleSetting::BubbleCount).SetValue(60);
    form->OKButton().click();
    EXPECT_EQ(Stored("BubbleCount"), "60");
    // The area keeps its effect; only its own values are gone.
    EXPECT_EQ(Stored("Effect", "\\Path1"), "Bubble");
    EXPECT_EQ(Stored("Count", "\\Path1"), "") << "no own setting is written";
}

TEST_F(EffectPagesTest, EditingAnAreaOnTheTabOfItsNewEffectReplacesItsOldOwnSetting) {
    Load(TwoAreas("Bubble", "Count=77\n"));
    form->PathEditor().Model().SetCurrentPath(0);
    // After the area's effect changes, its stored bubble setting does not belong to the smoke tab,
    // so the group starts checked there.
    form->PathEditor().EffectButton(3).click();  // mystic smoke
    MysticPage& page = form->Mystic();
    Enter(SettingsForm::TabMystic);
    ASSERT_TRUE(page.GroupBox().isChecked());
    page.GroupBox().click();
    SliderOf(page, kSmokeParameters, &clsSmokeSetting::PuffCount).SetValue(33);
    // The first change on the smoke tab replaces the area's bubble entry with a smoke setting
    // built from the values shown.
    ASSERT_TRUE(std::holds_alternative<clsSmokeSetting>(Own().at("0")));
    EXPECT_EQ(std::get<clsSmokeSetting>(Own().at("0")).PuffCount, 33);
    page.PuffType().SetType(2);
    EXPECT_EQ(std::get<clsSmokeSetting>(Own().at("0")).PuffType, 2);

    form->OKButton().click();
    // The profile keys are generic: PuffCount is written as Count and the puff type as Type, both
    // under the area's section.
    EXPECT_EQ(Stored("Effect", "\\Path1"), "Smoke");
    EXPECT_EQ(Stored("Count", "\\Path1"), "33");
    EXPECT_EQ(Stored("Type", "\\Path1"), "2");
}

TEST_F(EffectPagesTest, BarrierBoxesOfOneGroupExcludeEachOther) {
    // The common delete setting starts out hiding both bubbles and snow.
    Load(TwoAreas("Delete") + "[Delete]\nDeleteBubble=0\nHideBubble=1\nDeleteSnow=0\nHideSnow=1\n");
    BarrierPage& page = form->Barrier();
    Enter(SettingsForm::TabBarrier);
    EXPECT_TRUE(page.HideBox(BarrierPage::Bubbles).isChecked());
    EXPECT_FALSE(page.LivePreviewButton().isVisible()) << "the barrier has no live preview";

    // Checking Delete for bubbles unchecks Hide for bubbles only, and the common setting follows
    // the boxes.
    page.DeleteBox(BarrierPage::Bubbles).click();
    EXPECT_TRUE(page.DeleteBox(BarrierPage::Bubbles).isChecked());
    EXPECT_FALSE(page.HideBox(BarrierPage::Bubbles).isChecked());
    EXPECT_TRUE(page.HideBox(BarrierPage::Snow).isChecked()) << "the other groups keep their boxes";
    EXPECT_FALSE(page.DeleteBox(BarrierPage::Snow).isChecked());
    const clsDeleteSetting& common = form->SettingsMotiveAll.m_StdSettingDelete;
    EXPECT_TRUE(common.DeleteBubble);
    EXPECT_FALSE(common.HideBubble);
    EXPECT_TRUE(common.HideSnow);
}

TEST_F(EffectPagesTest, TheWaveDirectionPlacesTheSmoothingHandleAndThePreviewFollowsThePage) {
    Load(TwoAreas("Ripple") + "[Wave]\nDirection=0\nAsc=10\nFreq=30\n");
    WavePage& page = form->Waves();
    Enter(SettingsForm::TabWaves);
    EXPECT_EQ(page.SmoothingBar().value(), 10);
    // HandleLeftFor takes both the smoothing value and the wave direction, so the handle is
    // recomputed when only the direction changes.
    EXPECT_DOUBLE_EQ(page.SmoothingBar().HandleLeft(), WaveSmoothing::HandleLeftFor(10, 0));

    page.DirectionBar().setValue(1);
    EXPECT_DOUBLE_EQ(page.SmoothingBar().HandleLeft(), WaveSmoothing::HandleLeftFor(10, 1))
        << "the smoothing counts from the side the waves start from";
    EXPECT_EQ(form->SettingsMotiveAll.m_StdSettingRipple.WaveDirection, 1);
    // The preview draws from its own copy of the wave, which the page updates on each change along
    // with the common setting.
    EXPECT_EQ(page.Preview().Wave().WaveDirection, 1);
    SliderOf(page, kRippleParameters, &clsRippleSetting::WaveCount).SetValue(12);
    EXPECT_EQ(page.Preview().Wave().WaveCount, 12);
    EXPECT_EQ(form->SettingsMotiveAll.m_StdSettingRipple.WaveCount, 12);

    // The window's wave preview timer moves the profile.
    for (int wait = 0; wait < 100 && page.Preview().Phase() == 0; ++wait) QTest::qWait(20);
    EXPECT_NE(page.Preview().Phase(), 0);
}

TEST_F(EffectPagesTest, WavesMarkAllAreasOnlyWhileGroupedAndSnowAlwaysAndWithoutSelector) {
    Load(TwoAreas("Ripple"));
    Enter(SettingsForm::TabWaves);
    // While the group is on, the picture marks every area; with the group off it no longer marks
    // all of them, though both areas stay on the picture.
    EXPECT_TRUE(form->Waves().Picture().AllMarked());
    form->Waves().GroupBox().click();
    EXPECT_FALSE(form->Waves().Picture().AllMarked());
    EXPECT_EQ(form->Waves().Picture().AreaCount(), 2);

    Enter(SettingsForm::TabSnow);
    EXPECT_TRUE(form->Snow().Picture().AllMarked());
    EXPECT_FALSE(form->Snow().AreaSelector().isVisible());
    EXPECT_FALSE(form->Snow().GroupBox().isVisible());
    // Snow has no areas of its own: its picture marks everything, and the two ripple areas are not
    // counted.
    EXPECT_EQ(form->Snow().Picture().AreaCount(), 0);

    Enter(SettingsForm::TabBubbles);
    EXPECT_FALSE(form->Bubbles().AreaSelector().isVisible()) << "no bubble area";
    // Neither area has the bubble effect, so nothing is selected in the path editor.
    EXPECT_EQ(form->PathEditor().Model().CurrentPath(), -1);
}

TEST(SecondsLabelTest, ShowsPercentOfTheSlideShowInSecondsToOneDecimal) {
    const QString point = QLocale::system().decimalPoint();
    // The first argument is a percentage of the slide show length: 25 % of 120 s is 30 s, and 6 %
    // is 7.2 s, written with the system decimal point. A result of 0 prints without decimals.
    EXPECT_EQ(SecondsLabel(25, 120), "30 " + Text(122));
    EXPECT_EQ(SecondsLabel(6, 120), "7" + point + "2 " + Text(122));
    EXPECT_EQ(SecondsLabel(0, 120), "0 " + Text(122));
    // 1 % of 25 s is 0.25 s, which rounds half to even to 0.2.
    EXPECT_EQ(SecondsLabel(1, 25), "0" + point + "2 " + Text(122)) << "0.25 goes to the even neighbour";
}

TEST_F(EffectPagesTest, DelayAndDurationLabelsFollowTheSlideShowSecondsWithoutStoring) {
    // The slide show length comes from the change page's restart seconds box, entered as text.
    form->ChangePage().RestartSecBox().setText(QStringLiteral("120"));
    Enter(SettingsForm::TabText);
    TextPage& page = form->Texts();
    ASSERT_EQ(page.ChosenLine(), 0);
    SliderOf(page, kTextTimingFields, &clsTextSetting::StartDelay).SetValue(25);
    SliderOf(page, kTextTimingFields, &clsTextSetting::Duration).SetValue(6);
    EXPECT_EQ(page.DelayLabel().text(), SecondsLabel(25, 120));
    EXPECT_EQ(page.DurationLabel().text(), SecondsLabel(6, 120));
    const clsTextSetting stored = form->SettingsMotiveText.m_TextSettings.at("0");
    EXPECT_EQ(stored.StartDelay, 25);
    EXPECT_EQ(stored.Duration, 6);

    // A new length only relabels the sliders; the stored timing values stay percentages.
    form->ChangePage().RestartSecBox().setText(QStringLiteral("60"));
    EXPECT_EQ(page.DelayLabel().text(), SecondsLabel(25, 60));
    EXPECT_EQ(page.DurationLabel().text(), SecondsLabel(6, 60));
    EXPECT_EQ(form->SettingsMotiveText.m_TextSettings.at("0"), stored);
}

TEST(TextPositionTest, AMarkerStaysOnThePictureAndTwentyFivePixelsAboveItsBottom) {
    using namespace TextPosition;
    struct Case {
        QPointF mouse;
        QPointF marker;
    };
    // Each marker sits 2.5 units up and to the left of the mouse, half its 5-unit size, so the
    // pointer holds its centre: 50, 40 gives 47.5, 37.5. Points off the picture are clamped: -30
    // becomes -2.5, x goes at most to 114.5 and y at most to 73.5.
    for (const Case& c : {Case{{50, 40}, {47.5, 37.5}}, Case{{-30, -30}, {-2.5, -2.5}},
                          Case{{500, 500}, {114.5, 73.5}}, Case{{60, 101}, {57.5, 73.5}}}) {
        EXPECT_EQ(DraggedMarker(c.mouse), c.marker) << c.mouse.x() << ", " << c.mouse.y();
    }
}

TEST_F(EffectPagesTest, DraggingAMarkerStoresTheChosenLinesPoint) {
    Enter(SettingsForm::TabText);
    TextPage& page = form->Texts();
    page.ChooseLine(1);
    TextPositionPicture& picture = page.Positions();
    // The centre of the 5 by 5 marker square is the point a press must hit to grab the end marker.
    const QPointF grip = QRectF(picture.MarkerPosition(TextPositionPicture::End), QSizeF(5, 5)).center();
    // The picture keeps its aspect ratio inside the widget. scale is the smaller of the two fit
    // factors, and origin centres the scaled picture, so a picture point p lies at origin + p *
    // scale.
    const double scale = std::min(picture.width() / TextPosition::kPictureWidth, picture.height() / TextPosition::kPictureHeight);
    const QPointF origin((picture.width() - TextPosition::kPictureWidth * scale) / 2,
                         (picture.height() - TextPosition::kPictureHeight * scale) / 2);
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, picture.mapToGlobal(at), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(&picture, &event);
    };
    send(QEvent::MouseButtonPress, origin + grip * scale, Qt::LeftButton);
    // The drag ends below the picture, so y is clamped to 73.5. Meanwhile x 40.6 minus the 2.5
    // grip offset gives 38.1, which is stored as 38.
    send(QEvent::MouseMove, QPointF(origin.x() + 40.6 * scale, picture.height() - 1.0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(origin.x() + 40.6 * scale, picture.height() - 1.0), Qt::NoButton);

    EXPECT_DOUBLE_EQ(picture.MarkerPosition(TextPositionPicture::End).y(), 73.5);
    const clsTextSetting& line2 = form->SettingsMotiveText.m_TextSettings.at("1");
    EXPECT_EQ(line2.EndY, 74) << "73.5 rounds to the even neighbour";
    EXPECT_EQ(line2.endX, 38);
    EXPECT_EQ(form->SettingsMotiveText.m_TextSettings.at("0").EndY, clsTextSetting{}.EndY) << "line 1 keeps its point";

    // The arrow keys move the start marker, with Shift the end marker, within the same bounds.
    for (int step = 0; step < 30; ++step) QTest::keyClick(&picture, Qt::Key_Down);
    QTest::keyClick(&picture, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(picture.MarkerPosition(TextPositionPicture::Start).y(), 73.5);
    EXPECT_EQ(line2.StartY, 74);
    EXPECT_EQ(line2.endX, 37);
}

TEST_F(EffectPagesTest, ChoosingALineShowsItsSettingAndGrowsItsBox) {
    Load("[Text1]\nText=One\nDuration=40\nAA=1\n[Text2]\nText=Two\nDuration=12\nAA=0\nStartX=3\n");
    Enter(SettingsForm::TabText);
    TextPage& page = form->Texts();
    EXPECT_EQ(page.LineBox(0).text(), "One");
    EXPECT_EQ(SliderOf(page, kTextTimingFields, &clsTextSetting::Duration).Value(), 40);
    EXPECT_GT(page.BoxHeight(0), page.BoxHeight(1));

    page.LineBox(1).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(page.ChosenLine(), 1) << "the focus entering a box chooses its line";
    EXPECT_FALSE(page.LineOption(0).isChecked());
    EXPECT_EQ(SliderOf(page, kTextTimingFields, &clsTextSetting::Duration).Value(), 12);
    EXPECT_FALSE(page.SmoothingBox().isChecked());
    // A marker placed from stored values sits at StartX itself, here 3, without the drag offset.
    EXPECT_DOUBLE_EQ(page.Positions().MarkerPosition(TextPositionPicture::Start).x(), 3);
    EXPECT_EQ(form->SettingsMotiveText.m_TextSettings.at("1").Duration, 12) << "showing a line stores nothing";
    // The boxes resize step by step, so the test waits up to 200 times 10 ms for that to finish.
    for (int wait = 0; wait < 200 && page.IsSizing(); ++wait) QTest::qWait(10);
    EXPECT_FALSE(page.IsSizing());
    // Dividing twips by 15 gives pixels (1440 twips and 96 pixels per inch), so this checks that
    // the chosen box grew past kGrowUntilTwips.
    EXPECT_GT(page.BoxHeight(1), TextPage::kGrowUntilTwips / 15.0);
    EXPECT_LE(page.BoxHeight(0), TextPage::kOtherHeightTwips / 15.0) << "the other box shrinks to one line";
    // The shrinking box stops within one step below the one-line height.
    EXPECT_GT(page.BoxHeight(0), TextPage::kOtherHeightTwips / 15.0 - TextPage::kStepPixels);

    page.LineBox(1).setText(QStringLiteral("Zwei"));
    // Typing in a line box writes the text straight into that line's settings.
    EXPECT_EQ(form->SettingsMotiveText.m_Textline2.Text, "Zwei");
}

TEST_F(EffectPagesTest, TheFontButtonCopiesTheChosenFontIntoTheLine) {
    Enter(SettingsForm::TabText);
    TextPage& page = form->Texts();
    page.ChooseLine(1);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(30.5);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    // The font dialog's answer is preset, so clicking the button takes this font and colour
    // without showing a dialog.
    prompts.fontAnswer = FontChoice{font, QColor(10, 20, 30)};
    page.FontButton().click();

    const clsTextline& line = form->SettingsMotiveText.m_Textline2;
    EXPECT_EQ(line.FontFace, "Liberation Serif");
    EXPECT_EQ(line.FontSize, 30) << "a whole number, 30.5 to the even neighbour";
    EXPECT_TRUE(line.FontBold && line.FontItalic && line.FontUnderline && line.FontStrikeOut);
    // The colour is packed with red in the lowest byte, green in the next byte and blue in the
    // third.
    EXPECT_EQ(line.FontColor, 30 << 16 | 20 << 8 | 10);
    EXPECT_EQ(form->SettingsMotiveText.m_Textline1, clsTextline{}) << "line 1 keeps its font";
    EXPECT_DOUBLE_EQ(form->CurrentDocument().TextBoxes[1].FontSize, 30.5) << "the profile keeps the point size";
}

// A sample motif, one value changed on every tab: after OK the current motif exports as the
// same profile with just those values changed.
TEST_F(EffectPagesTest, ASampleMotifComesBackFromOkWithOnlyTheChangedKeys) {
    // The sample is read from the source tree, so the test depends on that resource file being
    // present.
    const fs::path sample = fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes" / "lake-dusk.mtp";
    std::ifstream in(sample);
    Load(std::string(std::istreambuf_iterator<char>(in), {}));

    Enter(SettingsForm::TabWaves);
    // Area 2 has its own wave setting, so the group starts off, and area 2 must be selected before
    // its value can be edited.
    ASSERT_FALSE(form->Waves().GroupBox().isChecked()) << "area 2 has its own setting";
    form->Waves().AreaSelector().setValue(1);
    EXPECT_EQ(SliderOf(form->Waves(), kRippleParameters, &clsRippleSetting::WaveCount).Value(), 4);
    SliderOf(form->Waves(), kRippleParameters, &clsRippleSetting::WaveCount).SetValue(5);
    Enter(SettingsForm::TabSnow);
    SliderOf(form->Snow(), kSnowParameters, &SnowSetting::Count).SetValue(1500);
    Enter(SettingsForm::TabBubbles);
    SliderOf(form->Bubbles(), kBubbleParameters, &clsBubbleSetting::BubbleCount).SetValue(60);
    Enter(SettingsForm::TabMystic);
    SliderOf(form->Mystic(), kSmokeParameters, &clsSmokeSetting::PuffCount).SetValue(12);
    Enter(SettingsForm::TabBarrier);
    // Clicking Hide for snow also changes DeleteSnow through the exclusive boxes, so both keys
    // count as changed.
    form->Barrier().HideBox(BarrierPage::Snow).click();
    Enter(SettingsForm::TabText);
    SliderOf(form->Texts(), kTextTimingFields, &clsTextSetting::Duration).SetValue(41);
    form->OKButton().click();

    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    // LoadMotif fills fresh objects, which are turned into a profile document, so the comparison
    // sees what OK stored rather than the form's state.
    LoadMotif("", motive, texts);
    const fs::path exported = home.root() / "exported.mtp";
    ASSERT_TRUE(SaveProfileFile(MotifDocumentOf(motive, texts), exported.string()));

    const Profile before = ReadProfile(sample);
    const Profile after = ReadProfile(exported);
    std::set<std::string> changed;
    // Walks both profiles, so that keys missing from either side, as well as changed values, are
    // recorded as section.key.
    for (const auto* profile : {&before, &after}) {
        for (const auto& [section, keys] : *profile) {
            for (const auto& [key, value] : keys) {
                const auto other = (profile == &before ? after : before);
                const auto found = other.find(section);
                if (found == other.end() || !found->second.contains(key) || found->second.at(key) != value)
                    changed.insert(section + "." + key);
            }
        }
    }
    // The profile key names differ from the fields: WaveCount, BubbleCount and PuffCount all
    // appear as Count in their sections.
    EXPECT_EQ(changed, (std::set<std::string>{"Path2.Count", "Snow.Count", "Bubble.Count", "Smoke.Count",
                                              "Delete.HideSnow", "Delete.DeleteSnow", "Text1.Duration"}));
    EXPECT_EQ(after.at("Path2").at("Count"), "5");
    EXPECT_EQ(after.at("Snow").at("Count"), "1500");
    EXPECT_EQ(after.at("Delete").at("HideSnow"), "1");
    EXPECT_EQ(after.at("Text1").at("Duration"), "41");
}

// Every control shown on the effect and text tabs that takes the keyboard has a name and a
// description in each language.
TEST_F(EffectPagesTest, EveryControlOfThePagesIsNamedInEveryLanguage) {
    for (const std::int32_t language : {kLanguageGerman, kLanguageEnglish, kLanguageItalian}) {
        // Texts are set per language, so each language is chosen before its controls are checked.
        form->ChooseLanguage(language);
        for (int tab = SettingsForm::TabWaves; tab <= SettingsForm::TabText; ++tab) {
            QWidget* page = form->TabPage(tab);
            for (QWidget* control : page->findChildren<QWidget*>()) {
                // Controls that take no focus are skipped. isVisibleTo checks visibility relative
                // to the page, so pages that are not the current tab are still checked.
                if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(page)) continue;
                const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(accessible, nullptr);
                EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                    << "tab " << tab << ": " << control->metaObject()->className() << " in language " << language;
                EXPECT_FALSE(control->accessibleDescription().isEmpty())
                    << "tab " << tab << ": " << control->metaObject()->className() << " in language " << language;
            }
        }
    }
}

}  // namespace
}  // namespace tidepane
