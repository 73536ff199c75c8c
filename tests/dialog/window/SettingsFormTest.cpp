/*
 * Drives a settings window through its buttons, menus, boxes and scripted prompt answers, then
 * checks what it shows and what it writes to the settings store and to profile files. A fixture
 * builds each window on a fresh test home, with fake prompts, a sound made from nullptr and a Qt
 * HTTP client. Helpers read single stored values, export the whole product tree as one text for
 * before-and-after comparison, write files, and send focus-out events so that boxes apply their
 * corrections. The tests cover storing on OK, asking before dropping changes, number and screen
 * limits, language and skin switching, accessibility, tab order, and loading and saving pictures
 * and profiles, including names that are not UTF-8. A last group checks the file dialog helpers
 * without a window.
 */
#include "dialog/window/SettingsForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QFile>
#include <QFocusEvent>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "dialog/widgets/FileDialog.h"
#include "dialog/widgets/StoredColor.h"
#include "dialog/pages/TextPage.h"
#include "dialog/path/PathEditorPage.h"
#include "dialog/widgets/XPSlider.h"
#include "music/Sound.h"
#include "platform/ScreenPlace.h"
#include "platform/QtHttp.h"
#include "settings/store/RegFile.h"
#include "settings/texts/EmbeddedResources.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/texts/SkinPalettes.h"
#include "settings/texts/Texts.h"
#include "support/ManyScanJpeg.h"
#include "support/TestHome.h"
#include "dialog/FakePrompts.h"
#include "support/BoundSlider.h"

namespace tidepane {
namespace {

using testing::SliderOf;

// Wraps GetText so that tests can compare a numbered text directly with the QStrings the window
// exposes.
QString Text(std::int32_t number) { return QString::fromStdString(GetText(number)); }

// Every text of a table file, line breaks unescaped as the window shows them.
std::set<QString> TableTexts(std::string_view table) {
    // A set, so a text that appears on many lines counts once and each lookup by the tests is
    // quick.
    std::set<QString> texts;
    // The table is split on line feeds only; each useful line is a key, a tab, then the text.
    for (const QString& line : QString::fromUtf8(table.data(), static_cast<qsizetype>(table.size())).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // Comment lines and lines without a tab hold no text and are skipped; only the first tab
        // separates, so a tab inside the text is kept.
        if (line.startsWith(u'#') || tab < 0) continue;
        // The table stores line breaks as a backslash and an n, so "7\tOne\\nTwo" becomes "One", a
        // real line break, then "Two", which matches how a label shows it.
        texts.insert(line.mid(tab + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    }
    return texts;
}

// What the window shows: title, menus, captions, tabs, list bar items and tooltips.
std::vector<QString> DisplayedTexts(QMainWindow& window) {
    // Starts with the title, then adds every action text and every widget tooltip, empty ones
    // included; callers skip blank entries.
    std::vector<QString> texts{window.windowTitle()};
    for (const QAction* action : window.findChildren<QAction*>()) texts.push_back(action->text());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts.push_back(widget->toolTip());
        // Buttons, labels and group boxes add their caption; tab widgets add one text per tab and
        // list widgets one per row.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts.push_back(button->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts.push_back(label->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) texts.push_back(box->title());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) texts.push_back(tabs->tabText(tab));
        }
        if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text());
        }
    }
    return texts;
}

// Reads one value, from the settings key unless a test passes another key, as it does for the text
// line key.
std::string Stored(std::string_view name, std::string_view key = kSettingsKeyPath) {
    return ReadRegistryValue(key, name);
}

// Lists the whole product key tree and formats it as one registry-file text, so a single string
// comparison catches a write to any value below that key.
std::string ExportedStore() { return FormatRegFile(ListRegistryTree(kProductKeyPath)); }

// Parent folders are made first; binary mode keeps the bytes exactly as given, and the temporary
// stream is flushed and closed at the end of the statement, before any caller reads the file back.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Sends a synthetic focus-out straight to the box, synchronously, so the box runs its leave
// handling without focus having to move on the offscreen platform.
void LeaveBox(QWidget& box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&box, &out);
}

// Each test gets its own fixture, so every test starts from a fresh home, a fresh set of prompts
// and an already shown window.
class SettingsFormTest : public ::testing::Test {
protected:
    // Shows the window so that isVisible tells whether OK, Cancel or the close box hid it; the
    // caller owns the window, and it is destroyed when the pointer goes out of scope.
    std::unique_ptr<SettingsForm> Open() {
        auto opened = std::make_unique<SettingsForm>(sound, prompts, http);
        opened->show();
        return opened;
    }
    std::filesystem::path Motifs() const { return home.root() / "motifs"; }
    // A picture with a profile beside it that has one area and a frame rate of 42.
    std::string WriteMotif(const std::string& name) {
        // The profile shares the picture's base name and lies in the same folder; later tests
        // depend on that pairing both to be offered the profile and to save it directly.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        std::filesystem::create_directories(Motifs());
        const std::string path = (Motifs() / (name + ".png")).string();
        picture.save(QString::fromStdString(path));
        WriteFile(Motifs() / (name + ".mtp"),
                  "[Path]\nPoints=100,100;900,100;900,800\n[Path1]\nEffect=Snow\n[Animation]\nFramerate=42\n");
        return path;
    }

    // Gives each test its own root folder and config folder.
    testing::TestHome home;
    testing::FakePrompts prompts;
    Sound sound{nullptr};
    QtHttp http;
    // Members are built in declaration order, so home, prompts, sound and http exist before this
    // initializer calls Open; form is declared last and so is destroyed first.
    std::unique_ptr<SettingsForm> form = Open();
};

