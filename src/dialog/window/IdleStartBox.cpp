/*
 * Lets the user have the screen saver started after a number of idle minutes, backed by the
 * platform's idle-start autostart entry. The constructor reads the entry once into installed_.
 * IsChanged compares the check box and the minutes with that copy. Apply installs or uninstalls
 * the entry, and it updates the copy only when the platform call succeeds, so after a failed Apply
 * the box still reports a change.
 */
#include "dialog/window/IdleStartBox.h"

#include "dialog/widgets/EnableControls.h"
#include "dialog/widgets/UiText.h"
#include "platform/IdleStartAutostart.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tidepane {

namespace {

// The box's texts: its title, the check box and its tooltip, the words around the minutes.
constexpr std::int32_t kIdleStartTitleText = 1250;
constexpr std::int32_t kIdleStartText = 1251;
constexpr std::int32_t kIdleStartTipText = 1252;
constexpr std::int32_t kIdleStartAfterText = 1253;
constexpr std::int32_t kIdleStartMinutesText = 1254;

// The box takes three digits, so the longest wait it offers is 999 minutes.
constexpr ParameterRange kMinutesRange{1, 999};

// Rounds and clamps a stored value into the box's range, so 0.4 becomes 1 and 1200.7 becomes 999;
// IsChanged compares through it, so an entry of 12.4 matches a box showing 12.
int WholeMinutes(double minutes) {
    return static_cast<int>(std::clamp(std::lround(minutes), long{kMinutesRange.Min}, long{kMinutesRange.Max}));
}

}  // namespace

IdleStartBox::IdleStartBox(QWidget* parent)
    : QGroupBox(parent),
      minutes_(kMinutesRange, static_cast<int>(idle::kDefaultIdleMinutes)),
      installed_(idle::InstalledIdleStartMinutes()) {
    if (installed_) minutes_.SetValue(WholeMinutes(*installed_));
    start_.setChecked(installed_.has_value());
    afterLabel_.setBuddy(&minutes_);

    auto* minutesRow = new QHBoxLayout;
    minutesRow->addWidget(&afterLabel_);
    minutesRow->addWidget(&minutes_);
    minutesRow->addWidget(&minutesLabel_);
    minutesRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&start_);
    layout->addLayout(minutesRow);

    // setChecked above ran before this connection, so the starting enabled state comes from the
    // direct EnableMinutes call below.
    connect(&start_, &QCheckBox::toggled, this, &IdleStartBox::EnableMinutes);
    EnableMinutes();
    ChangeLanguage();
}

bool IdleStartBox::IsChanged() const {
    if (!start_.isChecked()) return installed_.has_value();
    return !installed_ || WholeMinutes(*installed_) != minutes_.Value();
}

Status IdleStartBox::Apply() {
    if (!IsChanged()) return {};
    if (!start_.isChecked()) {
        // installed_ is cleared only after the removal succeeds.
        if (Status removed = idle::UninstallIdleStart(); !removed) return removed;
        installed_.reset();
        return {};
    }
    if (Status written = idle::InstallIdleStart(minutes_.Value()); !written) return written;
    installed_ = minutes_.Value();
    return {};
}

void IdleStartBox::EnableMinutes() {
    EnableControls({&afterLabel_, &minutes_, &minutesLabel_}, start_.isChecked());
}

void IdleStartBox::ChangeLanguage() {
    setTitle(UiText(kIdleStartTitleText));
    start_.setText(UiText(kIdleStartText));
    start_.setToolTip(UiText(kIdleStartTipText));
    afterLabel_.setText(UiText(kIdleStartAfterText));
    minutesLabel_.setText(UiText(kIdleStartMinutesText));
}

}  // namespace tidepane
