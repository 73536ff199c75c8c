/*
 * Cycles through the tip texts and stores the show-at-start switch in the settings registry. The
 * checkbox takes the stored value before its toggled handler is connected, so opening the window
 * writes nothing. Each toggle writes "1" or "0" at once, and a failed write only goes to the
 * trace.
 */
#include "dialog/side/TipWindow.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/Trace.h"
#include "dialog/widgets/ToolTip.h"
#include "dialog/widgets/UiText.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"

namespace tidepane {

namespace {

constexpr std::string_view kTipSwitch = "TipOfTheDay";

}  // namespace

TipWindow::TipWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(UiText(155));
    heading_.setText(UiText(158));
    QFont bold = heading_.font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading_.setFont(bold);
    tipText_.setWordWrap(true);
    tipText_.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    tipText_.setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 6);
    tipText_.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tipText_.setFocusPolicy(Qt::StrongFocus);
    showAtStart_.setText(UiText(157));
    showAtStart_.setChecked(ShowAtStart());
    next_.setText(UiText(156));
    close_.setText(QStringLiteral("OK"));
    close_.setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&showAtStart_);
    buttons->addStretch(1);
    buttons->addWidget(&next_);
    buttons->addWidget(&close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&heading_);
    layout->addWidget(&tipText_, 1);
    layout->addLayout(buttons);

    connect(&next_, &QPushButton::clicked, this, &TipWindow::NextTip);
    connect(&close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&showAtStart_, &QCheckBox::toggled, this, [](bool on) {
        // A failed write leaves the checkbox as it is, and the reason goes to the trace.
        const Status saved = WriteRegistryValue(kSettingsKeyPath, kTipSwitch, on ? "1" : "0");
        if (!saved) Trace("TipOfTheDay: " + saved.reason());
    });
    // A tip of the day indeed: each day starts with the next one.
    tip_ = QDate::currentDate().dayOfYear() % kTipCount;
    ShowTip();
}

// Any stored value other than "0" shows the tip.
bool TipWindow::ShowAtStart() { return ReadRegistryValue(kSettingsKeyPath, kTipSwitch) != "0"; }

void TipWindow::NextTip() {
    // After the last tip (907) the window wraps to 900.
    tip_ = (tip_ + 1) % kTipCount;
    ShowTip();
}

void TipWindow::ShowTip() {
    tipText_.setText(UiText(CurrentTip()));
    SetAccessibleTexts(tipText_, tipText_.text());
    // The name is set last, so the heading is the accessible name whatever SetAccessibleTexts set.
    tipText_.setAccessibleName(UiText(158));
}

}  // namespace tidepane
