#include "dialog/pages/TextPage.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "base/NumberConventions.h"
#include "base/UserDecimal.h"
#include "dialog/widgets/EditedText.h"
#include "dialog/widgets/FontChooser.h"
#include "dialog/window/LoadingScope.h"
#include "dialog/pages/PageSliders.h"
#include "dialog/widgets/StoredColor.h"
#include "dialog/widgets/Twips.h"
#include "dialog/widgets/UiText.h"
#include "settings/motif/SettingFields.h"

namespace tidepane {

namespace {

// The tab number sent with livePreviewRequested.
constexpr int kLiveTextTab = 4;
// The designed tab, in pixels: the box heights scale with the page like the rest of it.
constexpr double kDesignedWidth = 7635.0 / kTwipsPerPixel;
constexpr double kDesignedHeight = 5550.0 / kTwipsPerPixel;
// The box shows the line's font up to this size; a larger font would not fit it.
constexpr double kLargestBoxFontPoints = 28.0;
// How far apart in lightness a box's text and its background stay.
constexpr int kLeastLightnessContrast = 80;

// Index 0 or 1 gives the key of that line's entry in m_TextSettings.
const char* const kKeys[] = {"0", "1"};

const SettingField<clsTextSetting>& Row(auto member) { return FieldOf(kTextTimingFields, member); }

// Text boxes tell their page when they take the focus: that chooses their line.
class FocusWatch final : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> entered) : QObject(parent), entered_(std::move(entered)) {}
    // Returning false lets the focus event still reach the box.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) entered_();
        return false;
    }

private:
    std::function<void()> entered_;
};

}  // namespace

QString SecondsLabel(int percent, int restartSec) {
    // Rounds to tenths: 25 percent of 30 seconds gives 75, so 7.5; 33 percent of 10 gives 33, so
    // 3.3.
    const double seconds = nearest(percent / 100.0 * restartSec * 10.0) / 10.0;
    return QString::fromStdString(UserDecimalText(seconds, 1)) + QLatin1Char(' ') + UiText(122);
}

