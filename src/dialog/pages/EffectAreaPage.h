#pragma once
// An effect tab of the settings window (waves, snow, bubbles, mystic, barrier): the motif's
// picture at zoom 1 with the effect's areas, the area selector and the group box under it,
// and the effect's frame with its controls and the "Live-Vorschau" button beside it.
//
// The page edits either the effect's common setting or the current area's own setting in
// PathesSettings. While the group box ("Flächengruppe" / "Alle Flächen") is on, every change
// goes into the common setting; while it is off, into the own setting of the current area,
// which the first change creates from what the page shows. The record-specific half is
// AreaRecordPage (AreaRecordPage.h).

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <string_view>

#include "dialog/widgets/DialogPrompts.h"
#include "dialog/pages/EffectTabPicture.h"
#include "dialog/window/MotifPage.h"
#include "dialog/path/PathEditorModel.h"
#include "dialog/widgets/ToolTip.h"

namespace tidepane {

// What the effect pages work on: the window's working motif, its paths with the current path,
// the window's loading flag and its prompts.
struct EffectPageHost {
    clsSettingsMotive& motive;
    PathEditorModel& paths;
    bool& isLoading;
    DialogPrompts& prompts;
};

// What tells one effect tab from another.
struct EffectPageKind {
    std::string_view effect;  // "Ripple", "Snow", "Bubble", "Smoke", "Delete"
    int frameCaption = 0;     // text of the effect's frame
    int groupCaption = 0;     // "Flächengruppe" or "Alle Flächen"; 0: no selector, no group box
    int groupTooltip = 0;
    int livePreviewTab = -1;  // the toolbox tab the preview button opens; -1: no button
};

class EffectAreaPage : public QWidget, public MotifPage {
    Q_OBJECT
public:
    EffectAreaPage(const EffectPageHost& host, const EffectPageKind& kind, QWidget* parent = nullptr);

    std::string_view Effect() const { return kind_.effect; }
    // The group box; a page without one counts as grouped.
    bool AllAreas() const { return kind_.groupCaption == 0 || groupBox_.isChecked(); }

    // Entering the tab: paints the picture, offers the area selector over the effect's areas
    // (hidden when there are none) and shows the selected area's values.
    void EnterTab();
    // The area-change handler: the selector's area becomes the current path and the controls
    // show its values.
    void AreaChanged();
    // Puts the page's controls into the setting it edits; nothing while the window loads.
    virtual void Store() = 0;

    void BackgroundPictureChanged() override { picture_.ForgetBackground(); }
    void ChangeLanguage() override;
    // Registers the page's tooltips; they also describe the controls to screen readers.
    virtual void AddTooltips(clsToolTip& tooltips);
    void SetBackgroundSource(PathBackgroundSource source) { picture_.SetBackgroundSource(std::move(source)); }

    EffectTabPicture& Picture() { return picture_; }
    QScrollBar& AreaSelector() { return areaSelector_; }
    QCheckBox& GroupBox() { return groupBox_; }
    QGroupBox& Frame() { return frame_; }
    QPushButton& LivePreviewButton() { return livePreview_; }

signals:
    // "Live-Vorschau": the live preview opens on this toolbox tab.
    void livePreviewRequested(int tab);
    // An area was chosen on the page: the path editor's current path changed.
    void currentPathChanged();

protected:
    // The controls show the values of the current area: its own setting when the group box is
    // off and it has one, else the common setting. Runs while the window's loading flag is set.
    virtual void ShowValues() = 0;
    // Whether some area of the effect has an own setting.
    virtual bool HasOwnSettings() const = 0;
    // The group box as a motif loads: on exactly when no area of the effect has its own setting.
    void ShowGroupStateOfMotif();
    // The frame's layout, for the page's controls; the preview button follows them.
    QVBoxLayout& Controls() { return *controls_; }
    EffectPageHost host_;

private:
    bool MarksAllAreas() const;
    void GroupBoxClicked(bool on);
    void PictureReleased(PicturePoint point);
    void RemoveOwnSettings();

    EffectPageKind kind_;
    EffectTabPicture picture_;
    QScrollBar areaSelector_{Qt::Horizontal};
    QCheckBox groupBox_;
    QGroupBox frame_;
    QVBoxLayout* controls_;
    QPushButton livePreview_;
};

}  // namespace tidepane
