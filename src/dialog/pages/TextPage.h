#pragma once
// Tab 6 of the settings window: the two animated text lines. Two text boxes with an option
// button each choose the line being edited (the chosen box grows, the other shrinks); the
// font button, the smoothing box, the start and end transparency, the delay and duration in
// percent of the slide show's seconds (shown in seconds beside them) and the two markers on
// the position picture edit the chosen line. Every change goes into the working texts at once.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "dialog/widgets/DialogPrompts.h"
#include "dialog/window/MotifPage.h"
#include "dialog/pages/TextLinesPreview.h"
#include "dialog/pages/TextPositionPicture.h"
#include "dialog/widgets/ToolTip.h"
#include "dialog/toolbox/ToolboxControls.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/SettingsMotiveText.h"

namespace tidepane {

class ToolboxSlider;
class XPSlider;

// What the text page works on: the window's working texts, its loading flag, its prompts, the
// slide show's seconds on the change page and the motif's background for the miniature.
struct TextPageHost {
    clssettingsMotiveText& texts;
    bool& isLoading;
    DialogPrompts& prompts;
    std::function<int()> restartSec;
    CanvasBackground background;
};

// The seconds label of the delay and duration sliders: percent of the slide show's seconds,
// to one decimal in the user's number format, then "Sek.".
QString SecondsLabel(int percent, int restartSec);

class TextPage final : public QWidget, public MotifPage {
    Q_OBJECT
public:
    static constexpr int kChosenHeightTwips = 1845;  // the chosen line's box when laid out at once
    static constexpr int kOtherHeightTwips = 375;    // the other box
    static constexpr int kGrowUntilTwips = 1814;     // the animation grows the box beyond this
    static constexpr int kStepPixels = 5;
    static constexpr int kStepMs = 20;

    explicit TextPage(const TextPageHost& host, QWidget* parent = nullptr);

    // Entering the tab: both boxes laid out at once for line 1, which is chosen.
    void EnterTab();
    // Chooses line 0 or 1: its option pressed, its box highlighted and growing, and the
    // controls showing its setting.
    void ChooseLine(int line);
    // The chosen line, or -1.
    int ChosenLine() const;
    // The slide show's seconds changed: both seconds labels follow.
    void RestartSecChanged();
    // Stores the controls into the chosen line's setting; nothing while the window loads.
    void Store();

    void ShowDocument(const MotifDocument& document) override;
    void StoreDocument(MotifDocument& document) const override;
    void BackgroundPictureChanged() override { positions_.PreviewChanged(); }
    void ChangeLanguage() override;
    void AddTooltips(clsToolTip& tooltips);

    QLineEdit& LineBox(int line) { return Textzeile[static_cast<std::size_t>(line)]; }
    QRadioButton& LineOption(int line) { return OptTextzeile[static_cast<std::size_t>(line)]; }
    QPushButton& FontButton() { return CmdFont; }
    QCheckBox& SmoothingBox() { return ChkTextAA; }
    QLabel& DelayLabel() { return LabelDelay; }
    QLabel& DurationLabel() { return LabelDuration; }
    TextPositionPicture& Positions() { return positions_; }
    QPushButton& LivePreviewButton() { return livePreview_; }
    bool IsSizing() const { return sizing_.isActive(); }
    // Box heights in designed pixels.
    double BoxHeight(int line) const { return heights_[static_cast<std::size_t>(line)]; }

signals:
    void livePreviewRequested(int tab);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    clsTextSetting* ChosenSetting();
    void ShowSetting();
    void SizingTick();
    void ApplyHeights();
    void ChooseFont();
    void TextEdited(int line);
    void UpdateSecondsLabels();
    void ShowBoxFont(int line);
    void ShowBoxColours(int line);
    clsTextline& Line(int line);

    TextPageHost host_;
    std::array<tidepane::TextBox, 2> boxes_;  // text and font as the writers store them
    std::array<double, 2> heights_{};
    QTimer sizing_;

    std::array<QRadioButton, 2> OptTextzeile;
    std::array<QLineEdit, 2> Textzeile;
    QPushButton CmdFont;
    QCheckBox ChkTextAA;
    QGroupBox transparencyFrame_;
    QGroupBox positionFrame_;
    QGroupBox generalFrame_;
    std::vector<ToolboxSlider*> sliders_;
    XPSlider* delaySlider_ = nullptr;     // of sliders_: the delay and the duration, whose labels
    XPSlider* durationSlider_ = nullptr;  // show them in seconds
    QLabel LabelDelay;
    QLabel LabelDuration;
    TextPositionPicture positions_;
    QPushButton livePreview_;
    BoundControls<clsTextSetting> controls_;
};

}  // namespace tidepane