// The store is empty here, so every value checked is the window's own default, from language and
// skin down to the preview timer and idle work already running.
TEST_F(SettingsFormTest, OpensOnAnEmptyStoreWithTheDesignedDefaults) {
    EXPECT_EQ(form->windowTitle(), Text(73));
    EXPECT_EQ(CurrentLanguage(), kLanguageGerman);
    EXPECT_TRUE(form->LanguageAction(kLanguageGerman).isChecked());
    EXPECT_TRUE(form->SmallPointAction().isChecked());
    EXPECT_TRUE(form->SkinAction(0).isChecked());
    EXPECT_EQ(form->MotivePage().Framerate(), 20) << "an unstored frame rate keeps the designed 20";
    EXPECT_EQ(form->WavePreviewTimer().interval(), 50);
    EXPECT_TRUE(form->GeneralPage().ModeScreensaver());
    EXPECT_FALSE(form->GeneralPage().PosXBox().isEnabled());
    EXPECT_EQ(form->GeneralPage().PosW(), 540);
    EXPECT_TRUE(form->BackgroundPage().MaximizeBackground());
    EXPECT_EQ(form->BackgroundPage().SizeBackground(), 100);
    EXPECT_FALSE(form->ChangePage().ChangeBackground());
    EXPECT_TRUE(form->ChangePage().RandomizeBackground()) << "random order is preselected";
    EXPECT_EQ(form->Tabs().count(), 8);
    EXPECT_EQ(form->Tabs().tabText(SettingsForm::TabFurther), Text(114));
    EXPECT_EQ(form->ListBar().count(), 5);
    EXPECT_EQ(form->ListBar().currentItem()->data(Qt::UserRole).toString(), QStringLiteral("MOTIVE"));
    EXPECT_TRUE(form->WavePreviewTimer().isActive());
    EXPECT_TRUE(form->Idle().IsRunning());
}

TEST_F(SettingsFormTest, OkStoresExactlyWhatTheControlsShow) {
    // Every control is moved off its default before OK, so each expected value below can only have
    // come from a control.
    form->MotivePage().FramerateBar().setValue(35);
    form->MotivePage().ShowFPSBox().click();
    form->GeneralPage().ApplicationOption().click();
    form->GeneralPage().PosXBox().setText(QStringLiteral("120"));
    // 500.6 is rounded to the nearest whole number and stored as "501".
    form->GeneralPage().PosWBox().setText(QStringLiteral("500.6"));
    form->GeneralPage().ResizableBox().click();
    form->BackgroundPage().ProportionalOption().click();
    form->BackgroundPage().SizeBox().setText(QStringLiteral("75"));
    // The fake colour dialog returns this colour when the colour button is clicked.
    prompts.colorAnswer = QColor(10, 20, 30);
    form->BackgroundPage().BackgroundColor().Button().click();
    form->ChangePage().ChangeBox().click();
    form->ChangePage().SortedOption().click();
    form->ChangePage().RestartSecBox().setText(QStringLiteral("30"));
    form->ChangePage().OwnColorBox().click();  // on: an empty store has no own transition colour
    form->MusicPage().SoundFileBox().setText(QStringLiteral("/music/sea.wav"));
    form->SkinAction(1).trigger();
    form->LanguageAction(kLanguageEnglish).trigger();
    form->BigPointAction().trigger();
    form->OKButton().click();

    EXPECT_FALSE(form->isVisible());
    // ColorBackground has red in the low byte: 10 + 20 × 256 + 30 × 65536 = 1971210. Resizable is
    // 0 because one click turned its default off, and RandomizeBackground is 0 because the sorted
    // option was chosen.
    const std::pair<const char*, const char*> expected[] = {
        {"Framerate", "35"}, {"ShowFPS", "1"}, {"ModeApplication", "1"}, {"PosX", "120"}, {"PosW", "501"},
        {"Resizable", "0"}, {"MaximizeBackground", "0"}, {"SizeBackground", "75"},
        {"ColorBackground", "1971210"}, {"SortBackground", "1"}, {"RandomizeBackground", "0"},
        {"RestartSec", "30"}, {"ColorTransition", "0"}, {"BackgroundSound", "/music/sea.wav"},
        {"LoopSound", "0"}, {"Skin", "1"}, {"Language", "2"}, {"PathPointSize", "1"}};
    for (const auto& [name, text] : expected) EXPECT_EQ(Stored(name), text) << name;

    // A window opened on the record shows what the first one showed.
    const auto again = Open();
    EXPECT_EQ(again->MotivePage().Framerate(), 35);
    EXPECT_TRUE(again->MotivePage().ShowFPS());
    EXPECT_TRUE(again->GeneralPage().ModeApplication());
    EXPECT_EQ(again->GeneralPage().PosX(), 120);
    EXPECT_FALSE(again->GeneralPage().Resizable());
    EXPECT_TRUE(again->BackgroundPage().PropBackground());
    EXPECT_EQ(again->BackgroundPage().ColorBackground(), StoredColorOf(QColor(10, 20, 30)));
    EXPECT_TRUE(again->ChangePage().ChangeBackground());
    EXPECT_TRUE(again->ChangePage().SortBackground());
    EXPECT_TRUE(again->ChangePage().UseTransitionColor());
    EXPECT_EQ(again->MusicPage().BackgroundSound(), "/music/sea.wav");
    EXPECT_TRUE(again->SkinAction(1).isChecked());
    EXPECT_TRUE(again->LanguageAction(kLanguageEnglish).isChecked());
    EXPECT_EQ(again->windowTitle(), Text(73));
    EXPECT_TRUE(again->BigPointAction().isChecked());
    // The big-point menu choice gives the kBigPathPoint size in twips.
    EXPECT_EQ(again->PathPointSizeTwips(), SettingsForm::kBigPathPoint);
}

