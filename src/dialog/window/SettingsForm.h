#pragma once
// SettingsForm: the settings window and motif editor. It owns the working copies of the
// program settings, the motif and its texts while the user edits them; it loads them from
// the current-motif record when it opens, loads and saves profiles on request, and writes the
// record on OK. Cancel, Escape and the close box write nothing; when anything differs from what
// was loaded they first ask whether to save it. Enter presses OK. Closing the window ends the
// program.
//
// Tab 0 holds the path editor; tabs 1 ... 5 the effect pages, tab 6 the text page; tab 7 holds
// the list bar with the five property pages. The
// news panel sits on the right edge; its daily check starts two seconds after the window has
// loaded, with its waiting overlay on the path editor.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "dialog/pages/BackgroundPainter.h"
#include "dialog/widgets/DialogPrompts.h"
#include "dialog/side/IdleWatch.h"
#include "dialog/window/MotifPage.h"
#include "dialog/window/SettingsBackground.h"
#include "dialog/window/SettingsChange.h"
#include "dialog/window/SettingsGeneral.h"
#include "dialog/window/SettingsMotive.h"
#include "dialog/window/SettingsMusic.h"
#include "dialog/widgets/ToolTip.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"
#include "settings/texts/SkinPalettes.h"
#include "settings/motif/SnowSetting.h"

namespace tidepane {

class BarrierPage;
class BubblePage;
class EffectAreaPage;
class MysticPage;
class PathEditorPage;
class SnowPage;
class TextPage;
class WavePage;
class Http;
class NewsPanel;
class Sound;
class SkinBackdrop;

class VideoExportDialog;

class SettingsForm final : public QMainWindow {
    Q_OBJECT
public:
    enum Tab { TabPathEditor = 0, TabWaves, TabSnow, TabBubbles, TabMystic, TabBarrier, TabText, TabFurther };
    static constexpr int kTabCount = 8;
    // The property pages by list-bar item (1 ... 5).
    enum ListItem { ItemMotive = 1, ItemGeneral, ItemBackground, ItemChange, ItemMusic };
    static constexpr int kSmallPathPoint = 75;  // twips, menu "Klein"
    static constexpr int kBigPathPoint = 150;   // twips, menu "Groß"

    // Builds the window and loads the current-motif record into it.
    SettingsForm(Sound& sound, DialogPrompts& prompts, Http& http, QWidget* parent = nullptr);
    ~SettingsForm() override;

    // Working copies, specified under these names.
    clsSettingsProg SettingsProg;
    clsSettingsMotive SettingsMotiveAll;
    clssettingsMotiveText SettingsMotiveText;
    // Set while the window itself fills controls: change handlers then write nothing back.
    bool IsLoading = false;

    // --- Operations of the window
    // OK: writes the current-motif record from what the window shows, stops the music and
    // closes. When the record cannot be written the user is told and the window stays open.
    void CommitAndClose();
    // Cancel: stops the music and closes without writing anything, after asking "Save
    // changes?" when anything changed (Back keeps the window open).
    void CancelAndClose();
    // Whether OK would store anything else than the window loaded.
    bool IsModified() const;
    void ChangeLanguage();
    void AddTooltips();
    void RemoveTooltips();
    // Applies a skin as its menu entry does (any number but 1 ... 4 means Standard).
    void ApplySkin(std::int32_t skin);
    // Recolours the skinned controls from the current skin's palette.
    void SetSkin();
    // The language menu: 1 German, 2 English, 3 Italian.
    void ChooseLanguage(std::int32_t language);
    // The menu "Pfadpunkt-Größe": 0 small, 1 big.
    void ChoosePathPointSize(std::int32_t size);
    // Shows the property page of a list-bar item; any other number hides them all.
    void ShowListItem(int item);

    // The background picture of SettingsProg for a target of this size; unless quiet, a
    // picture that cannot be loaded is reported (text 56).
    PaintedBackground PaintBackground(QSize targetSize, bool quiet, QPoint offset = {}, qreal devicePixelRatio = 1.0);
    void ChooseBackgroundImage();
    void LoadProfile();
    // Imports a motif package into the motif folder and shows its motif, unsaved until OK; a
    // package that cannot be imported is reported with the reason and changes nothing.
    void OpenMotifPackage(const std::string& packageFile);
    // Saves the motif as a profile: asking for the name, or (without the dialog flag) to the
    // picture's profile when it exists. False when nothing was saved.
    bool SaveProfile(bool a_bSaveDlg);
    // Loads the profile SettingsProg.m_BackgroundMTP names into the window. A file that is no
    // profile is reported with the reason and changes nothing; false then.
    bool LoadINI();

