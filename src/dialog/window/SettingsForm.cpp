/*
 * Runs the settings window: tabs for the path editor, five effect areas and the text, plus a
 * further tab whose list bar switches between five property pages. It also holds the menus, the
 * news panel and the OK, Cancel and profile buttons. The constructor loads program settings and
 * the current motif into the global settings objects and shows them in every page. After that,
 * page signals write straight into SettingsProg or SettingsMotiveAll unless IsLoading is set. OK
 * writes the record built from the pages and applies the idle-start box. Every other way of
 * closing compares that record with loadedRecord_, the snapshot taken at the end of the
 * constructor, and asks before discarding.
 */
#include "dialog/window/SettingsForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "dialog/pages/BarrierPage.h"
#include "dialog/widgets/DialogKeys.h"
#include "dialog/window/ListBarIcons.h"
#include "dialog/window/LoadingScope.h"
#include "dialog/news/NewsPanel.h"
#include "dialog/pages/ParticlePages.h"
#include "dialog/path/PathEditorPage.h"
#include "dialog/widgets/Skins.h"
#include "dialog/pages/SnowPage.h"
#include "dialog/pages/TextPage.h"
#include "dialog/widgets/UiText.h"
#include "dialog/pages/WavePage.h"
#include "dialog/widgets/XPSlider.h"
#include "music/Sound.h"
#include "settings/motif/CurrentMotifRecord.h"
#include "settings/motif/EffectParameters.h"
#include "settings/motif/MotifLoading.h"
#include "settings/texts/Texts.h"

