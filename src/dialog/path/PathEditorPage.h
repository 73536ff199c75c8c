#pragma once
// Tab 0 of the settings window: the path editor's picture frame with its scroll bars, the
// path filter tabs, the tools, the zoom buttons and label, the path buttons, the box that
// hides the handles and the effect buttons. It edits the path records of one motif. While the
// page shows, Ctrl+Z undoes a path edit, Ctrl+Shift+Z and Ctrl+Y redo it.

#include <QWidget>

#include <array>

#include "dialog/widgets/DialogPrompts.h"
#include "dialog/window/MotifPage.h"
#include "dialog/path/PathEditorModel.h"
#include "dialog/path/PathEditorView.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollBar;
class QTabBar;
class QToolButton;

namespace tidepane {

class PathEditorPage : public QWidget, public MotifPage {
    Q_OBJECT
public:
    // The page edits the path records of motive and asks and tells the user through prompts.
    PathEditorPage(clsSettingsMotive& motive, DialogPrompts& prompts, QWidget* parent = nullptr);

    PathEditorModel& Model() { return model_; }
    PathEditorView& View() { return *view_; }

    void SetBackgroundSource(PathBackgroundSource source);
    void RepaintBackground(bool quiet);

    // Builds the paths from the motif's records (after a load) and shows them.
    void LoadFromRecords();
    // The menu "Pfadpunkt-Größe": 75 or 150 twips.
    void SetPathPointSize(int size);
    // Back to zoom 1 without scroll range.
    void ResetZoom();

    // MotifPage: a loaded motif shows its paths; the writers get the zoom-1 point strings and
    // the effects of the handles; a new background picture starts at zoom 1.
    void ShowDocument(const MotifDocument& document) override;
    void StoreDocument(MotifDocument& document) const override;
    void BackgroundPictureChanged() override;
    // Captions, tooltips, accessible names and descriptions in the current language.
    void ChangeLanguage() override;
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
    QToolButton& RedoButton() const { return *redo_; }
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
    void Undo();
    void Redo();

    PathEditorModel model_;
    DialogPrompts& prompts_;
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
    QToolButton* redo_;
    QCheckBox* hidePoints_;
    std::array<QToolButton*, 5> effectButtons_{};
};

}  // namespace tidepane