    // What OK or a profile save writes: the motif as the pages show it, with the program values.
    MotifDocument CurrentDocument() const;

    // --- The pages' state, as the live toolbox reads and gives it back
    // Whether the effect's "Flächengruppe" / "Alle Flächen" box is on ("Ripple", "Bubble",
    // "Smoke", "Delete").
    bool AllAreas(std::string_view effect) const;
    // The six snow sliders.
    SnowSetting SnowValues() const;
    void SetSnowValues(const SnowSetting& snow);
    // The area-change handler of the effect page on the current tab.
    void RefreshCurrentPage();

    QWidget* TabPage(int tab) const;
    // The container on the right edge that holds the news panel.
    QWidget& NewsPanelPlace();
    NewsPanel& News() { return *newsPanel_; }
    // Runs at 1000 / frame rate ms while the window is shown and no live preview runs.
    QTimer& WavePreviewTimer() { return wavePreviewTimer_; }
    BackgroundPainter& Background() { return background_; }
    // The size of path handles in twips: 75 or 150.
    int PathPointSizeTwips() const;
    std::int32_t Skin() const { return SettingsProg.m_Skin; }
    std::int32_t CheckedLanguage() const;

    // --- Controls, for the pages and for tests
    QTabWidget& Tabs() { return SSTab1; }
    PathEditorPage& PathEditor() { return *pathEditor_; }
    WavePage& Waves() { return *wavePage_; }
    SnowPage& Snow() { return *snowPage_; }
    BubblePage& Bubbles() { return *bubblePage_; }
    MysticPage& Mystic() { return *mysticPage_; }
    BarrierPage& Barrier() { return *barrierPage_; }
    TextPage& Texts() { return *textPage_; }
    QListWidget& ListBar() { return ListBarSettings; }
    SettingsMotive& MotivePage() { return *motivePage_; }
    SettingsGeneral& GeneralPage() { return *generalPage_; }
    SettingsBackground& BackgroundPage() { return *backgroundPage_; }
    SettingsChange& ChangePage() { return *changePage_; }
    SettingsMusic& MusicPage() { return *musicPage_; }
    QPushButton& OKButton() { return CmdOK; }
    QPushButton& CancelButton() { return CmdCancel; }
    QPushButton& LoadProfileButton() { return CmdLoadPath; }
    QPushButton& SaveProfileButton() { return CmdSavePath; }
    QPushButton& SaveProfileDirectButton() { return CmdSavePathDirect; }
    QPushButton& InfoButton() { return Command1; }
    QPushButton& ChooseBackgroundButton() { return CmdChooseBackgroundImage; }
    QLineEdit& BackgroundImageBox() { return backgroundImageBox_; }
    QAction& SkinAction(std::int32_t skin) { return *skinActions_[static_cast<std::size_t>(skin)]; }
    QAction& LanguageAction(std::int32_t language) { return *languageActions_[static_cast<std::size_t>(language - 1)]; }
    QAction& SmallPointAction() { return *smallPointAction_; }
    QAction& BigPointAction() { return *bigPointAction_; }
    QAction& ShowcaseAction() { return *showcaseAction_; }
    QAction& ExportPackageAction() { return *exportPackageAction_; }
    QAction& ImportPackageAction() { return *importPackageAction_; }
    IdleWatch& Idle() { return idleWatch_; }

