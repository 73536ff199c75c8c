// The side windows of the settings window: about, tip of the day, showcase, the manual.

#include "dialog/side/AboutWindow.h"
#include "dialog/window/SettingsForm.h"
#include "dialog/side/ShowcaseWindow.h"
#include "dialog/side/TipWindow.h"
#include "dialog/side/UserManual.h"

namespace tidepane {

void SettingsForm::ShowAbout() {
    AboutWindow about(prompts_, this);
    prompts_.RunModal(about);
}

void SettingsForm::ShowTipOfTheDay() {
    TipWindow tip(this);
    prompts_.RunModal(tip);
}

void SettingsForm::ShowTipOfTheDayAtStart() {
    if (TipWindow::ShowAtStart()) ShowTipOfTheDay();
}

void SettingsForm::ShowShowcase() {
    idleWatch_.Stop();
    ShowcaseWindow showcase(this);
    prompts_.RunModal(showcase);
    idleWatch_.Start();
}

void SettingsForm::OpenManual() { prompts_.OpenUrl(UserManualUrl()); }

}  // namespace tidepane
