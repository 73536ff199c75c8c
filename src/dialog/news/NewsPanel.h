#pragma once
// The news panel on the settings window's right edge: the caption "Information" (LabelAd)
// over a box (PictureAd) of slot buttons (BtnAd) that a news service fills once a day, with
// the connection labels for when it cannot be reached. Its layout is the designed one in
// twips, scaled to the panel's width.
//
// The host (the settings window) places the panel, calls Start at its load, gives it the
// path editor's tab page for the waiting overlay, and answers the requests for the manual,
// the About window and the tips window. The network comes in as a port and addresses open
// through the dialog prompts, so tests can watch both.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace tidepane {

class Http;
class NewsPanelOverlay;
class NewsRefresh;
class DialogPrompts;

class NewsPanel : public QWidget {
    Q_OBJECT

public:
    // The designed sizes in twips.
    static constexpr int kWidthTwips = 2175;        // PictureAd
    static constexpr int kBoxHeightTwips = 5245;    // PictureAd
    static constexpr int kCaptionHeightTwips = 255;  // LabelAd, above the box
    static constexpr int kSlotWidthTwips = 2115;
    static constexpr int kSlotHeightTwips = 915;
    static constexpr int kSlotPitchTwips = 1100;  // slot i's top is (i − 1) · 1100
    static constexpr int kOverlayWidthTwips = 4980;
    static constexpr int kOverlayHeightTwips = 2970;
    // The daily check starts this long after Start.
    static constexpr int kCheckDelayMs = 2000;

    NewsPanel(Http& http, DialogPrompts& prompts, QWidget* parent = nullptr);
    ~NewsPanel() override;

    // The path editor's tab page, on whose middle the waiting overlay lies. Without one the
    // check runs without an overlay.
    void SetOverlayHost(QWidget* pathEditorPage);

    // Shows the cached slots (or, before any service filled the panel, the built-in ones)
    // and starts the timer of the daily check.
    void Start();

    // The daily check (the timer's handler): without a service address nothing is asked;
    // on a day already checked the cached slots stay; otherwise the service is asked while
    // the waiting overlay shows. checkFinished() tells its end.
    void RunDailyCheck();

    // The hidden menu entry "Update...": opens the update page on the service's host. Does
    // nothing without a service address.
    void OpenUpdatePage();

    // Re-captions the labels and built-in slots in the current language.
    void ChangeLanguage();

    // The slot buttons in slot order (for the host's tab order and for tests).
    std::vector<QToolButton*> SlotButtons() const;
    QLabel* ConnectionLabel() const { return connection_; }
    QPushButton* DontCheckTodayButton() const { return dontCheckToday_; }
    bool OverlayShown() const;

    QSize sizeHint() const override;

signals:
    void manualRequested();
    void aboutRequested();
    // The day's check has come to the tips window; the host opens it modally when the
    // user's switch "TipOfTheDay" allows it.
    void tipOfTheDayDue();
    void checkFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Slot {
        QToolButton* button;
        std::string entries;  // the button's tag
        int builtInText;      // text number of a built-in slot's caption, 0 for a service slot
    };

    void ShowCachedSlots();
    void PlaceSlots(const std::vector<std::string>& entriesTexts, bool builtIn);
    void PlaceSlot(std::size_t index, std::string entries, bool builtIn);
    void CaptionSlot(const Slot& slot, std::size_t index);
    void OnSlotClicked(std::size_t index);
    void OnDontCheckToday();
    void ShowConnectionLabels(bool show);
    void FinishCheck();
    void LayOut();
    int Scaled(int twips) const;

    Http& http_;
    DialogPrompts& prompts_;
    QLabel* caption_;           // LabelAd
    QWidget* box_;              // PictureAd
    QLabel* connection_;        // LabelConnection
    QPushButton* dontCheckToday_;  // LabelConnectionHelp
    QPointer<NewsPanelOverlay> overlay_;  // PictureUpdate, on the path editor's page
    std::vector<Slot> slots_;   // slots_[0] holds BtnAd(0), which always exists
    QTimer timer_;              // AdTimer
    NewsRefresh* refresh_ = nullptr;
};

}  // namespace tidepane