    // The tip of the day, unless the user switched it off ("TipOfTheDay" "0"); the news
    // panel's daily check asks for it.
    void ShowTipOfTheDayAtStart();
    void ShowAbout();
    void ShowTipOfTheDay();
    void ShowShowcase();
    void OpenManual();

signals:
    // The handle size changed through the menu ("Klein" / "Groß").
    void PathPointSizeChanged(int twips);
    // After the captions of a new language are set.
    void LanguageChanged();
    // The slide show's seconds changed; the text page shows its times in them as well.
    void RestartSecChanged(int seconds);
    // After SetSkin: sliders outside the window's own pages take the colours from here.
    void SkinChanged(const SkinPalette& palette);
    // "Live-Vorschau" on an effect or the text page: the live preview opens on this toolbox tab.
    void livePreviewRequested(int tab);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses OK (a focused push button presses itself); Escape is Cancel. Controls
    // that use either key themselves take it before it reaches the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout(Http& http);
    void BuildEffectPages();
    void PlaceOnScreen();
    // The effect page of tabs 1 ... 5; null for the others.
    EffectAreaPage* EffectPage(int tab) const;
    void BuildMenus();
    // The "Motif" menu: exporting the motif as edited (SettingsFormExport.cpp), and motif
    // packages (SettingsFormPackage.cpp).
    void BuildMotifMenu();
    void ShowVideoExport();
    void AddPackageActions();
    void ImportChosenPackage();
    // Writes the motif as edited, unsaved changes included, into a package the user names.
    void ExportPackage();
    // Repaints the background picture, saying once when it cannot be loaded, and tells the pages.
    void BackgroundPictureChanged();
    void ConnectPages();
    // The dialog loader: the current-motif record into the working copies and every control.
    void LoadDialog();
    void ShowMotifInPages(const MotifDocument& document);
    void ShowProgramValues();
    void StoreProgramValues(clsSettingsProg& settings) const;
    void RebuildListBar();
    void SetWavePreviewInterval(int framerate);
    void ShowBackgroundPath();
    // Text textNumber and the reason the store or the file gave.
    void ReportSaveFailure(std::int32_t textNumber, const Status& failure);
    // Text textNumber, the file's name and the reason, with the critical icon.
    void ReportRefusedFile(std::int32_t textNumber, const std::string& fileName, const QString& reason);
    // The motif with the program values, as OK writes it.
    MotifDocument RecordDocument() const;
    // Writes the record; tells the user and returns false when it could not be written.
    bool WriteRecord();
    // Before the window closes without OK: true when it may close (nothing changed, the user
    // discards the changes, or saves them successfully).
    bool MayCloseWithoutOk();

    Sound& sound_;
    DialogPrompts& prompts_;
    BackgroundPainter background_;
    clsToolTip tooltips_;
    IdleWatch idleWatch_;
    QTimer wavePreviewTimer_;
    bool closing_ = false;
    // What OK would have written right after loading.
    MotifDocument loadedRecord_;

    SkinBackdrop* backdrop_ = nullptr;
    QLabel backgroundLabel_;
    QLineEdit backgroundImageBox_;
    QPushButton CmdChooseBackgroundImage;
    QTabWidget SSTab1;
    PathEditorPage* pathEditor_ = nullptr;
    WavePage* wavePage_ = nullptr;
    SnowPage* snowPage_ = nullptr;
    BubblePage* bubblePage_ = nullptr;
    MysticPage* mysticPage_ = nullptr;
    BarrierPage* barrierPage_ = nullptr;
    TextPage* textPage_ = nullptr;
    std::array<QWidget*, kTabCount> tabPages_{};
    std::array<MotifPage*, kTabCount> motifPages_{};
    QListWidget ListBarSettings;
    SettingsMotive* motivePage_ = nullptr;
    SettingsGeneral* generalPage_ = nullptr;
    SettingsBackground* backgroundPage_ = nullptr;
    SettingsChange* changePage_ = nullptr;
    SettingsMusic* musicPage_ = nullptr;
    QWidget PictureAd;
    QPushButton CmdLoadPath;
    QPushButton CmdSavePath;
    QPushButton CmdSavePathDirect;
    QPushButton CmdOK;
    QPushButton CmdCancel;
    QPushButton Command1;

    std::array<QAction*, 5> skinActions_{};
    std::array<QAction*, 3> languageActions_{};
    QAction* smallPointAction_ = nullptr;
    QAction* bigPointAction_ = nullptr;
    QAction* showcaseAction_ = nullptr;
    std::vector<std::pair<QAction*, std::int32_t>> menuTexts_;  // menu entries and their text numbers
    QMenu* motifMenu_ = nullptr;
    QAction* exportVideoAction_ = nullptr;
    QAction* exportPackageAction_ = nullptr;
    QAction* importPackageAction_ = nullptr;
    VideoExportDialog* videoExport_ = nullptr;  // made when first asked for
    QAction* updateAction_ = nullptr;
    NewsPanel* newsPanel_ = nullptr;
};

}  // namespace tidepane