namespace tidepane {

namespace {

// The designed window, in twips: its size, the tab control's size and the list bar's width.
constexpr double kWindowWidth = 10140;
constexpr double kWindowHeight = 7020;
// The tab and news widths serve as column stretch factors, so the two columns share extra width at
// about 7635 to 2265.
constexpr int kTabWidth = 7635;
constexpr int kTabHeight = 5550;
constexpr int kNewsPanelWidth = 2265;
// The list bar and page widths are stretch factors on the further tab. The rest of the tab width,
// 630, goes to a trailing stretch.
constexpr int kListBarWidth = 1260;
constexpr int kPageWidth = 5745;
// The window opens at about this share of the screen.
constexpr double kScreenShare = 2.0 / 3.0;

// The record as OK writes it. The profile path is never stored: choosing or saving a profile
// changes nothing OK would write.
MotifDocument StoredPart(MotifDocument document) {
    // Both loadedRecord_ and the comparison in IsModified pass through this, so only differences
    // that OK would write count as modifications.
    if (document.Program) document.Program->Settings.m_BackgroundMTP.clear();
    return document;
}

// Clamps into the 16-bit range of the settings fields: 40000 becomes 32767 and -40000 becomes
// -32768.
std::int16_t Int16Of(std::int32_t value) {
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// The idle watch gets the cursor position to watch and is told whether the wave preview timer is
// running.
SettingsForm::SettingsForm(Sound& sound, DialogPrompts& prompts, Http& http, QWidget* parent)
    : QMainWindow(parent),
      sound_(sound),
      prompts_(prompts),
      idleWatch_([] { return QCursor::pos(); }, [this] { return wavePreviewTimer_.isActive(); }) {
    // BuildMenus connects to newsPanel_, and ConnectPages to pages, that BuildLayout creates, so
    // this order is needed.
    BuildLayout(http);
    BuildMenus();
    ConnectPages();

    LoadDialog();
    // Texts go in before PlaceOnScreen, whose sizing uses sizeHint and so the width of the
    // captions.
    ChangeLanguage();
    PlaceOnScreen();
    newsPanel_->Start();
    // The wave preview timer runs at the loaded framerate from the start.
    SetWavePreviewInterval(motivePage_->Framerate());
    wavePreviewTimer_.start();
    idleWatch_.Start();
    // Taken last, after every page shows the loaded values, so an untouched window is not
    // modified.
    loadedRecord_ = StoredPart(RecordDocument());
}

SettingsForm::~SettingsForm() = default;

void SettingsForm::BuildLayout(Http& http) {
    backdrop_ = new SkinBackdrop(this);
    setCentralWidget(backdrop_);

    // Tab 0: the path editor edits the motif's path records itself.
    pathEditor_ = new PathEditorPage(SettingsMotiveAll, prompts_);
    // The path editor draws on the same background picture that PaintBackground renders for the
    // given size.
    pathEditor_->SetBackgroundSource([this](QSize size, bool quiet) { return PaintBackground(size, quiet).image; });
    tabPages_[TabPathEditor] = pathEditor_;
    motifPages_[TabPathEditor] = pathEditor_;
    SSTab1.addTab(pathEditor_, QString());
    BuildEffectPages();
    // Tabs are added in index order, so each tab's position equals its Tab constant.
    // BuildEffectPages must first fill tabPages_ for every tab from TabWaves up to TabFurther, the
    // text tab included.
    for (int tab = TabWaves; tab < TabFurther; ++tab) SSTab1.addTab(tabPages_[tab], QString());

    // Tab 7: the list bar and the five property pages in one place, one shown at a time.
    auto* further = new QWidget;
    motivePage_ = new SettingsMotive;
    generalPage_ = new SettingsGeneral;
    backgroundPage_ = new SettingsBackground(prompts_);
    changePage_ = new SettingsChange(prompts_);
    musicPage_ = new SettingsMusic(sound_, prompts_);
    // An icon list running from top to bottom without wrapping, whose items cannot be dragged.
    ListBarSettings.setViewMode(QListView::IconMode);
    ListBarSettings.setFlow(QListView::TopToBottom);
    ListBarSettings.setWrapping(false);
    ListBarSettings.setMovement(QListView::Static);
    ListBarSettings.setResizeMode(QListView::Adjust);
    ListBarSettings.setWordWrap(true);
    ListBarSettings.setSpacing(fontMetrics().height() / 2);
    // Icons twice the font height follow the user's font size.
    const int iconSize = fontMetrics().height() * 2;
    ListBarSettings.setIconSize(QSize(iconSize, iconSize));
    ListBarSettings.setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Hintergrund")) + 24);
    auto* pages = new QWidget;
    auto* pagesGrid = new QGridLayout(pages);
    pagesGrid->setContentsMargins(0, 0, 0, 0);
    // All five pages share one grid cell; ShowListItem hides all but the chosen one.
    for (QWidget* page : std::initializer_list<QWidget*>{motivePage_, generalPage_, backgroundPage_, changePage_, musicPage_}) {
        pagesGrid->addWidget(page, 0, 0);
    }
    auto* furtherLayout = new QHBoxLayout(further);
    furtherLayout->addWidget(&ListBarSettings, kListBarWidth);
    furtherLayout->addWidget(pages, kPageWidth);
    furtherLayout->addStretch(kTabWidth - kListBarWidth - kPageWidth);
    tabPages_[TabFurther] = further;
    SSTab1.addTab(further, QString());
    SSTab1.setAutoFillBackground(true);
    // Every tab caption shows whole in every language: the window is as wide as the tabs.
    SSTab1.setUsesScrollButtons(false);
    SSTab1.setElideMode(Qt::ElideNone);

    // The background picture row above the tabs.
    backgroundImageBox_.setReadOnly(true);
    // The label's shortcut goes to the choose button, since the path box is read-only.
    backgroundLabel_.setBuddy(&CmdChooseBackgroundImage);
    auto* header = new QHBoxLayout;
    header->addWidget(&backgroundLabel_);
    header->addWidget(&backgroundImageBox_, 1);
    header->addWidget(&CmdChooseBackgroundImage);

    CmdSavePathDirect.setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    CmdOK.setDefault(true);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* button : {&CmdLoadPath, &CmdSavePath, &CmdSavePathDirect}) bottom->addWidget(button);
    bottom->addStretch(1);
    // The profile buttons sit on the left and OK, Cancel and Command1 on the right, pushed apart
    // by the stretch.
    for (QPushButton* button : {&CmdOK, &CmdCancel, &Command1}) bottom->addWidget(button);

    PictureAd.setAutoFillBackground(true);
    PictureAd.setObjectName(QStringLiteral("NewsPanelPlace"));
    auto* newsLayout = new QVBoxLayout(&PictureAd);
    newsLayout->setContentsMargins(0, 0, 0, 0);
    newsPanel_ = new NewsPanel(http, prompts_);
    newsPanel_->SetOverlayHost(pathEditor_);
    newsLayout->addWidget(newsPanel_);
    connect(newsPanel_, &NewsPanel::manualRequested, this, &SettingsForm::OpenManual);
    connect(newsPanel_, &NewsPanel::aboutRequested, this, &SettingsForm::ShowAbout);
    connect(newsPanel_, &NewsPanel::tipOfTheDayDue, this, &SettingsForm::ShowTipOfTheDayAtStart);

    auto* grid = new QGridLayout(backdrop_);
    grid->addLayout(header, 0, 0);
    grid->addWidget(&SSTab1, 1, 0);
    // The news panel spans the header and tab rows in the second column; the button row spans both
    // columns.
    grid->addWidget(&PictureAd, 0, 1, 2, 1);
    grid->addLayout(bottom, 2, 0, 1, 2);
    grid->setColumnStretch(0, kTabWidth);
    grid->setColumnStretch(1, kNewsPanelWidth);
    grid->setRowStretch(1, kTabHeight);

    // A precise timer keeps the wave preview's frame interval close to the framerate.
    wavePreviewTimer_.setTimerType(Qt::PreciseTimer);
}

// About two thirds of the screen, in the designed proportions, in the middle of it; taller
// where the pages' controls need it and the screen has the room. Sized once the texts are in.
void SettingsForm::PlaceOnScreen() {
    // Without a primary screen, the window keeps its default size and place.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Example: an available area of 1920 by 1040 gives 1280 by 886. 886 is above 693, which is
        // two thirds of 1040, so the window becomes 1001 by 693.
        int width = static_cast<int>(available.width() * kScreenShare);
        int height = static_cast<int>(width * kWindowHeight / kWindowWidth);
        if (height > available.height() * kScreenShare) {
            height = static_cast<int>(available.height() * kScreenShare);
            width = static_cast<int>(height * kWindowWidth / kWindowHeight);
        }
        // Grows towards the size hint's height but never past 90% of the available height, and
        // never below the computed height.
        height = std::max(height, std::min(sizeHint().height(), available.height() * 9 / 10));
        // expandedTo keeps the window at least at its minimum size hint.
        resize(QSize(width, height).expandedTo(minimumSizeHint()));
        // Centres the window in the available area.
        move(available.center() - rect().center());
    }
}

void SettingsForm::BuildEffectPages() {
    // All effect pages share one host: the motif settings, the path editor's model, the loading
    // flag by reference, and the prompts.
    const EffectPageHost host{SettingsMotiveAll, pathEditor_->Model(), IsLoading, prompts_};
    wavePage_ = new WavePage(host);
    snowPage_ = new SnowPage(host);
    bubblePage_ = new BubblePage(host);
    mysticPage_ = new MysticPage(host);
    barrierPage_ = new BarrierPage(host);
    const std::pair<int, EffectAreaPage*> effectPages[] = {
        {TabWaves, wavePage_}, {TabSnow, snowPage_}, {TabBubbles, bubblePage_}, {TabMystic, mysticPage_}, {TabBarrier, barrierPage_}};
    for (const auto& [tab, page] : effectPages) {
        tabPages_[tab] = page;
        motifPages_[tab] = page;
        // Each page previews on the background picture rendered at its own size.
        page->SetBackgroundSource([this](QSize size, bool quiet) { return PaintBackground(size, quiet).image; });
        connect(page, &EffectAreaPage::livePreviewRequested, this, &SettingsForm::livePreviewRequested);
        // A page that changes the current path makes the path editor redraw.
        connect(page, &EffectAreaPage::currentPathChanged, pathEditor_, &PathEditorPage::Refresh);
    }
    // The wave page follows the window's preview timer, whose interval is set from the framerate.
    wavePage_->FollowPreviewTimer(wavePreviewTimer_);

    // The text page reads the slide show seconds from the change page each time it asks, and
    // renders the background with quiet set.
    textPage_ = new TextPage({SettingsMotiveText, IsLoading, prompts_, [this] { return changePage_->RestartSec(); },
                              [this](QSize canvas) { return PaintBackground(canvas, true).image; }});
    tabPages_[TabText] = textPage_;
    motifPages_[TabText] = textPage_;
    connect(textPage_, &TextPage::livePreviewRequested, this, &SettingsForm::livePreviewRequested);
    connect(this, &SettingsForm::RestartSecChanged, textPage_, &TextPage::RestartSecChanged);
}

EffectAreaPage* SettingsForm::EffectPage(int tab) const {
    // Returns null for tabs outside the effect range; the cast relies on tabPages_ holding effect
    // pages there.
    return tab >= TabWaves && tab <= TabBarrier ? static_cast<EffectAreaPage*>(tabPages_[tab]) : nullptr;
}

// Looks for the effect page whose Effect matches; an effect that no page shows counts as all
// areas.
bool SettingsForm::AllAreas(std::string_view effect) const {
    for (int tab = TabWaves; tab <= TabBarrier; ++tab) {
        if (EffectPage(tab)->Effect() == effect) return EffectPage(tab)->AllAreas();
    }
    return true;
}

SnowSetting SettingsForm::SnowValues() const { return snowPage_->Values(); }

void SettingsForm::SetSnowValues(const SnowSetting& snow) { snowPage_->SetValues(snow); }

void SettingsForm::RefreshCurrentPage() {
    // Only an effect tab has areas to refresh; other tabs are left alone.
    if (EffectAreaPage* page = EffectPage(SSTab1.currentIndex())) page->AreaChanged();
}

void SettingsForm::BuildMenus() {
    // Each menu entry with the number of its caption in the text tables.
    auto captioned = [this](QAction* action, std::int32_t textNumber) {
        // menuTexts_ collects every captioned action, so the LanguageChanged handler below can
        // recaption them all.
        menuTexts_.emplace_back(action, textNumber);
        return action;
    };
    QMenu* skinMenu = menuBar()->addMenu(QString());
    captioned(skinMenu->menuAction(), 1408);
    auto* skins = new QActionGroup(this);
    // Pairs of caption number and skin number. The menu order differs from the skin numbers, and
    // skinActions_ is indexed by skin number, so the third entry goes into skinActions_[1].
    const std::pair<std::int32_t, std::int32_t> skinEntries[] = {{1409, 0}, {1410, 2}, {1411, 1}, {1412, 3}, {1413, 4}};
    for (const auto& [textNumber, skin] : skinEntries) {
        QAction* action = captioned(skinMenu->addAction(QString()), textNumber);
        action->setCheckable(true);
        skins->addAction(action);
        skinActions_[static_cast<std::size_t>(skin)] = action;
        connect(action, &QAction::triggered, this, [this, number = skin] { ApplySkin(number); });
    }

    QMenu* pathMenu = menuBar()->addMenu(QString());
    captioned(pathMenu->menuAction(), 113);
    QMenu* sizeMenu = pathMenu->addMenu(QString());
    captioned(sizeMenu->menuAction(), 1400);
    auto* sizes = new QActionGroup(this);
    smallPointAction_ = captioned(sizeMenu->addAction(QString()), 1401);
    bigPointAction_ = captioned(sizeMenu->addAction(QString()), 1402);
    // Checkable and in one action group, so only one point size is checked at a time.
    for (QAction* action : {smallPointAction_, bigPointAction_}) {
        action->setCheckable(true);
        sizes->addAction(action);
    }
    connect(smallPointAction_, &QAction::triggered, this, [this] { ChoosePathPointSize(0); });
    connect(bigPointAction_, &QAction::triggered, this, [this] { ChoosePathPointSize(1); });

    BuildMotifMenu();

    // Named in two languages and each language in its own, so every user finds the way back.
    QMenu* languageMenu = menuBar()->addMenu(QStringLiteral("Sprache/Language"));
    auto* languages = new QActionGroup(this);
    const char* const languageNames[] = {"Deutsch", "English", "Italiano"};
    // The names and the actions are indexed by language - 1.
    for (std::int32_t language = kLanguageGerman; language <= kLanguageItalian; ++language) {
        QAction* action = languageMenu->addAction(QString::fromUtf8(languageNames[language - 1]));
        action->setCheckable(true);
        languages->addAction(action);
        languageActions_[static_cast<std::size_t>(language - 1)] = action;
        connect(action, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
    }

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("?"));
    connect(helpMenu->addAction(QStringLiteral("Info...")), &QAction::triggered, this, &SettingsForm::ShowAbout);
    connect(captioned(helpMenu->addAction(QString()), 1407), &QAction::triggered, this, &SettingsForm::ShowTipOfTheDay);
    connect(captioned(helpMenu->addAction(QString()), 1403), &QAction::triggered, this, &SettingsForm::OpenManual);
    updateAction_ = captioned(helpMenu->addAction(QString()), 1414);
    // The update entry starts hidden; when triggered it opens the news panel's update page.
    updateAction_->setVisible(false);
    connect(updateAction_, &QAction::triggered, newsPanel_, &NewsPanel::OpenUpdatePage);

    showcaseAction_ = captioned(menuBar()->addAction(QString()), 1404);
    connect(showcaseAction_, &QAction::triggered, this, &SettingsForm::ShowShowcase);
    connect(this, &SettingsForm::LanguageChanged, this, [this] {
        for (const auto& [action, textNumber] : menuTexts_) action->setText(UiText(textNumber));
    });
}

void SettingsForm::ConnectPages() {
    connect(&CmdOK, &QPushButton::clicked, this, &SettingsForm::CommitAndClose);
    connect(&CmdCancel, &QPushButton::clicked, this, &SettingsForm::CancelAndClose);
    connect(&Command1, &QPushButton::clicked, this, &SettingsForm::ShowAbout);
    connect(&CmdLoadPath, &QPushButton::clicked, this, &SettingsForm::LoadProfile);
    connect(&CmdSavePath, &QPushButton::clicked, this, [this] { SaveProfile(true); });
    connect(&CmdSavePathDirect, &QPushButton::clicked, this, [this] { SaveProfile(false); });
    connect(&CmdChooseBackgroundImage, &QPushButton::clicked, this, &SettingsForm::ChooseBackgroundImage);
    // ShowListItem takes an item number one above the zero-based row and indexes its pages by item
    // - 1.
    connect(&ListBarSettings, &QListWidget::currentRowChanged, this, [this](int row) { ShowListItem(row + 1); });
    // A screen reader selects an item without making it current; the selected item's page shows.
    connect(&ListBarSettings, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = ListBarSettings.selectedItems();
        if (!selected.isEmpty()) ListBarSettings.setCurrentItem(selected.first());
    });
    // When the idle watch reports idleness, the window shows the showcase.
    connect(&idleWatch_, &IdleWatch::Idle, this, &SettingsForm::ShowShowcase);
    connect(this, &SettingsForm::PathPointSizeChanged, pathEditor_, &PathEditorPage::SetPathPointSize);
    connect(&SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        // The music page shows the information of a file typed in meanwhile.
        if (tab == TabFurther) musicPage_->DisplayMP3Info();
        // Effect and text tabs get EnterTab each time they become current.
        if (EffectAreaPage* page = EffectPage(tab)) page->EnterTab();
        if (tab == TabText) textPage_->EnterTab();
        // Back on the path editor, a path is selected again.
        if (tab != TabPathEditor || pathEditor_->Model().CurrentPath() != -1) return;
        pathEditor_->Model().SetCurrentPath(0);
        pathEditor_->Refresh();
    });

    // The preview timer follows the framerate even while loading, but the motif's framerate is
    // stored only outside loading.
    connect(motivePage_, &SettingsMotive::FramerateChange, this, [this](int framerate) {
        SetWavePreviewInterval(framerate);
        if (!IsLoading) SettingsMotiveAll.m_Framerate = Int16Of(framerate);
    });
    connect(motivePage_, &SettingsMotive::ShowFPSChange, this, [this](bool show) {
        if (!IsLoading) SettingsProg.m_ShowFPS = show;
    });
    // Each of these handlers copies one value into SettingsProg, and is skipped while pages are
    // filled under the loading flag.
    connect(backgroundPage_, &SettingsBackground::ScaleBackgroundChange, this, [this] {
        if (!IsLoading) SettingsProg.m_MaximizeBackground = backgroundPage_->MaximizeBackground();
    });
    connect(backgroundPage_, &SettingsBackground::ColorBackgroundChange, this, [this] {
        if (!IsLoading) SettingsProg.m_ColorBackground = backgroundPage_->ColorBackground();
    });
    connect(backgroundPage_, &SettingsBackground::SizeBackgroundChange, this, [this] {
        if (!IsLoading) SettingsProg.m_SizeBackground = Int16Of(backgroundPage_->SizeBackground());
    });
    connect(changePage_, &SettingsChange::UseTransitionColorChange, this, [this] {
        if (!IsLoading) SettingsProg.m_UseTransitionColor = changePage_->UseTransitionColor();
    });
    connect(changePage_, &SettingsChange::TransitionColorChange, this, [this] {
        if (!IsLoading) SettingsProg.m_ColorTransition = changePage_->ColorTransition();
    });
    connect(changePage_, &SettingsChange::RestartSecChange, this, [this] {
        // The text page shows its delay and duration in seconds of the slide show as well.
        const LoadingScope loading(IsLoading);
        // Emitted under the loading flag, so the text page's own change handlers, which see
        // IsLoading through their host, store nothing while they take the new seconds.
        emit RestartSecChanged(changePage_->RestartSec());
    });
}

