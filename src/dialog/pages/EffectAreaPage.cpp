/*
 * Lays out an effect tab: the picture, area selector and group box on the left, and a scrolling
 * column with the effect's frame and preview button on the right. Moving the selector, clicking
 * the picture and clicking the group box all end in AreaChanged. AreaChanged sets the shared
 * current path, shows that area's values under the loading flag, and repaints the marks. Turning
 * the group box on asks first, and confirming erases every own setting of the effect.
 */
#include "dialog/pages/EffectAreaPage.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include "dialog/window/LoadingScope.h"
#include "dialog/path/PathGeometry.h"
#include "dialog/widgets/Twips.h"
#include "dialog/widgets/UiText.h"
#include "effects/Scene.h"

namespace tidepane {

namespace {
// The designed width of the effect's frame beside the picture.
constexpr int kFrameWidthTwips = 2400;

// The column of controls scrolls only up and down: it is never narrower than its controls,
// and it asks for its whole height, so the window opens without scrolling it where the
// screen has the room.
class ControlsScroller final : public QScrollArea {
public:
    // The minimum width is the column's own minimum plus a scroll bar, so controls are never cut
    // off sideways. The height takes the scroll area's default minimum, so the column scrolls
    // instead.
    QSize minimumSizeHint() const override {
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                QScrollArea::minimumSizeHint().height()};
    }
    QSize sizeHint() const override {
        const QSize column = widget()->sizeHint();
        return {column.width() + verticalScrollBar()->sizeHint().width(), column.height()};
    }
};
}  // namespace

EffectAreaPage::EffectAreaPage(const EffectPageHost& host, const EffectPageKind& kind, QWidget* parent)
    : QWidget(parent), host_(host), kind_(kind), picture_(host.paths, kind.effect) {
    auto* left = new QVBoxLayout;
    left->addWidget(&picture_);
    left->addWidget(&areaSelector_);
    left->addWidget(&groupBox_);
    left->addStretch(1);
    // The selector starts with one position and hidden; EnterTab sets its range from the number of
    // areas.
    areaSelector_.setRange(0, 0);
    areaSelector_.setPageStep(1);
    areaSelector_.hide();
    // Snow has neither selector nor group box: its box stays hidden and out of the tab chain.
    groupBox_.setVisible(kind_.groupCaption != 0);
    if (kind_.groupCaption == 0) groupBox_.setFocusPolicy(Qt::NoFocus);

    controls_ = new QVBoxLayout(&frame_);
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(&frame_);
    columnLayout->addStretch(1);
    columnLayout->addWidget(&livePreview_);
    livePreview_.setVisible(kind_.livePreviewTab >= 0);
    // On a small screen the controls scroll rather than squeeze.
    auto* scroller = new ControlsScroller;
    scroller->setWidget(column);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    column->setAutoFillBackground(false);

    auto* layout = new QHBoxLayout(this);
    // Both stretch factors are design widths in twips, so picture and controls share the width in
    // that ratio.
    layout->addLayout(left, kPictureFrameWidthTwips);
    layout->addWidget(scroller, kFrameWidthTwips);

    connect(&areaSelector_, &QScrollBar::valueChanged, this, &EffectAreaPage::AreaChanged);
    connect(&groupBox_, &QCheckBox::clicked, this, &EffectAreaPage::GroupBoxClicked);
    connect(&picture_, &EffectTabPicture::released, this, &EffectAreaPage::PictureReleased);
    connect(&livePreview_, &QPushButton::clicked, this, [this] { emit livePreviewRequested(kind_.livePreviewTab); });
}

void EffectAreaPage::EnterTab() {
    // Repaints with the current marking and learns how many areas the effect has.
    const int areas = picture_.DoEffectTabShape(MarksAllAreas());
    if (kind_.groupCaption == 0) return;
    {
        // Blocking stops a range change, which may clamp the value, from running AreaChanged; it
        // runs once below. With 3 areas the range is 0 to 2, and with none it is 0 to 0 and the
        // selector is hidden.
        const QSignalBlocker quiet(areaSelector_);
        areaSelector_.setRange(0, std::max(0, areas - 1));
    }
    areaSelector_.setVisible(areas > 0);
    AreaChanged();
}