TEST_F(SettingsFormTest, OkWithoutChangesWritesBackEveryStoredByte) {
    // This first OK writes every key the window knows, so the comparison later covers a full
    // record rather than an empty one.
    form->OKButton().click();  // the record with every key the window writes
    const std::string textLine = std::string(kSettingsKeyPath) + "\\Text1";
    // Raw byte values that are not valid UTF-8; the test expects the window to carry them through
    // without re-encoding them.
    const struct {
        std::string key;
        const char* name;
        const char* bytes;
    } notUtf8[] = {
        {std::string(kSettingsKeyPath), "BackgroundSound", "~/Music/m\xfcsic.mp3"},
        {textLine, "Text", "caf\xe9"},
        {textLine, "FontFace", "Ar\xef" "al"},
    };
    // Written after the first OK, so they replace what it stored.
    for (const auto& value : notUtf8) ASSERT_TRUE(WriteRegistryValue(value.key, value.name, value.bytes));
    // Snapshot taken before the second window opens; any difference after its OK means something
    // was rewritten.
    const std::string before = ExportedStore();

    const auto opened = Open();
    opened->OKButton().click();

    EXPECT_EQ(ExportedStore(), before);
    // Each raw value is also compared on its own, so a failure names the value.
    for (const auto& value : notUtf8) EXPECT_EQ(Stored(value.name, value.key), value.bytes) << value.name;
}

TEST_F(SettingsFormTest, OkThatCannotWriteTheRecordSaysWhyAndKeepsTheWindow) {
    form->MotivePage().FramerateBar().setValue(35);
    // The store's folder cannot be made: a file stands where it belongs.
    std::filesystem::remove_all(home.configFolder());
    WriteFile(home.configFolder(), "not a folder");
    form->OKButton().click();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The message is text 950, a line break and then a reason; the size check requires at least
    // one character after the break.
    EXPECT_TRUE(prompts.messages[0].text.startsWith(Text(950) + QLatin1Char('\n')));
    EXPECT_GT(prompts.messages[0].text.size(), Text(950).size() + 1) << "the reason follows";
    // The window stays open with the slider at 35, so the user can try again.
    EXPECT_EQ(form->MotivePage().Framerate(), 35) << "the user's work stays";
}

enum class WayOut { Cancel, CloseBox, Escape };

// Escape goes to the frame rate slider, a child control, so the window has to react to the key
// coming from a focused control.
void LeaveWithout(SettingsForm& form, WayOut way) {
    switch (way) {
    case WayOut::Cancel: form.CancelButton().click(); break;
    case WayOut::CloseBox: form.close(); break;
    case WayOut::Escape: QTest::keyClick(&form.MotivePage().FramerateBar(), Qt::Key_Escape); break;
    }
}

TEST_F(SettingsFormTest, CancelTheCloseBoxAndEscapeAskBeforeDroppingChanges) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Framerate", "25"));
    struct Case {
        WayOut way;
        SaveChangesAnswer answer;
        bool stays;
        bool stored;
    };
    // Back keeps the window open and stores nothing, Discard closes without storing, and Save
    // closes and stores; Save is tried through Escape and the close box only.
    const Case cases[] = {
        {WayOut::Cancel, SaveChangesAnswer::Back, true, false},
        {WayOut::CloseBox, SaveChangesAnswer::Back, true, false},
        {WayOut::Escape, SaveChangesAnswer::Back, true, false},
        {WayOut::Cancel, SaveChangesAnswer::Discard, false, false},
        {WayOut::CloseBox, SaveChangesAnswer::Discard, false, false},
        {WayOut::Escape, SaveChangesAnswer::Discard, false, false},
        {WayOut::Escape, SaveChangesAnswer::Save, false, true},
        {WayOut::CloseBox, SaveChangesAnswer::Save, false, true},
    };
    for (const Case& c : cases) {
        // Reset each round because the Save cases store 80; without the reset, later cases would
        // open on a different record.
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Framerate", "25"));
        const auto opened = Open();
        // The snapshot is taken after opening, so only what leaving writes is compared.
        const std::string before = ExportedStore();
        opened->MotivePage().FramerateBar().setValue(80);
        opened->ChangePage().ChangeBox().click();
        prompts.saveChangesAnswer = c.answer;
        // The counter is reset so that each case has to ask exactly once.
        prompts.saveChangesQuestions = 0;
        LeaveWithout(*opened, c.way);
        const std::string what = "way " + std::to_string(static_cast<int>(c.way)) + ", answer " +
                                 std::to_string(static_cast<int>(c.answer));
        EXPECT_EQ(prompts.saveChangesQuestions, 1) << what;
        EXPECT_EQ(opened->isVisible(), c.stays) << what;
        if (c.stored) EXPECT_EQ(Stored("Framerate"), "80") << what;
        else EXPECT_EQ(ExportedStore(), before) << what;
        // The slider still shows 80 in every case; leaving does not reset the controls.
        EXPECT_EQ(opened->MotivePage().Framerate(), 80) << what;
        // Hidden so that it does not stay visible while the next case runs.
        if (c.stays) opened->hide();
    }
}

TEST_F(SettingsFormTest, WithoutChangesEveryWayOutClosesAtOnce) {
    for (const WayOut way : {WayOut::Cancel, WayOut::CloseBox, WayOut::Escape}) {
        const auto opened = Open();
        // A change taken back, and a profile chosen and saved, leave nothing for OK to store.
        opened->MotivePage().FramerateBar().setValue(80);
        // 20 is the default of an empty store, so this takes the change back.
        opened->MotivePage().FramerateBar().setValue(20);
        // Set directly on the program settings; the test expects this alone not to count as a
        // change.
        opened->SettingsProg.m_BackgroundMTP = "/elsewhere/some.mtp";
        const std::string before = ExportedStore();
        LeaveWithout(*opened, way);
        EXPECT_FALSE(opened->isVisible()) << static_cast<int>(way);
        EXPECT_EQ(ExportedStore(), before);
    }
    // Counted across all three ways out together: no question was ever asked.
    EXPECT_EQ(prompts.saveChangesQuestions, 0);
}