void SettingsForm::LoadDialog() {
    // The program settings load first, since the point size, the skin and the program values below
    // come from SettingsProg.
    SettingsProg.LoadSettings();
    // Fills the global motif settings from which the document below is built.
    LoadMotif("", SettingsMotiveAll, SettingsMotiveText);
    const std::int32_t language = CurrentLanguage();
    for (std::int32_t entry = kLanguageGerman; entry <= kLanguageItalian; ++entry) {
        LanguageAction(entry).setChecked(entry == language);
    }
    ChoosePathPointSize(SettingsProg.m_PathPointSize);

    MotifDocument document = MotifDocumentOf(SettingsMotiveAll, SettingsMotiveText);
    // Only this document carries the program values; a profile's document does not.
    document.Program = ProgramValues{language, SettingsProg};
    ShowMotifInPages(document);
    ApplySkin(SettingsProg.m_Skin);
    ShowProgramValues();
    ShowBackgroundPath();
}

void SettingsForm::ShowMotifInPages(const MotifDocument& document) {
    // The framerate and logo duration go to the motive property page, which is not a MotifPage;
    // everything else goes to each MotifPage.
    motivePage_->SetFramerate(document.Motive.m_Framerate);
    motivePage_->SetLogoDuration(document.Motive.m_LogoDuration);
    for (MotifPage* page : motifPages_) {
        // Entries of motifPages_ may be null, for tabs that are not MotifPages, such as the
        // further tab.
        if (page) page->ShowDocument(document);
    }
}

