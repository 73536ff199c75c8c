#pragma once
// Tab 0 of the settings window: the path editor's picture frame with its scroll bars, the
// path filter tabs, the tools, the zoom buttons and label, the path buttons, the box that
// hides the handles and the effect buttons. It edits the path records of one motif.

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

#include "dialog/PathEditorModel.h"
#include "dialog/PathEditorView.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollBar;
class QTabBar;
class QToolButton;

namespace tidepane {

// How the page asks and tells the user; message boxes by default, replaced in tests.
struct PathEditorPrompts {
    std::function<void(const QString& text)> Inform;    // information icon, OK
    std::function<bool(const QString& text)> Confirm;  // question icon, Yes and No; true on Yes
};

class PathEditorPage : public QWidget {
    Q_OBJECT
public:
    explicit PathEditorPage(clsSettingsMotive& motive, QWidget* parent = nullptr);

    PathEditorModel& Model() { return model_; }
    PathEditorView& View() { return *view_; }

    void SetPrompts(PathEditorPrompts prompts) { prompts_ = std::move(prompts); }
    void SetBackgroundSource(PathBackgroundSource source);
    void RepaintBackground(bool quiet);

    // Builds the paths from the motif's records (after a load) and shows them.
    void LoadFromRecords();
    // The menu "Pfadpunkt-Größe": 75 or 150 twips.
    void SetPathPointSize(int size);
    // Back to zoom 1 without scroll range (OK, a new background picture).
    void ResetZoom();
    // Captions, tooltips, accessible names and descriptions in the current language.
    void ChangeLanguage();
    // Shows the model's state in every control and redraws.
    void Refresh();

    // The controls, for the window's skins and for tests.
    QTabBar& FilterTabs() const { return *filterTabs_; }
    QScrollBar& HorizontalScrollBar() const { return *hScroll_; }
    QScrollBar& VerticalScrollBar() const { return *vScroll_; }
    QLabel& ZoomFactorLabel() const { return *zoomLabel_; }
    QToolButton& ZoomInButton() const { return *zoomIn_; }
    QToolButton& ZoomOutButton() const { return *zoomOut_; }
    QToolButton& ToolButton(PathTool tool) const;
    QToolButton& NewPathButton() const { return *newPath_; }
    QToolButton& DeletePathButton() const { return *deletePath_; }
    QToolButton& ResetPathsButton() const { return *resetPaths_; }
    QToolButton& UndoButton() const { return *undo_; }
    QCheckBox& HidePointsBox() const { return *hidePoints_; }
    // "Ripple", "Snow", "Bubble", "Smoke", "Delete" in this order.
    QToolButton& EffectButton(int index) const { return *effectButtons_[static_cast<std::size_t>(index)]; }

signals:
    // The current path or a path changed; the effect pages follow.
    void pathsChanged();

private:
    void BuildControls();
    void ConnectControls();
    void ToolClicked(PathTool tool, bool on);
    void ScrollBarMoved();
    void ShowNotice(PathEditorNotice notice);
    void DeleteAllPaths();

    PathEditorModel model_;
    PathEditorPrompts prompts_;
    // Set while the page itself moves the scroll bars (specified as ZoomBusy).
    bool zoomBusy_ = false;

    PathEditorView* view_;
    QTabBar* filterTabs_;
    QScrollBar* hScroll_;
    QScrollBar* vScroll_;
    QLabel* toolsLabel_;
    QLabel* pathsLabel_;
    QLabel* effectLabel_;
    QLabel* zoomLabel_;
    QToolButton* zoomIn_;
    QToolButton* zoomOut_;
    std::array<QToolButton*, 3> tools_{};  // zoom up, grab, zoom down
    QToolButton* newPath_;
    QToolButton* deletePath_;
    QToolButton* resetPaths_;
    QToolButton* undo_;
    QCheckBox* hidePoints_;
    std::array<QToolButton*, 5> effectButtons_{};
};

}  // namespace tidepane
