/*
 * Builds the path editor's page around a PathEditorModel: the picture view with a filter tab bar
 * above and its own scroll bars, and a side column of tool, zoom, path, hide and effect controls.
 * Each control calls one model operation and then Refresh, which copies the viewport's scroll
 * ranges and values, the zoom text, the enabled states of zoom, undo and redo, and the current
 * path's effect back into the controls, repaints the view and emits pathsChanged. The constructor
 * needs its order of build, connect, texts and refresh, since ChangeLanguage and Refresh use every
 * control pointer BuildControls creates. Notices from the model or the view go to the dialog's
 * prompts as information messages.
 */
#include "dialog/path/PathEditorPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "base/UserDecimal.h"
#include "dialog/path/PathEditorIcons.h"
#include "dialog/widgets/UiText.h"
#include "effects/Scene.h"
#include "settings/motif/MotifDocument.h"

namespace tidepane {

namespace {

// A caption without its trailing colon and blanks, as a name to read out.
QString NameOf(QString caption) {
    // For example " Paths: " becomes "Paths"; the second trim removes blanks that stood before the
    // colon.
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.trimmed();
}

// Tooltip, accessible name and description of a control: its caption when it has one, else
// the first tooltip text, names it; the tooltip texts describe it.
void Describe(QWidget& control, const QString& caption, std::initializer_list<std::int32_t> tooltip) {
    // With caption empty and tooltip texts a and b, the name is a without its colon, the tooltip
    // shows a and b on two lines and the description joins them on one; with no tooltip texts the
    // description repeats the name.
    QStringList texts;
    for (const std::int32_t number : tooltip) texts << UiText(number);
    const QString name = caption.isEmpty() ? NameOf(texts.value(0)) : NameOf(caption);
    control.setToolTip(texts.join(QLatin1Char('\n')));
    control.setAccessibleName(name);
    control.setAccessibleDescription(texts.isEmpty() ? name : texts.join(QLatin1Char(' ')));
}

// Same order as the effect buttons and as filter tabs 1 to 5, so one index links a button, its
// effect and its caption.
constexpr std::array<std::string_view, 5> kEffects{AreaEffect::Ripple, AreaEffect::Snow, AreaEffect::Bubble,
                                                   AreaEffect::Smoke, AreaEffect::Delete};
// Captions of the filter tabs 0 ... 5; tabs 1 ... 5 also name the effect buttons.
constexpr std::array<std::int32_t, 6> kFilterTabTexts{166, 167, 168, 200, 225, 223};

QToolButton* NewToolButton(QWidget* parent, const QIcon& icon, bool checkable = false) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    // Only the three tool buttons are made checkable; the zoom and path buttons just click.
    button->setCheckable(checkable);
    return button;
}

// The picture frame with its scroll bars along its right and bottom edges: the frame as large
// as the space allows at its designed shape, centred across and at the top.
class PictureFrameLayout final : public QLayout {
public:
    // The order of adding matters: setGeometry and Bars read item 0 as the view, 1 as the
    // horizontal bar and 2 as the vertical bar.
    PictureFrameLayout(QWidget* view, QWidget* horizontal, QWidget* vertical) {
        setContentsMargins(0, 0, 0, 0);
        for (QWidget* widget : {view, horizontal, vertical}) addWidget(widget);
    }
    ~PictureFrameLayout() override {
        while (QLayoutItem* item = PictureFrameLayout::takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    // QList::value gives null past the end, which QLayout expects of itemAt.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    QSize sizeHint() const override { return items_[0]->sizeHint() + Bars(); }
    QSize minimumSize() const override { return items_[0]->minimumSize() + Bars(); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        const QSize bars = Bars();
        // PathViewTransform sizes the frame for the space left after the bars at the frame's
        // designed shape. The frame plus its vertical bar is centred across: width 800, frame 600
        // and bar 16 give left = x + 92; it stays at the top with the bars along its bottom and
        // right edges.
        const PathViewTransform fit(rect.width() - bars.width(), rect.height() - bars.height());
        const int width = static_cast<int>(fit.FrameWidth());
        const int height = static_cast<int>(fit.FrameHeight());
        const int left = rect.x() + (rect.width() - width - bars.width()) / 2;
        items_[0]->setGeometry(QRect(left, rect.y(), width, height));
        items_[1]->setGeometry(QRect(left, rect.y() + height, width, bars.height()));
        items_[2]->setGeometry(QRect(left + width, rect.y(), bars.width(), height));
    }

private:
    // The width of the vertical bar and the height of the horizontal one.
    QSize Bars() const { return {items_[2]->sizeHint().width(), items_[1]->sizeHint().height()}; }

    QList<QLayoutItem*> items_;
};

QLabel* NewLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

PathEditorPage::PathEditorPage(clsSettingsMotive& motive, DialogPrompts& prompts, QWidget* parent)
    : QWidget(parent), model_(motive), prompts_(prompts) {
    BuildControls();
    ConnectControls();
    ChangeLanguage();
    Refresh();
}

void PathEditorPage::BuildControls() {
    view_ = new PathEditorView(model_, this);
    filterTabs_ = new QTabBar(this);
    // The tabs start without text; ChangeLanguage gives them their captions.
    for (std::size_t tab = 0; tab < kFilterTabTexts.size(); ++tab) filterTabs_->addTab(QString());
    filterTabs_->setExpanding(false);
    filterTabs_->setUsesScrollButtons(false);
    filterTabs_->setElideMode(Qt::ElideNone);
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        // Steps of 1 make each bar click move the viewport's scroll value by one.
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }

    auto* frame = new QVBoxLayout;
    frame->setSpacing(0);
    frame->addWidget(filterTabs_);
    frame->addLayout(new PictureFrameLayout(view_, hScroll_, vScroll_), 1);

    toolsLabel_ = NewLabel(this);
    tools_ = {NewToolButton(this, MagnifierIcon(true), true), NewToolButton(this, HandIcon(), true),
              NewToolButton(this, MagnifierIcon(false), true)};
    auto* toolRow = new QHBoxLayout;
    for (QToolButton* tool : tools_) toolRow->addWidget(tool);
    toolRow->addStretch();

    zoomOut_ = NewToolButton(this, MagnifierIcon(false));
    zoomIn_ = NewToolButton(this, MagnifierIcon(true));
    zoomLabel_ = NewLabel(this);
    zoomLabel_->setAlignment(Qt::AlignCenter);
    // Wide enough for twice the text "0,0x".
    zoomLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0,0x")) * 2);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(zoomOut_);
    zoomRow->addWidget(zoomLabel_);
    zoomRow->addWidget(zoomIn_);
    zoomRow->addStretch();

    pathsLabel_ = NewLabel(this);
    newPath_ = NewToolButton(this, style()->standardIcon(QStyle::SP_FileIcon));
    deletePath_ = NewToolButton(this, style()->standardIcon(QStyle::SP_TrashIcon));
    resetPaths_ = NewToolButton(this, style()->standardIcon(QStyle::SP_DialogResetButton));
    undo_ = NewToolButton(this, style()->standardIcon(QStyle::SP_ArrowBack));
    redo_ = NewToolButton(this, style()->standardIcon(QStyle::SP_ArrowForward));
    auto* pathRow = new QHBoxLayout;
    for (QToolButton* button : {newPath_, deletePath_, resetPaths_, undo_, redo_}) pathRow->addWidget(button);
    pathRow->addStretch();
    hidePoints_ = new QCheckBox(this);

    effectLabel_ = NewLabel(this);
    // A QButtonGroup is exclusive by default, so checking one effect button unchecks the others.
    auto* effects = new QButtonGroup(this);
    auto* effectColumn = new QVBoxLayout;
    for (std::size_t index = 0; index < effectButtons_.size(); ++index) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        effects->addButton(button);
        effectColumn->addWidget(button);
        effectButtons_[index] = button;
    }