void SettingsForm::ShowProgramValues() {
    const clsSettingsProg& settings = SettingsProg;
    generalPage_->SetPosX(settings.m_PosX);
    generalPage_->SetPosY(settings.m_PosY);
    generalPage_->SetPosW(settings.m_PosW);
    generalPage_->SetPosH(settings.m_PosH);
    generalPage_->SetResizable(settings.m_Resizable);
    backgroundPage_->SetColorBackground(settings.m_ColorBackground);
    backgroundPage_->SetSizeBackground(settings.m_SizeBackground);
    changePage_->SetRestartSec(settings.m_RestartSec);
    musicPage_->SetBackgroundSound(settings.m_BackgroundSound);
    musicPage_->SetLoopSound(settings.m_LoopSound);
    changePage_->SetColorTransition(settings.m_ColorTransition);
    changePage_->SetUseTransitionColor(settings.m_UseTransitionColor);
    // One option of each pair is always selected.
    if (settings.m_MaximizeBackground) backgroundPage_->SetMaximizeBackground(true);
    else backgroundPage_->SetPropBackground(true);
    // Mode 0 is the screen saver; any other value selects the application mode.
    if (settings.m_ModeApplication == 0) generalPage_->SetModeScreensaver(true);
    else generalPage_->SetModeApplication(true);
    motivePage_->SetShowFPS(settings.m_ShowFPS);
    changePage_->SetChangeBackground(settings.m_ChangeBackground);
    // Random order wins when both are stored, as the later of the two settings.
    if (settings.m_RandomizeBackground || !settings.m_SortBackground) changePage_->SetRandomizeBackground(true);
    else changePage_->SetSortBackground(true);
}