TextPage::TextPage(const TextPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    // The two lines, each an option button beside its box.
    auto* lines = new QGridLayout;
    for (int line = 0; line < 2; ++line) {
        QRadioButton& option = OptTextzeile[static_cast<std::size_t>(line)];
        QLineEdit& box = Textzeile[static_cast<std::size_t>(line)];
        // Without auto-exclusion, clicking a checked option unchecks it; the clicked handler then
        // runs ChooseLine, which checks it again and clears the other.
        option.setAutoExclusive(false);
        lines->addWidget(&option, line, 0, Qt::AlignTop);
        lines->addWidget(&box, line, 1, Qt::AlignTop);
        connect(&option, &QRadioButton::clicked, this, [this, line] { ChooseLine(line); });
        // The filter is parented to the page. The line is chosen again only when it differs, so
        // focusing the chosen box does not restart the sizing or reshow the setting.
        box.installEventFilter(new FocusWatch(this, [this, line] {
            if (ChosenLine() != line) ChooseLine(line);
        }));
        // Every keystroke writes the line's text and refreshes the preview.
        connect(&box, &QLineEdit::textChanged, this, [this, line] { TextEdited(line); });
    }
    // The stretching empty row pushes the font row to the bottom.
    lines->setRowStretch(2, 1);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(&CmdFont);
    fontRow->addWidget(&ChkTextAA);
    fontRow->addStretch(1);
    lines->addLayout(fontRow, 3, 0, 1, 2);

    const auto store = [this] { Store(); };
    auto* transparency = new QVBoxLayout(&transparencyFrame_);
    for (auto member : {&clsTextSetting::StartTransparency, &clsTextSetting::EndTransparency}) {
        sliders_.push_back(AddPageSlider(*transparency, controls_, Row(member), store));
    }
    auto* general = new QVBoxLayout(&generalFrame_);
    for (auto [member, label, slider] : {std::tuple{&clsTextSetting::StartDelay, &LabelDelay, &delaySlider_},
                                         std::tuple{&clsTextSetting::Duration, &LabelDuration, &durationSlider_}}) {
        sliders_.push_back(AddPageSlider(*general, controls_, Row(member), store));
        *slider = &sliders_.back()->Slider();
        general->addWidget(label);
        label->setAlignment(Qt::AlignRight);
        // The seconds label follows each move of its slider.
        connect(&sliders_.back()->Slider(), &XPSlider::Change, this, &TextPage::UpdateSecondsLabels);
    }
    BindPageBox(ChkTextAA, controls_, Row(&clsTextSetting::AA), store);

    // The markers' left and top edges, rounded to whole pixels.
    const auto bindMarker = [this](auto memberX, auto memberY, TextPositionPicture::Marker marker) {
        // Each setter keeps the marker's other coordinate, so the X row and the Y row can be shown
        // one after the other.
        controls_.Add(
            Row(memberX), [this, marker] { return NearestInt(positions_.MarkerPosition(marker).x()); },
            [this, marker](int x) { positions_.SetMarkerPosition(marker, {double(x), positions_.MarkerPosition(marker).y()}); });
        controls_.Add(
            Row(memberY), [this, marker] { return NearestInt(positions_.MarkerPosition(marker).y()); },
            [this, marker](int y) { positions_.SetMarkerPosition(marker, {positions_.MarkerPosition(marker).x(), double(y)}); });
    };
    bindMarker(&clsTextSetting::StartX, &clsTextSetting::StartY, TextPositionPicture::Start);
    bindMarker(&clsTextSetting::endX, &clsTextSetting::EndY, TextPositionPicture::End);
    // Dragging a marker stores the chosen setting like any slider change.
    connect(&positions_, &TextPositionPicture::moved, this, store);
    auto* position = new QVBoxLayout(&positionFrame_);
    position->addWidget(&positions_);
    // Without a screen the canvas is 1024 wide; the preview is drawn at 20 frames a second.
    positions_.SetPreviewSource([this](QSize size) {
        const QScreen* screen = this->screen();
        const QSize canvas = TextPreviewCanvas(screen ? screen->size().width() : 1024);
        return DrawTextLinesPreview(host_.texts, 20, canvas, host_.background, size);
    });

    connect(&CmdFont, &QPushButton::clicked, this, &TextPage::ChooseFont);
    connect(&livePreview_, &QPushButton::clicked, this, [this] { emit livePreviewRequested(kLiveTextTab); });
    // The font button's caption is fixed and is not changed by ChangeLanguage.
    CmdFont.setText(QStringLiteral("Font..."));

    auto* settings = new QGridLayout;
    settings->addWidget(&transparencyFrame_, 0, 0);
    settings->addWidget(&generalFrame_, 0, 1);
    settings->addWidget(&positionFrame_, 1, 0, 1, 2);
    settings->setRowStretch(1, 1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(lines, 0, 0);
    layout->addLayout(settings, 0, 1);
    layout->addWidget(&livePreview_, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    sizing_.setInterval(kStepMs);
    connect(&sizing_, &QTimer::timeout, this, &TextPage::SizingTick);
    heights_ = {kChosenHeightTwips / double(kTwipsPerPixel), kOtherHeightTwips / double(kTwipsPerPixel)};
    ApplyHeights();
}


// Any value other than 0 selects the second line.
clsTextline& TextPage::Line(int line) { return line == 0 ? host_.texts.m_Textline1 : host_.texts.m_Textline2; }

int TextPage::ChosenLine() const {
    if (OptTextzeile[0].isChecked()) return 0;
    if (OptTextzeile[1].isChecked()) return 1;
    return -1;
}

clsTextSetting* TextPage::ChosenSetting() {
    const int line = ChosenLine();
    if (line < 0) return nullptr;
    const auto found = host_.texts.m_TextSettings.find(kKeys[line]);
    // A line without an entry yields null; Store then writes nothing and ShowSetting leaves the
    // controls as they are.
    return found == host_.texts.m_TextSettings.end() ? nullptr : &found->second;
}

void TextPage::EnterTab() {
    heights_ = {kChosenHeightTwips / double(kTwipsPerPixel), kOtherHeightTwips / double(kTwipsPerPixel)};
    ApplyHeights();
    // The heights are already final, so the timer started by ChooseLine stops on its first tick:
    // 1845 twips is past 1814, and the other box is not above 375.
    ChooseLine(0);
}

void TextPage::ChooseLine(int line) {
    // line must be 0 or 1; other indexes the second option.
    const int other = 1 - line;
    OptTextzeile[static_cast<std::size_t>(other)].setChecked(false);
    OptTextzeile[static_cast<std::size_t>(line)].setChecked(true);
    // Both boxes are recoloured because the highlight moves between them.
    for (int k = 0; k < 2; ++k) ShowBoxColours(k);
    sizing_.start();
    ShowSetting();
}

void TextPage::ShowSetting() {
    {
        // Show's value changes run Store, which returns while loading, so showing a setting never
        // writes it back.
        const LoadingScope loading(host_.isLoading);
        if (const clsTextSetting* setting = ChosenSetting()) controls_.Show(*setting);
    }
    UpdateSecondsLabels();
}

// With line 1 chosen its box grows until it is taller than 1814 twips and line 2's box
// shrinks to 375 twips, 5 pixels a tick; with line 2 chosen the other way round.
void TextPage::SizingTick() {
    const int chosen = std::max(ChosenLine(), 0);
    double& grow = heights_[static_cast<std::size_t>(chosen)];
    double& shrink = heights_[static_cast<std::size_t>(1 - chosen)];
    const bool grown = grow > kGrowUntilTwips / double(kTwipsPerPixel);
    if (!grown) grow += kStepPixels;
    // The other box shrinks only while it is above 375 twips, and it can end up to one step below
    // that.
    if (shrink > kOtherHeightTwips / double(kTwipsPerPixel)) shrink -= kStepPixels;
    if (grown) sizing_.stop();
    ApplyHeights();
}

void TextPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyHeights();
}

void TextPage::ApplyHeights() {
    // Scales by the tighter of the two ratios, never below 1: at 1.5 times the designed width and
    // 1.2 times its height, a 25-pixel box becomes 30.
    const double scale = std::max(1.0, std::min(width() / kDesignedWidth, height() / kDesignedHeight));
    for (int line = 0; line < 2; ++line) {
        Textzeile[static_cast<std::size_t>(line)].setFixedHeight(NearestInt(heights_[static_cast<std::size_t>(line)] * scale));
    }
}

void TextPage::Store() {
    // While loading, neither the setting nor the preview is touched.
    if (host_.isLoading) return;
    if (clsTextSetting* setting = ChosenSetting()) controls_.WriteInto(*setting);
    // The preview is refreshed even when no setting was found.
    positions_.PreviewChanged();
}

void TextPage::TextEdited(int line) {
    std::string& stored = boxes_[static_cast<std::size_t>(line)].Text;
    // The result is kept in boxes_ and in the working line alike.
    stored = EditedBytes(stored, Textzeile[static_cast<std::size_t>(line)].text());
    Line(line).Text = stored;
    positions_.PreviewChanged();
}

void TextPage::ChooseFont() {
    const int line = ChosenLine();
    if (line < 0) return;
    TextBox& box = boxes_[static_cast<std::size_t>(line)];
    // When the chooser returns false, the line keeps its font.
    if (!tidepane::ChooseFont(host_.prompts, this, box)) return;
    clsTextline& target = Line(line);
    target.FontFace = box.FontFace;
    // The size is rounded to the nearest whole point and stored as 16 bits.
    target.FontSize = static_cast<std::int16_t>(NearestInt(box.FontSize));
    target.FontUnderline = box.FontUnderline;
    target.FontStrikeOut = box.FontStrikeOut;
    target.FontBold = box.FontBold;
    target.FontItalic = box.FontItalic;
    target.FontColor = box.FontColor;
    ShowBoxFont(line);
    positions_.PreviewChanged();
}

// The box shows its line in the line's font and colour.
void TextPage::ShowBoxFont(int line) {
    QLineEdit& edit = Textzeile[static_cast<std::size_t>(line)];
    const FontChoice choice = FontChoiceOf(boxes_[static_cast<std::size_t>(line)]);
    QFont font = choice.font;
    // A 36-point line shows at 28 points; a 12-point line stays 12.
    font.setPointSizeF(std::min(font.pointSizeF(), kLargestBoxFontPoints));
    edit.setFont(font);
    ShowBoxColours(line);
}

// The chosen line's box in the window colour, the other in the button face, the text in the
// line's colour; where that colour would not show on the box, the box turns dark or light.
void TextPage::ShowBoxColours(int line) {
    QLineEdit& edit = Textzeile[static_cast<std::size_t>(line)];
    const QColor text = QColorOf(boxes_[static_cast<std::size_t>(line)].FontColor);
    QColor back = palette().color(line == ChosenLine() ? QPalette::Base : QPalette::Button);
    // Box lightness 240 and text 200 differ by 40, under 80, so the box turns dark grey; text of
    // lightness 30 gets a white box.
    if (std::abs(back.lightness() - text.lightness()) < kLeastLightnessContrast) {
        back = text.lightness() < 128 ? QColor(Qt::white) : QColor(64, 64, 64);
    }
    QPalette colours = edit.palette();
    colours.setColor(QPalette::Base, back);
    colours.setColor(QPalette::Text, text);
    edit.setPalette(colours);
}

void TextPage::RestartSecChanged() { UpdateSecondsLabels(); }

void TextPage::UpdateSecondsLabels() {
    // Without a seconds source both labels show 0 seconds.
    const int seconds = host_.restartSec ? host_.restartSec() : 0;
    LabelDelay.setText(SecondsLabel(delaySlider_->Value(), seconds));
    LabelDuration.setText(SecondsLabel(durationSlider_->Value(), seconds));
}

void TextPage::ShowDocument(const MotifDocument& document) {
    // setText fires textChanged, so TextEdited runs for each box and writes its text into the
    // working line as well.
    boxes_ = document.TextBoxes;
    {
        const LoadingScope loading(host_.isLoading);
        for (int line = 0; line < 2; ++line) {
            Textzeile[static_cast<std::size_t>(line)].setText(QString::fromStdString(boxes_[static_cast<std::size_t>(line)].Text));
            ShowBoxFont(line);
        }
    }
    // With no line chosen the controls keep their values.
    if (ChosenLine() >= 0) ShowSetting();
    positions_.PreviewChanged();
}

void TextPage::StoreDocument(MotifDocument& document) const {
    document.TextBoxes = boxes_;
    for (int line = 0; line < 2; ++line) {
        std::string& text = document.TextBoxes[static_cast<std::size_t>(line)].Text;
        // The document's text is built again from each box's current text against the stored
        // bytes.
        text = EditedBytes(text, Textzeile[static_cast<std::size_t>(line)].text());
    }
}

void TextPage::ChangeLanguage() {
    OptTextzeile[0].setText(UiText(239));
    OptTextzeile[1].setText(UiText(240));
    transparencyFrame_.setTitle(UiText(206));
    positionFrame_.setTitle(UiText(243));
    generalFrame_.setTitle(UiText(246));
    ChkTextAA.setText(UiText(247));
    livePreview_.setText(UiText(154));
    for (ToolboxSlider* slider : sliders_) slider->ChangeLanguage();
    UpdateSecondsLabels();
    for (int line = 0; line < 2; ++line) {
        SetAccessibleTexts(OptTextzeile[static_cast<std::size_t>(line)], QString());
        // Each box takes its option's caption as its accessible name.
        SetAccessibleTexts(Textzeile[static_cast<std::size_t>(line)], CaptionOf(OptTextzeile[static_cast<std::size_t>(line)]));
    }
    for (QWidget* control : std::initializer_list<QWidget*>{&CmdFont, &ChkTextAA, &livePreview_, &transparencyFrame_,
                                                            &positionFrame_, &generalFrame_}) {
        SetAccessibleTexts(*control, QString());
    }
    SetAccessibleTexts(positions_, UiText(243));
    SetAccessibleTexts(LabelDelay, CaptionOf(LabelDelay));
    SetAccessibleTexts(LabelDuration, CaptionOf(LabelDuration));
}

void TextPage::AddTooltips(clsToolTip& tooltips) {
    for (ToolboxSlider* slider : sliders_) slider->AddTooltips(tooltips);
}

}  // namespace tidepane