// Snow marks all its areas; waves while their group box is on; the others only the current.
bool EffectAreaPage::MarksAllAreas() const {
    return kind_.groupCaption == 0 || (kind_.effect == AreaEffect::Ripple && AllAreas());
}

void EffectAreaPage::AreaChanged() {
    // The selector's value counts only this effect's areas, from 0 to the count minus 1. It goes
    // through AbsoluteIndex with the effect before it becomes the current path.
    host_.paths.SetCurrentPath(AbsoluteIndex(host_.paths.Paths(), areaSelector_.value(), kind_.effect));
    {
        // Showing values changes the controls, whose handlers would store them back; with the
        // loading flag set, Store returns at once.
        const LoadingScope loading(host_.isLoading);
        ShowValues();
    }
    // Repainted after the path changed, so the new current area is the one filled blue.
    picture_.DoEffectTabShape(MarksAllAreas());
    emit currentPathChanged();
}

void EffectAreaPage::ShowGroupStateOfMotif() {
    if (kind_.groupCaption == 0) return;
    const LoadingScope loading(host_.isLoading);
    groupBox_.setChecked(!HasOwnSettings());
}

void EffectAreaPage::GroupBoxClicked(bool on) {
    // Clicks that arrive while the window loads are ignored.
    if (host_.isLoading) return;
    if (on) {
        const QString question = JoinedTexts({193, 194, 195}) + QStringLiteral("\n\n") + UiText(196);
        // Yes erases every own setting of this effect, so the common setting governs all areas. No
        // unchecks the box again and erases nothing. Turning the box off asks nothing.
        if (host_.prompts.AskYesNo(this, question)) RemoveOwnSettings();
        else groupBox_.setChecked(false);
    }
    // Runs in every case, so the controls show the setting now in force and the marks follow the
    // box; waves mark every area while it is on.
    AreaChanged();
}

void EffectAreaPage::RemoveOwnSettings() {
    for (int n = 0; n < kAreaCount; ++n) {
        // Keys are 1-based: path n's own setting sits under AreaKey(n + 1), as in Store and
        // ShowValues.
        if (host_.paths.Path(n).Tag == kind_.effect) host_.motive.m_PathesSettings.erase(AreaKey(n + 1));
    }
}

void EffectAreaPage::PictureReleased(PicturePoint point) {
    const int hit = host_.paths.IsInShape(point.X, point.Y, kind_.effect, true);
    // A negative hit means no area of this effect was under the click, so nothing changes.
    if (hit < 0) return;
    host_.paths.SetCurrentPath(hit);
    // The hit path's position among the effect's areas drives the selector. Blocking keeps
    // valueChanged from running AreaChanged a second time.
    const int position = VisIndex(host_.paths.Paths(), hit, kind_.effect);
    if (position >= 0) {
        const QSignalBlocker quiet(areaSelector_);
        areaSelector_.setValue(position);
    }
    AreaChanged();
}

void EffectAreaPage::ChangeLanguage() {
    frame_.setTitle(UiText(kind_.frameCaption));
    if (kind_.groupCaption != 0) groupBox_.setText(UiText(kind_.groupCaption));
    livePreview_.setText(UiText(154));
    SetAccessibleTexts(picture_, UiText(kPathPictureText));
    SetAccessibleTexts(areaSelector_, UiText(191));
    SetAccessibleTexts(groupBox_, QString());
    SetAccessibleTexts(livePreview_, QString());
    SetAccessibleTexts(frame_, QString());
}

void EffectAreaPage::AddTooltips(clsToolTip& tooltips) {
    // A kind with no tooltip text registers nothing.
    if (kind_.groupTooltip != 0) tooltips.Add(groupBox_, {kind_.groupTooltip});
}

}  // namespace tidepane