// Fields not set here keep what the caller's copy held; RecordDocument starts that copy from
// SettingsProg.
void SettingsForm::StoreProgramValues(clsSettingsProg& settings) const {
    settings.m_ShowFPS = motivePage_->ShowFPS();
    // The skin has no page control, so it is taken from SettingsProg.
    settings.m_Skin = Int16Of(SettingsProg.m_Skin);
    settings.m_ModeApplication = generalPage_->ModeApplication() ? 1 : 0;
    // Position and size are each clamped into 16 bits.
    const QRect place = generalPage_->Place();
    settings.m_PosX = Int16Of(place.x());
    settings.m_PosY = Int16Of(place.y());
    settings.m_PosW = Int16Of(place.width());
    settings.m_PosH = Int16Of(place.height());
    settings.m_Resizable = generalPage_->Resizable();
    settings.m_MaximizeBackground = backgroundPage_->MaximizeBackground();
    settings.m_ColorBackground = backgroundPage_->ColorBackground();
    settings.m_SizeBackground = Int16Of(backgroundPage_->SizeBackground());
    settings.m_ChangeBackground = changePage_->ChangeBackground();
    settings.m_SortBackground = changePage_->SortBackground();
    settings.m_RandomizeBackground = changePage_->RandomizeBackground();
    settings.m_RestartSec = Int16Of(changePage_->RestartSec());
    settings.m_UseTransitionColor = changePage_->UseTransitionColor();
    settings.m_ColorTransition = changePage_->ColorTransition();
    settings.m_BackgroundSound = musicPage_->BackgroundSound();
    settings.m_LoopSound = musicPage_->LoopSound();
}