    auto* side = new QVBoxLayout;
    side->addWidget(toolsLabel_);
    side->addLayout(toolRow);
    side->addLayout(zoomRow);
    side->addSpacing(8);
    side->addWidget(pathsLabel_);
    side->addLayout(pathRow);
    side->addWidget(hidePoints_);
    side->addSpacing(8);
    side->addWidget(effectLabel_);
    side->addLayout(effectColumn);
    side->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addLayout(frame, 1);
    page->addLayout(side);
}

void PathEditorPage::ConnectControls() {
    connect(view_, &PathEditorView::modelChanged, this, &PathEditorPage::Refresh);
    connect(view_, &PathEditorView::noticeRaised, this, &PathEditorPage::ShowNotice);
    // The tab decides which paths show, which areas a click selects and which effect a new path
    // takes, so the page refreshes.
    connect(filterTabs_, &QTabBar::currentChanged, this, [this](int tab) {
        model_.SetFilterTab(tab);
        Refresh();
    });
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        connect(bar, &QScrollBar::valueChanged, this, &PathEditorPage::ScrollBarMoved);
    }
    // Same order as tools_: index 0 the magnifier with plus, 1 the hand, 2 the magnifier with
    // minus.
    const std::array<PathTool, 3> tools{PathTool::ZoomUp, PathTool::Grab, PathTool::ZoomDown};
    for (std::size_t index = 0; index < tools.size(); ++index) {
        connect(tools_[index], &QToolButton::clicked, this,
                [this, tool = tools[index]](bool on) { ToolClicked(tool, on); });
    }
    connect(zoomIn_, &QToolButton::clicked, this, [this] {
        model_.ZoomIn();
        Refresh();
    });
    connect(zoomOut_, &QToolButton::clicked, this, [this] {
        model_.ZoomOut();
        Refresh();
    });
    connect(newPath_, &QToolButton::clicked, this, [this] {
        // The notice shows first; Refresh follows even when no path was added.
        ShowNotice(model_.NewPath());
        Refresh();
    });
    connect(deletePath_, &QToolButton::clicked, this, [this] {
        // Background repaint and Refresh happen only when a path was deleted or trimmed.
        if (!model_.DeleteCurrentPath()) return;
        RepaintBackground(false);
        Refresh();
    });
    connect(resetPaths_, &QToolButton::clicked, this, &PathEditorPage::DeleteAllPaths);
    connect(undo_, &QToolButton::clicked, this, &PathEditorPage::Undo);
    connect(redo_, &QToolButton::clicked, this, &PathEditorPage::Redo);
    // Shortcuts of a hidden page do not fire: the keys act while the path editor shows.
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &PathEditorPage::Undo);
    auto* redoKeys = new QShortcut(this);
    // Ctrl+Shift+Z and Ctrl+Y share one shortcut for redo.
    redoKeys->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoKeys, &QShortcut::activated, this, &PathEditorPage::Redo);
    connect(hidePoints_, &QCheckBox::toggled, this, [this](bool hidden) {
        model_.SetPointsHidden(hidden);
        Refresh();
    });
    for (std::size_t index = 0; index < effectButtons_.size(); ++index) {
        // Each button carries its effect by value, taken from kEffects at the same index.
        connect(effectButtons_[index], &QToolButton::clicked, this, [this, effect = kEffects[index]] {
            model_.SetEffect(effect);
            Refresh();
        });
    }
}