TEST_F(SettingsFormTest, AnyChangeCountsPathsTextsPagesAndMenus) {
    // Each entry touches a different part: the path editor, a text line, the skin and language
    // menus, a list bar page and the snow values. A change flag kept by only some parts would fail
    // here.
    const std::vector<std::pair<const char*, std::function<void(SettingsForm&)>>> changes = {
        {"new path", [](SettingsForm& f) { f.PathEditor().NewPathButton().click(); }},
        {"text line", [](SettingsForm& f) { f.Texts().LineBox(0).setText(QStringLiteral("Hallo")); }},
        {"skin", [](SettingsForm& f) { f.SkinAction(3).trigger(); }},
        {"language", [](SettingsForm& f) { f.LanguageAction(kLanguageEnglish).trigger(); }},
        {"slide show", [](SettingsForm& f) { f.ChangePage().ChangeBox().click(); }},
        {"snow", [](SettingsForm& f) { f.SetSnowValues(SnowSetting{1, 1000, 3, 2, 90, 500}); }},
    };
    for (const auto& [what, change] : changes) {
        // A new window for each change, so one change cannot carry over into the next check.
        const auto opened = Open();
        EXPECT_FALSE(opened->IsModified()) << what;
        change(*opened);
        EXPECT_TRUE(opened->IsModified()) << what;
        opened->hide();
    }
}