MotifDocument SettingsForm::CurrentDocument() const {
    // Starts from the global motif settings, then each page overwrites its own part; the framerate
    // and logo duration come last, from the motive page.
    MotifDocument document = MotifDocumentOf(SettingsMotiveAll, SettingsMotiveText);
    for (const MotifPage* page : motifPages_) {
        if (page) page->StoreDocument(document);
    }
    document.Framerate = motivePage_->Framerate();
    document.Motive.m_Framerate = document.Framerate;
    document.Motive.m_LogoDuration = motivePage_->LogoDuration();
    return document;
}

MotifDocument SettingsForm::RecordDocument() const {
    // The program values here are SettingsProg overlaid with the pages' current values and the
    // checked language.
    MotifDocument document = CurrentDocument();
    ProgramValues program{CheckedLanguage(), SettingsProg};
    StoreProgramValues(program.Settings);
    document.Program = program;
    return document;
}

bool SettingsForm::WriteRecord() {
    // The record is written first, and the idle-start entry is applied only when that succeeds.
    // Either failure is reported and keeps the window open.
    if (const Status written = WriteCurrentMotifRecord(RecordDocument()); !written) {
        ReportSaveFailure(kSettingsNotSavedText, written);
        return false;
    }
    if (const Status applied = generalPage_->IdleStart().Apply(); !applied) {
        ReportSaveFailure(kSettingsNotSavedText, applied);
        return false;
    }
    return true;
}

