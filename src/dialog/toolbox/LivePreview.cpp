/*
 * SettingsFormHost passes each toolbox request on to the settings form. LivePreview runs one
 * preview at a time. Start hides the form, stops its wave preview, starts the display with the
 * form's own settings and opens the toolbox. Ended, called back by the display, reverses these
 * steps. running_ turns a second Start or Ended into a no-op.
 */
#include "dialog/toolbox/LivePreview.h"

#include "dialog/window/SettingsForm.h"

namespace tidepane {

clsSettingsMotive& SettingsFormHost::Motive() { return form_.SettingsMotiveAll; }
bool SettingsFormHost::AllAreas(std::string_view effect) const { return form_.AllAreas(effect); }
int SettingsFormHost::Framerate() const { return form_.MotivePage().Framerate(); }
void SettingsFormHost::SetFramerate(int framerate) { form_.MotivePage().SetFramerate(framerate); }
SnowSetting SettingsFormHost::SnowValues() const { return form_.SnowValues(); }
void SettingsFormHost::SetSnowValues(const SnowSetting& snow) { form_.SetSnowValues(snow); }
std::int32_t SettingsFormHost::Skin() const { return form_.Skin(); }
void SettingsFormHost::RefreshCurrentPage() { form_.RefreshCurrentPage(); }

LivePreview::LivePreview(SettingsForm& form, PreviewDisplay& display)
    : form_(form), host_(form), display_(display) {
    connect(&form_, &SettingsForm::livePreviewRequested, this, &LivePreview::Start);
}

LivePreview::~LivePreview() {
    // A preview still running when this object goes away is ended on the display.
    if (running_) display_.End();
}

void LivePreview::Start(int tab) {
    if (running_) return;
    running_ = true;
    form_.hide();
    form_.WavePreviewTimer().stop();
    // The scene reads the snow values from the motif; the snow sliders hold the working ones.
    form_.SettingsMotiveAll.m_Snow = host_.SnowValues();

    std::optional<QRect> place;
    SettingsGeneral& general = form_.GeneralPage();
    // Only the application mode gives a window place; otherwise the display goes full screen.
    if (general.ModeApplication()) place = general.Place();
    // The settings are lent by reference, so the toolbox's changes land in the form's own objects.
    display_.Start(place, form_.SettingsProg, form_.SettingsMotiveAll, form_.SettingsMotiveText, [this] { Ended(); });

    toolbox_ = std::make_unique<frmToolbox>(host_, display_, tab);
    toolbox_->show();
    toolbox_->raise();
}

void LivePreview::Ended() {
    if (!running_) return;
    running_ = false;
    // The display window closed first: the toolbox goes without giving anything back.
    if (toolbox_ && toolbox_->isVisible()) toolbox_->close();
    // deleteLater waits for the event loop, so the toolbox is not destroyed while a call on it may
    // still be under way.
    if (toolbox_) toolbox_.release()->deleteLater();
    form_.show();
    form_.WavePreviewTimer().start();
}

}  // namespace tidepane