TEST_F(SettingsFormTest, EnterPressesOkUnlessAButtonHasTheFocus) {
    // 44 differs from the default 20, so a stored 44 shows that Return ran OK rather than simply
    // closing the window.
    form->MotivePage().FramerateBar().setValue(44);
    QTest::keyClick(&form->MotivePage().FramerateBar(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Stored("Framerate"), "44");

    const auto opened = Open();
    opened->InfoButton().setFocus();
    prompts.modalWindows.clear();
    // Enter on the focused Info button presses that button; the fake prompts record the modal
    // window it opens, and OK is not pressed.
    QTest::keyClick(&opened->InfoButton(), Qt::Key_Enter);
    EXPECT_EQ(prompts.modalWindows.size(), 1u) << "the focused button pressed itself";
    EXPECT_TRUE(opened->isVisible());
}

// The offscreen platform has one screen of 800 x 800 pixels.
TEST_F(SettingsFormTest, ThePlaceOfTheWindowModeIsHeldToTheScreens) {
    ASSERT_EQ(ScreenGeometries(), std::vector<QRect>{QRect(0, 0, 800, 800)});
    // 30000 is wider than the 800-pixel screen, so the width is held to 800, which gives a place
    // at x 0, y 50, 800 wide and 380 high.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PosW", "30000"));
    const auto opened = Open();
    EXPECT_EQ(opened->GeneralPage().Place(), QRect(0, 50, 800, 380)) << "a stored size beyond the screen";
    SettingsGeneral& general = opened->GeneralPage();
    general.ApplicationOption().click();
    // selectAll and then typing replaces the text the way a user would.
    general.PosXBox().selectAll();
    QTest::keyClicks(&general.PosXBox(), QStringLiteral("700"));
    LeaveBox(general.PosXBox());
    // With a width of 800, x 700 would end at 1500, past the screen's 800, so x is moved back to
    // 0.
    EXPECT_EQ(general.PosXBox().text(), QStringLiteral("0")) << "the width fills the screen";
    general.PosWBox().selectAll();
    QTest::keyClicks(&general.PosWBox(), QStringLiteral("300"));
    LeaveBox(general.PosWBox());
    // 300 fits, because with x at 0 it ends at 300.
    EXPECT_EQ(general.PosWBox().text(), QStringLiteral("300"));
    general.PosHBox().selectAll();
    QTest::keyClicks(&general.PosHBox(), QStringLiteral("30000"));
    LeaveBox(general.PosHBox());
    // A height of 30000 is held to the 800-pixel screen height.
    EXPECT_EQ(general.PosHBox().text(), QStringLiteral("800")) << "corrected on leaving the box";
    // setText without leaving the box, so OK itself has to hold -40 to 0; PosY becomes 0 because a
    // height of 800 fills the screen.
    general.PosXBox().setText(QStringLiteral("-40"));
    opened->OKButton().click();
    const std::pair<const char*, const char*> stored[] = {{"PosX", "0"}, {"PosY", "0"}, {"PosW", "300"}, {"PosH", "800"}};
    for (const auto& [name, text] : stored) EXPECT_EQ(Stored(name), text) << name;
}

TEST_F(SettingsFormTest, NumberBoxesKeepTheirRules) {
    NumberBox& size = form->BackgroundPage().SizeBox();
    form->BackgroundPage().ProportionalOption().click();
    size.clear();
    // The letter is dropped while typing. Leaving then raises 12 to the minimum of 50, and later
    // lowers 250 to the maximum of 100.
    QTest::keyClicks(&size, QStringLiteral("12a"));
    EXPECT_EQ(size.text(), QStringLiteral("12")) << "rewritten while typing";
    LeaveBox(size);
    EXPECT_EQ(size.text(), QStringLiteral("50")) << "clamped on leaving";
    size.setText(QStringLiteral("250"));
    LeaveBox(size);
    EXPECT_EQ(size.text(), QStringLiteral("100"));
    EXPECT_EQ(form->SettingsProg.m_SizeBackground, 100) << "each change reaches the program settings";

    NumberBox& seconds = form->ChangePage().RestartSecBox();
    form->ChangePage().ChangeBox().click();
    // -5 is below the lowest value and becomes 0 on leaving.
    seconds.setText(QStringLiteral("-5"));
    LeaveBox(seconds);
    EXPECT_EQ(seconds.text(), QStringLiteral("0"));
    seconds.clear();
    // The box takes at most three characters, so typing 1500 stops at 150.
    QTest::keyClicks(&seconds, QStringLiteral("1500"));
    EXPECT_EQ(seconds.text(), QStringLiteral("150")) << "a fourth character cannot be typed";
    seconds.clear();
    EXPECT_EQ(seconds.text(), QStringLiteral("0")) << "an empty box reads 0";
}

TEST_F(SettingsFormTest, ListBarShowsOnePageAtATime) {
    form->Tabs().setCurrentIndex(SettingsForm::TabFurther);
    // Row 3 shows the slide show page; later checks show that row 4 is the music page.
    form->ListBar().setCurrentRow(3);
    EXPECT_TRUE(form->ChangePage().isVisible());
    EXPECT_FALSE(form->MotivePage().isVisible());
    // A screen reader only selects.
    form->ListBar().selectionModel()->select(form->ListBar().model()->index(4, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(form->MusicPage().isVisible());
    EXPECT_FALSE(form->ChangePage().isVisible());
    // 9 matches none of the five rows, and every page is hidden.
    form->ShowListItem(9);
    for (QWidget* page : std::initializer_list<QWidget*>{&form->MotivePage(), &form->GeneralPage(), &form->BackgroundPage(),
                                                          &form->ChangePage(), &form->MusicPage()}) {
        EXPECT_FALSE(page->isVisible());
    }
}

TEST_F(SettingsFormTest, LanguageSwitchRecaptionsAtOnceAndIsStoredOnlyByOk) {
    form->Tabs().setCurrentIndex(SettingsForm::TabFurther);
    // Row 2 is chosen first, so the reset to row 0 shows after the switch.
    form->ListBar().setCurrentRow(2);
    // Snapshot before the switch; an equal export afterwards shows that switching alone writes
    // nothing.
    const std::string before = ExportedStore();
    form->LanguageAction(kLanguageEnglish).trigger();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("korvani® tidepane - settings"));
    EXPECT_EQ(form->OKButton().text(), QStringLiteral("&OK"));
    EXPECT_EQ(form->CancelButton().text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(form->Tabs().tabText(SettingsForm::TabFurther), QStringLiteral("Additional settings"));
    EXPECT_EQ(form->ListBar().item(4)->text(), QStringLiteral("Music"));
    EXPECT_EQ(form->ListBar().currentRow(), 0) << "the list bar starts again at MOTIVE";
    EXPECT_TRUE(form->MotivePage().isVisible());
    EXPECT_EQ(form->MusicPage().PlayButton().text(), QStringLiteral("Play"));
    EXPECT_EQ(form->LoadProfileButton().accessibleDescription(),
              QStringLiteral("With this button you can load profiles.\nProfiles contain all settings that can be adjusted \nin the user interface."));
    EXPECT_FALSE(form->LanguageAction(kLanguageGerman).isChecked());
    EXPECT_EQ(ExportedStore(), before);
}

TEST_F(SettingsFormTest, LanguageMenuListsEveryLanguageAndTicksOnlyTheCurrentOne) {
    const std::pair<std::int32_t, const char*> languages[] = {
        {kLanguageGerman, "Deutsch"}, {kLanguageEnglish, "English"}, {kLanguageItalian, "Italiano"}};
    // Italian last: a user who chose it must find the way back to German.
    for (const std::int32_t chosen : {kLanguageItalian, kLanguageGerman}) {
        // Triggering makes that language current; each round checks that all three entries keep
        // their own names, stay visible, and that only the chosen one is ticked.
        form->LanguageAction(chosen).trigger();
        for (const auto& [language, name] : languages) {
            EXPECT_EQ(form->LanguageAction(language).text(), QString::fromUtf8(name));
            EXPECT_TRUE(form->LanguageAction(language).isVisible()) << name;
            EXPECT_EQ(form->LanguageAction(language).isChecked(), language == chosen) << name;
        }
        EXPECT_EQ(CurrentLanguage(), chosen);
    }
}

TEST_F(SettingsFormTest, NoDisplayedTextComesFromTheOtherLanguage) {
    const struct {
        std::int32_t chosen;
        std::string_view chosenTable;
        std::string_view otherTable;
    } cases[] = {{kLanguageEnglish, embedded::EnglishTexts(), embedded::GermanTexts()},
                 {kLanguageGerman, embedded::GermanTexts(), embedded::EnglishTexts()},
                 {kLanguageItalian, embedded::ItalianTexts(), embedded::EnglishTexts()}};
    // Italian is checked against the English table only. A text found in both tables passes,
    // because the chosen table is looked up first.
    for (const auto& [chosen, chosenTable, otherTable] : cases) {
        form->LanguageAction(chosen).trigger();
        const std::set<QString> chosenTexts = TableTexts(chosenTable);
        const std::set<QString> otherTexts = TableTexts(otherTable);
        for (const QString& text : DisplayedTexts(*form)) {
            // Blank tooltips and captions are skipped, since every widget adds a tooltip even when
            // it has none.
            if (text.trimmed().isEmpty() || chosenTexts.count(text) > 0) continue;
            EXPECT_EQ(otherTexts.count(text), 0u) << "language " << chosen << " shows " << text.toStdString();
        }
    }
}

TEST_F(SettingsFormTest, EveryControlHasAnAccessibleNameInTheCurrentLanguage) {
    for (const std::int32_t language : {kLanguageGerman, kLanguageEnglish}) {
        // ChooseLanguage is used here instead of menu actions; English comes last, so the checks
        // after the loop see English texts.
        form->ChooseLanguage(language);
        for (QWidget* control : form->findChildren<QWidget*>()) {
            // Controls that cannot take focus and the window itself are skipped.
            if (control->focusPolicy() == Qt::NoFocus || control->isWindow()) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
                << control->metaObject()->className() << " " << control->objectName().toStdString() << " in "
                << control->parentWidget()->metaObject()->className();
            // A tab bar speaks through its tabs; Qt gives the bar itself no description.
            if (qobject_cast<QTabBar*>(control)) continue;
            EXPECT_FALSE(accessible->text(QAccessible::Description).trimmed().isEmpty())
                << control->metaObject()->className() << " in " << control->parentWidget()->metaObject()->className();
        }
    }
    // Both texts are English, the language chosen last; the width box takes its description from
    // its label.
    EXPECT_EQ(form->OKButton().accessibleDescription(), QStringLiteral("OK"));
    EXPECT_EQ(form->GeneralPage().PosWBox().accessibleDescription(), QStringLiteral("Width:"))
        << "a box is named by its label, in the language last chosen";
}

TEST_F(SettingsFormTest, TabOrderFollowsTheLayout) {
    const std::vector<QWidget*> expected{&form->ChooseBackgroundButton(), &form->Tabs(), &form->LoadProfileButton(),
                                         &form->SaveProfileButton(), &form->SaveProfileDirectButton(),
                                         &form->OKButton(), &form->CancelButton(), &form->InfoButton()};
    std::vector<QWidget*> order;
    // Walks the focus chain from the background image box and keeps only the listed widgets, in
    // the order met. The loop stops once all eight are found; the 1000-step cap ends it if one
    // never appears.
    QWidget* widget = &form->BackgroundImageBox();
    for (int step = 0; step < 1000 && order.size() < expected.size(); ++step) {
        widget = widget->nextInFocusChain();
        if (std::find(expected.begin(), expected.end(), widget) != expected.end()) order.push_back(widget);
    }
    EXPECT_EQ(order, expected);
}

TEST_F(SettingsFormTest, SkinsColourTheControlsAndEverySlider) {
    // A slider on the text page, so the skin can be seen reaching controls beyond the visible
    // page.
    XPSlider* slider = &SliderOf(form->Texts(), kTextTimingFields, &clsTextSetting::Duration);
    // Skins 0 to 4 are each tried, and each time exactly that skin's action is ticked.
    for (std::int32_t skin = 0; skin < 5; ++skin) {
        form->SkinAction(skin).trigger();
        const SkinPalette palette = SkinPaletteOf(skin);
        EXPECT_EQ(form->Skin(), skin);
        const QColor control = QColorOf(palette.controlColor);
        const QColor button = form->OKButton().palette().color(QPalette::Button);
        // On a black control colour, buttons are lightened to a lightness above 40 instead of
        // matching it; every other skin uses the control colour exactly.
        if (control == Qt::black) EXPECT_GT(button.lightness(), 40) << "buttons and knobs show on the black skin";
        else EXPECT_EQ(button, control) << skin;
        EXPECT_EQ(form->Tabs().palette().color(QPalette::Window), QColorOf(palette.controlColor)) << skin;
        EXPECT_EQ(form->NewsPanelPlace().palette().color(QPalette::Window), QColorOf(palette.controlColor));
        EXPECT_EQ(slider->Bar().BaseColor(), QColorOf(palette.sliderBaseColor)) << skin;
        EXPECT_EQ(slider->Bar().MiddleColor(), QColorOf(palette.sliderMiddleColor)) << skin;
        const QColor text = form->OKButton().palette().color(QPalette::ButtonText);
        EXPECT_NE(text, QColorOf(palette.controlColor)) << "captions stay readable on skin " << skin;
        for (std::int32_t other = 0; other < 5; ++other) EXPECT_EQ(form->SkinAction(other).isChecked(), other == skin);
    }
    // 7 is outside 0 to 4, and Skin falls back to 0.
    form->ApplySkin(7);
    EXPECT_EQ(form->Skin(), 0) << "an unknown skin number means Standard";
}

TEST_F(SettingsFormTest, ChoosingAPictureWithAProfileAsksOnceAndNoKeepsThePaths) {
    // A stored path that differs from the motif's profile, so taking the profile shows up as a
    // change of points.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PathPoints", "0,0;500,0;500,500"));
    const auto opened = Open();
    const std::string picture = WriteMotif("lake");

    // answerYes is not set yet, so the profile question is answered No.
    prompts.fileAnswers = {FileDialogAnswer{QString::fromStdString(picture), 0}};
    opened->ChooseBackgroundButton().click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    // The question is text 41 and text 42 joined by a line break.
    EXPECT_EQ(prompts.questions[0], Text(41) + QLatin1Char('\n') + Text(42));
    EXPECT_EQ(prompts.fileRequests[0].view, FileDialogView::Thumbnails);
    // Pictures are chosen in a thumbnail view with seven filters.
    EXPECT_EQ(prompts.fileRequests[0].filters.size(), 7u);
    EXPECT_EQ(opened->SettingsProg.m_BackgroundImage, picture);
    EXPECT_EQ(opened->BackgroundImageBox().text().toStdString(), picture);
    EXPECT_EQ(opened->CurrentDocument().PointStrings[0], "0,0;500,0;500,500");
    // The frame rate stays 20, because the profile's 42 was not taken.
    EXPECT_EQ(opened->MotivePage().Framerate(), 20);

    prompts.answerYes = true;
    prompts.fileAnswers = {FileDialogAnswer{QString::fromStdString(picture), 0}};
    opened->ChooseBackgroundButton().click();
    // With Yes, the profile's points and its frame rate of 42 replace the stored ones, and no
    // message appears.
    EXPECT_EQ(opened->CurrentDocument().PointStrings[0], "100,100;900,100;900,800");
    EXPECT_EQ(opened->MotivePage().Framerate(), 42);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SettingsFormTest, APictureThatCannotBeLoadedIsNotTakenAndTheMessageSaysWhy) {
    const std::string picture = WriteMotif("lake");
    // The stored image is a good picture; each bad choice below has to leave it in place.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundImage", picture));
    WriteFile(Motifs() / "broken.jpg", "just some text\n");
    // A profile beside the broken picture; because the picture fails, no question about this
    // profile may appear.
    WriteFile(Motifs() / "broken.mtp", "[Animation]\nFramerate=77\n");
    std::filesystem::create_directories(Motifs() / "folder.png");
    // Decoded, it would keep the window busy for minutes.
    WriteFile(Motifs() / "scans.jpg", testing::ManyScanJpeg(20000));
    // Each file is paired with the number of the text the message has to end with: unreadable
    // content, a file that does not exist, a folder, and the file from ManyScanJpeg(20000).
    const struct {
        std::string file;
        int reason;
    } cases[] = {{(Motifs() / "broken.jpg").string(), 1010},
                 {(Motifs() / "gone.jpg").string(), 1008},
                 {(Motifs() / "folder.png").string(), 1009},
                 {(Motifs() / "scans.jpg").string(), 1100}};
    for (const auto& c : cases) {
        const auto opened = Open();
        prompts.messages.clear();
        prompts.fileAnswers = {FileDialogAnswer{QString::fromStdString(c.file), 0}};
        opened->ChooseBackgroundButton().click();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.file;
        // The message has three lines: text 1006, the chosen file, then the reason, shown with a
        // critical icon.
        EXPECT_EQ(prompts.messages[0].text,
                  Text(1006) + QLatin1Char('\n') + QString::fromStdString(c.file) + QLatin1Char('\n') + Text(c.reason));
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(prompts.questions.empty()) << "its profile is not offered";
        EXPECT_EQ(opened->SettingsProg.m_BackgroundImage, picture);
        EXPECT_EQ(opened->BackgroundImageBox().text().toStdString(), picture);
        // Painting a 30 by 20 preview still finds a loaded picture.
        EXPECT_TRUE(opened->PaintBackground(QSize(30, 20), true).loaded) << "the picture stays";
        EXPECT_FALSE(opened->IsModified());
        // OK after a refused choice stores the old picture again.
        opened->OKButton().click();
        EXPECT_EQ(Stored("BackgroundImage"), picture);
    }
}

TEST_F(SettingsFormTest, AFileThatIsNoProfileIsReportedAndChangesNothing) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PathPoints", "0,0;500,0;500,500"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Framerate", "25"));
    const std::string picture = WriteMotif("lake");
    // Five candidates follow: an empty file, binary bytes, a copy of a PNG, a folder, and a name
    // that does not exist.
    WriteFile(Motifs() / "empty.mtp", "");
    WriteFile(Motifs() / "binary.mtp", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18));
    std::filesystem::copy_file(picture, Motifs() / "picture.mtp");
    std::filesystem::create_directories(Motifs() / "folder.mtp");
    for (const char* name : {"empty.mtp", "binary.mtp", "picture.mtp", "folder.mtp", "gone.mtp"}) {
        const auto opened = Open();
        prompts.messages.clear();
        const QString file = QString::fromStdString((Motifs() / name).string());
        prompts.fileAnswers = {FileDialogAnswer{file, 0}};
        opened->LoadProfileButton().click();
        ASSERT_EQ(prompts.messages.size(), 1u) << name;
        EXPECT_TRUE(prompts.messages[0].text.startsWith(Text(1007) + QLatin1Char('\n') + file + QLatin1Char('\n')))
            << prompts.messages[0].text.toStdString();
        // The two added characters are the two line breaks; a longer text means a reason follows
        // the file name.
        EXPECT_GT(prompts.messages[0].text.size(), Text(1007).size() + file.size() + 2) << name << ": the reason follows";
        EXPECT_EQ(opened->CurrentDocument().PointStrings[0], "0,0;500,0;500,500") << name;
        EXPECT_EQ(opened->MotivePage().Framerate(), 25) << name;
        EXPECT_FALSE(opened->IsModified()) << name;
    }
}