void SettingsForm::CommitAndClose() {
    if (!WriteRecord()) return;
    // closing_ keeps closeEvent from asking about changes that were just written.
    closing_ = true;
    close();
}

// Cancel goes through closeEvent, which asks before discarding changes.
void SettingsForm::CancelAndClose() { close(); }

bool SettingsForm::IsModified() const {
    // Changed pages or a changed idle-start box each count as a modification.
    return StoredPart(RecordDocument()) != loadedRecord_ || generalPage_->IdleStart().IsChanged();
}

bool SettingsForm::MayCloseWithoutOk() {
    if (!IsModified()) return true;
    switch (prompts_.AskSaveChanges(this)) {
    // Save lets the window close only if writing succeeds.
    case SaveChangesAnswer::Save: return WriteRecord();
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Back: break;
    }
    // Back keeps the window open.
    return false;
}

void SettingsForm::closeEvent(QCloseEvent* event) {
    // Cancel, Escape and the close box come here without OK; none writes unasked.
    if (!closing_ && !MayCloseWithoutOk()) {
        event->ignore();
        return;
    }
    // Set before the cleanup, so any later close event skips the question.
    closing_ = true;
    // Music is stopped both in the page and in Sound, and the timers stop, before the window
    // closes.
    musicPage_->StopPreview();
    sound_.StopMusic();
    RemoveTooltips();
    idleWatch_.Stop();
    wavePreviewTimer_.stop();
    event->accept();
}