void PathEditorPage::SetBackgroundSource(PathBackgroundSource source) { view_->SetBackgroundSource(std::move(source)); }

void PathEditorPage::RepaintBackground(bool quiet) { view_->RepaintBackground(quiet); }

void PathEditorPage::LoadFromRecords() {
    model_.LoadFromRecords();
    Refresh();
}

void PathEditorPage::SetPathPointSize(int size) {
    model_.SetPathPointSize(size);
    Refresh();
}

void PathEditorPage::ResetZoom() {
    model_.ResetZoom();
    Refresh();
}

// The document argument is not read; the model builds from the motif records it was constructed
// with.
void PathEditorPage::ShowDocument(const MotifDocument&) { LoadFromRecords(); }

void PathEditorPage::StoreDocument(MotifDocument& document) const {
    // Point strings come from the handles at zoom 1 and each record's effect from the path's tag,
    // so a loaded path that got Ripple for an empty effect is stored with Ripple.
    document.PointStrings = model_.PointStringsForWriters();
    for (int n = 0; n < kAreaCount; ++n) {
        document.Motive.m_PathPoints[static_cast<std::size_t>(n)].Effect = model_.Path(n).Tag;
    }
}

void PathEditorPage::BackgroundPictureChanged() {
    // The zoom returns to 1 before the new picture is repainted.
    ResetZoom();
    RepaintBackground(true);
}