TEST_F(SettingsFormTest, LoadsAProfileAndLeavesEverythingWhenItCannotBeRead) {
    WriteMotif("lake");
    // Loading the lake profile takes its frame rate of 42 and records its path.
    prompts.fileAnswers = {FileDialogAnswer{QString::fromStdString((Motifs() / "lake.mtp").string()), 0}};
    form->LoadProfileButton().click();
    EXPECT_EQ(form->MotivePage().Framerate(), 42);
    EXPECT_EQ(form->SettingsProg.m_BackgroundMTP, (Motifs() / "lake.mtp").string());
    // Profiles are loaded from a list view titled with text 63.
    EXPECT_EQ(prompts.fileRequests[0].view, FileDialogView::List);
    EXPECT_EQ(prompts.fileRequests[0].title, Text(63));

    // A folder named like a profile cannot be read: the motif and its profile stay.
    std::filesystem::create_directories(Motifs() / "odd.mtp");
    prompts.fileAnswers = {FileDialogAnswer{QString::fromStdString((Motifs() / "odd.mtp").string()), 0}};
    form->LoadProfileButton().click();
    // A failed load keeps the frame rate, the points and the recorded profile path.
    EXPECT_EQ(form->MotivePage().Framerate(), 42);
    EXPECT_EQ(form->CurrentDocument().PointStrings[0], "100,100;900,100;900,800");
    EXPECT_EQ(form->SettingsProg.m_BackgroundMTP, (Motifs() / "lake.mtp").string());
}