void SettingsForm::keyPressEvent(QKeyEvent* event) {
    // Keys that HandleDialogKey does not handle go to QMainWindow.
    if (!HandleDialogKey(*event, *this, [this] { CommitAndClose(); }, [this] { CancelAndClose(); })) {
        QMainWindow::keyPressEvent(event);
    }
}

void SettingsForm::ShowListItem(int item) {
    QWidget* pages[] = {motivePage_, generalPage_, backgroundPage_, changePage_, musicPage_};
    for (QWidget* page : pages) page->hide();
    // Every page is hidden first, so an item outside ItemMotive to ItemMusic leaves no page shown.
    if (item >= ItemMotive && item <= ItemMusic) pages[item - 1]->show();
}

void SettingsForm::ChooseLanguage(std::int32_t language) {
    SetLanguage(language);
    for (std::int32_t entry = kLanguageGerman; entry <= kLanguageItalian; ++entry) {
        LanguageAction(entry).setChecked(entry == language);
    }
    ChangeLanguage();
}

std::int32_t SettingsForm::CheckedLanguage() const {
    // The checked menu entry decides the language that is written; German applies when neither
    // English nor Italian is checked.
    if (languageActions_[1]->isChecked()) return kLanguageEnglish;
    if (languageActions_[2]->isChecked()) return kLanguageItalian;
    return kLanguageGerman;
}

void SettingsForm::ChoosePathPointSize(std::int32_t size) {
    // Anything but 1 becomes 0, so a stored 2 gives the small points.
    SettingsProg.m_PathPointSize = size == 1 ? 1 : 0;
    bigPointAction_->setChecked(size == 1);
    smallPointAction_->setChecked(size != 1);
    // The editor receives the size in twips.
    emit PathPointSizeChanged(PathPointSizeTwips());
}

int SettingsForm::PathPointSizeTwips() const {
    return SettingsProg.m_PathPointSize == 1 ? kBigPathPoint : kSmallPathPoint;
}

void SettingsForm::SetWavePreviewInterval(int framerate) {
    // FrameIntervalMs turns the framerate into the preview timer's interval.
    wavePreviewTimer_.setInterval(FrameIntervalMs(framerate));
}

QWidget* SettingsForm::TabPage(int tab) const {
    // Null outside 0 to kTabCount - 1.
    return tab >= 0 && tab < kTabCount ? tabPages_[tab] : nullptr;
}

QWidget& SettingsForm::NewsPanelPlace() { return PictureAd; }

}  // namespace tidepane