void PathEditorPage::ChangeLanguage() {
    for (int tab = 0; tab < filterTabs_->count(); ++tab) {
        filterTabs_->setTabText(tab, UiText(kFilterTabTexts[static_cast<std::size_t>(tab)]));
    }
    Describe(*filterTabs_, UiText(kPathFilterText), {});
    Describe(*view_, UiText(kPathPictureText), {903, 904});
    Describe(*hScroll_, UiText(kPathHorizontalScrollText), {});
    Describe(*vScroll_, UiText(kPathVerticalScrollText), {});
    toolsLabel_->setText(UiText(110));
    pathsLabel_->setText(UiText(111));
    effectLabel_->setText(UiText(164));
    Describe(*tools_[0], QString(), {108, 109});
    Describe(*tools_[1], QString(), {104, 105});
    Describe(*tools_[2], QString(), {106, 107});
    Describe(*zoomIn_, QString(), {89, 90});
    Describe(*zoomOut_, QString(), {91, 92});
    Describe(*zoomLabel_, UiText(kZoomFactorText), {});
    Describe(*newPath_, QString(), {142});
    Describe(*deletePath_, QString(), {101, 102, 103});
    Describe(*resetPaths_, QString(), {159, 102, 103});
    Describe(*undo_, QString(), {161, 162});
    Describe(*redo_, UiText(kRedoText), {kRedoTipText, kRedoTipMoreText});
    hidePoints_->setText(UiText(2));
    Describe(*hidePoints_, UiText(2), {74, 75});
    const std::array<std::int32_t, 5> effectTips{187, 188, 208, 229, 224};
    for (std::size_t index = 0; index < effectButtons_.size(); ++index) {
        // Effect button i takes the caption of filter tab i + 1 without its colon, and that text
        // then names the button in Describe.
        effectButtons_[index]->setText(NameOf(UiText(kFilterTabTexts[index + 1])));
        Describe(*effectButtons_[index], effectButtons_[index]->text(), {effectTips[index]});
    }
    view_->SetMenuCaptions(UiText(3), UiText(12));
}

void PathEditorPage::Refresh() {
    const PathViewport& viewport = model_.Viewport();
    // setRange and setValue emit valueChanged; while zoomBusy_ is set ScrollBarMoved ignores them,
    // which would otherwise scroll the model again and call Refresh from inside Refresh.
    zoomBusy_ = true;
    hScroll_->setRange(0, viewport.HorizontalMaximum());
    hScroll_->setValue(viewport.HorizontalValue());
    vScroll_->setRange(0, viewport.VerticalMaximum());
    vScroll_->setValue(viewport.VerticalValue());
    zoomBusy_ = false;
    // The zoom shows with one decimal followed by x.
    zoomLabel_->setText(QString::fromStdString(UserDecimalText(viewport.Zoom(), 1)) + QLatin1Char('x'));
    zoomIn_->setEnabled(viewport.ZoomInEnabled());
    zoomOut_->setEnabled(viewport.ZoomOutEnabled());
    undo_->setEnabled(model_.CanUndo());
    redo_->setEnabled(model_.CanRedo());
    // The effect buttons show the current path's effect; a path without one leaves them.
    if (model_.HasCurrentPath()) {
        const std::string& tag = model_.Path(model_.CurrentPath()).Tag;
        for (std::size_t index = 0; index < kEffects.size(); ++index) {
            if (tag == kEffects[index]) effectButtons_[index]->setChecked(true);
        }
    }
    view_->update();
    // pathsChanged goes out on every refresh, whether or not a path changed.
    emit pathsChanged();
}

QToolButton& PathEditorPage::ToolButton(PathTool tool) const {
    switch (tool) {
        case PathTool::Grab: return *tools_[1];
        case PathTool::ZoomDown: return *tools_[2];
        // ZoomUp and any other tool map to the first button.
        default: return *tools_[0];
    }
}

// A tool clicked while on turns off; turning one on turns the others off.
void PathEditorPage::ToolClicked(PathTool tool, bool on) {
    for (QToolButton* button : tools_) {
        if (button != &ToolButton(tool)) button->setChecked(false);
    }
    // A click that unchecked its tool leaves the view with no tool.
    view_->SetTool(on ? tool : PathTool::None);
}

void PathEditorPage::ScrollBarMoved() {
    if (zoomBusy_) return;
    // Both bars' values go to the model together, whichever one moved.
    model_.ScrollTo(hScroll_->value(), vScroll_->value());
    Refresh();
}

void PathEditorPage::ShowNotice(PathEditorNotice notice) {
    QString text;
    switch (notice) {
        // None shows no message.
        case PathEditorNotice::None: return;
        case PathEditorNotice::PointNotRemoved: text = UiText(40); break;
        case PathEditorNotice::PointNotAdded: text = UiText(45) + QLatin1Char('\n') + UiText(46); break;
        case PathEditorNotice::TooManyPaths: text = UiText(143); break;
    }
    prompts_.ShowMessage(this, text, MessageIcon::Information);
}

void PathEditorPage::DeleteAllPaths() {
    // Nothing changes unless the user answers yes.
    if (!prompts_.AskYesNo(this, UiText(160))) return;
    model_.ResetAllPaths();
    RepaintBackground(false);
    Refresh();
}

void PathEditorPage::Undo() {
    // The page refreshes only when a step was taken back; Redo does the same for a step made
    // again.
    if (model_.Undo()) Refresh();
}

void PathEditorPage::Redo() {
    if (model_.Redo()) Refresh();
}

}  // namespace tidepane