TEST_F(SettingsFormTest, SavingCompletesTheExtensionAndAsksBeforeOverwriting) {
    form->MotivePage().FramerateBar().setValue(33);
    // The name is chosen without an extension.
    const QString chosen = QString::fromStdString((home.root() / "Mine").string());
    prompts.fileAnswers = {FileDialogAnswer{chosen, 0}};
    // The file is new, so .mtp is added and no overwrite question is asked.
    ASSERT_TRUE(form->SaveProfile(true));
    EXPECT_TRUE(std::filesystem::exists(home.root() / "Mine.mtp"));
    EXPECT_TRUE(prompts.fileRequests[0].save);
    EXPECT_EQ(prompts.fileRequests[0].title, Text(65));
    EXPECT_NE(Text(65), Text(63)) << "saving and loading have titles of their own";
    EXPECT_TRUE(prompts.questions.empty());

    form->MotivePage().FramerateBar().setValue(44);
    // The name now exists and answerYes is unset, so overwriting is refused: SaveProfile returns
    // false and the file keeps 33.
    prompts.fileAnswers = {FileDialogAnswer{chosen + QStringLiteral(".mtp"), 0}};
    EXPECT_FALSE(form->SaveProfile(true)) << "No keeps the file";
    // The overwrite question is text 43 and text 44 joined by a line break.
    EXPECT_EQ(prompts.questions.back(), Text(43) + QLatin1Char('\n') + Text(44));
    std::ifstream saved(home.root() / "Mine.mtp");
    const std::string content{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_NE(content.find("Framerate=33"), std::string::npos);
}

TEST_F(SettingsFormTest, ASaveThatFailsSaysWhyAndKeepsTheWindow) {
    // A plain file stands where a folder would need to be, so "file/x.mtp" cannot be created.
    WriteFile(home.root() / "file", "not a folder");
    const QString impossible = QString::fromStdString((home.root() / "file" / "x.mtp").string());
    prompts.fileAnswers = {FileDialogAnswer{impossible, 0}};
    EXPECT_FALSE(form->SaveProfile(true));
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The message starts with text 951 and names the path that could not be written.
    EXPECT_TRUE(prompts.messages[0].text.startsWith(Text(951)));
    EXPECT_TRUE(prompts.messages[0].text.contains(impossible)) << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SettingsFormTest, DirectSaveWritesThePicturesProfileWithoutAsking) {
    const std::string picture = WriteMotif("lake");
    // Set directly, so the direct save knows the picture without a dialog.
    form->SettingsProg.m_BackgroundImage = picture;
    form->MotivePage().FramerateBar().setValue(61);
    // The profile is written beside the picture as lake.mtp, with no file dialog at all.
    form->SaveProfileDirectButton().click();
    EXPECT_TRUE(prompts.fileRequests.empty());
    std::ifstream saved(Motifs() / "lake.mtp");
    const std::string content{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_NE(content.find("Framerate=61"), std::string::npos);
}

TEST_F(SettingsFormTest, AProfileWhoseNameIsNotUtf8IsReadAndWrittenWhereItIs) {
    WriteMotif("lake");
    // "Müde" in Latin-1 inside a folder "Ä" in Latin-1: no UTF-8 anywhere in the two names.
    const std::filesystem::path folder = Motifs() / std::string("\xc4");
    const std::filesystem::path profile = folder / std::string("M\xfc" "de.mtp");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(Motifs() / "lake.mtp", profile);
    // PathTextOf gives the text shown for the raw byte name. Encoding that text back gives other
    // bytes, so loading and saving have to map the shown text back to the original bytes.
    const QString shown = PathTextOf(profile.string());
    ASSERT_NE(QFile::encodeName(shown).toStdString(), profile.string()) << "Qt shows the name with replacement characters";

    prompts.fileAnswers = {FileDialogAnswer{shown, 0}};
    form->LoadProfileButton().click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(form->MotivePage().Framerate(), 42);
    // The recorded profile path holds the original bytes, not the shown text.
    EXPECT_EQ(form->SettingsProg.m_BackgroundMTP, profile.string());

    form->MotivePage().FramerateBar().setValue(57);
    // The file exists, so one overwrite question is asked and answered Yes.
    prompts.answerYes = true;
    prompts.fileAnswers = {FileDialogAnswer{shown, 0}};
    ASSERT_TRUE(form->SaveProfile(true));
    EXPECT_EQ(prompts.questions.size(), 1u) << "the file is there: overwrite?";
    std::ifstream saved(profile);
    const std::string content{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_NE(content.find("Framerate=57"), std::string::npos);
    // A single entry in the folder means the save overwrote the same bytes instead of creating a
    // second, re-encoded name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no second file";

    // A new name in that folder keeps the folder's bytes.
    EXPECT_EQ(FileNameOf(PathTextOf((folder / "new.mtp").string())), (folder / "new.mtp").string());
}

// Checks the file dialog helpers on their own, without a window.
TEST(FileDialogRules, DefaultExtensionAndStartingPlace) {
    struct Case {
        const char* chosen;
        const char* extension;
        bool firstFilter;
        const char* result;
    };
    // With the first filter, a name without an extension gets .mtp and a trailing dot is filled
    // in; an existing extension stays. Without it, a trailing dot is dropped and nothing is added.
    // The dot in "m.d" belongs to the folder and does not count, and an empty extension leaves
    // "Lake." as it is.
    const Case cases[] = {
        {"/m/Lake", "mtp", true, "/m/Lake.mtp"},     {"/m/Lake.", "mtp", true, "/m/Lake.mtp"},
        {"/m/Lake.txt", "mtp", true, "/m/Lake.txt"}, {"/m/Lake.", "mtp", false, "/m/Lake"},
        {"/m/Lake", "mtp", false, "/m/Lake"},        {"/m.d/Lake", "mtp", true, "/m.d/Lake.mtp"},
        {"/m/Lake.", "", true, "/m/Lake."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithDefaultExtension(QString::fromLatin1(c.chosen), QString::fromLatin1(c.extension), c.firstFilter),
                  QString::fromLatin1(c.result))
            << c.chosen;
    }
    // Splits at the last slash, with the directory keeping the slash.
    EXPECT_EQ(StartOfPathBox(QStringLiteral("/x/y/Lake.mtp")).directory, QStringLiteral("/x/y/"));
    EXPECT_EQ(StartOfPathBox(QStringLiteral("/x/y/Lake.mtp")).fileName, QStringLiteral("Lake.mtp"));
    // "file" has no dot, so no name is proposed, even though the folder name has one.
    EXPECT_EQ(StartOfPathBox(QStringLiteral("/x/y.z/file")).fileName, QString()) << "a name without a dot is not proposed";
    EXPECT_EQ(StartOfPathBox(QStringLiteral("/x/y/")).fileName, QString());

    // A fresh fake has no file answer queued, so the dialog acts as if it were cancelled.
    testing::FakePrompts prompts;
    QString box = QStringLiteral("/x/y/Lake.mtp");
    // ShowFileDialog returns false on cancel, leaves the box as it was, and asks the dialog to
    // start in the box's folder.
    EXPECT_FALSE(ShowFileDialog(prompts, nullptr, true, {}, {}, QStringLiteral("mtp"), box, FileDialogView::List));
    EXPECT_EQ(box, QStringLiteral("/x/y/Lake.mtp")) << "cancel keeps the box";
    EXPECT_EQ(prompts.fileRequests[0].directory, QStringLiteral("/x/y/"));
}

}  // namespace
}  // namespace tidepane
