/*
 * Builds the "General" page: two mode radio buttons with notes, four place boxes, a resizable
 * switch and the idle-start box. The boxes start from the defaults in the program settings table.
 * Leaving any box rewrites all four with Place, which holds the rectangle to the current screen
 * geometries. The place controls are enabled only while the screensaver option is unchecked; the
 * constructor and both mode setters refresh this through EnablePositionControls. AddOption puts
 * further program widgets between these and the closing stretch.
 */
#include "dialog/window/SettingsGeneral.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "base/NumberConventions.h"
#include "dialog/widgets/EnableControls.h"
#include "dialog/widgets/UiText.h"
#include "settings/program/ProgramSettingsTable.h"
#include "platform/ScreenPlace.h"

namespace tidepane {

namespace {

void SetUpPositionBox(QLineEdit& box, QLabel& label, int value) {
    box.setText(QString::number(value));
    box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The box is wide enough for six zeros plus 12 pixels for its frame.
    box.setMaximumWidth(box.fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    label.setBuddy(&box);
}

}  // namespace

SettingsGeneral::SettingsGeneral(QWidget* parent) : QWidget(parent) {
    // Each row named here must have a whenMissing value, since it is dereferenced without a check.
    SetUpPositionBox(TxPosX, labelX_, *ProgramSettingRow("PosX").whenMissing);
    SetUpPositionBox(TxPosY, labelY_, *ProgramSettingRow("PosY").whenMissing);
    SetUpPositionBox(TxPosW, labelW_, *ProgramSettingRow("PosW").whenMissing);
    SetUpPositionBox(TxPosH, labelH_, *ProgramSettingRow("PosH").whenMissing);
    checkResizable_.setChecked(*ProgramSettingRow("Resizable").whenMissing != 0);
    // The page starts in screensaver mode, so the call at the end of the constructor leaves the
    // place controls disabled.
    optionScreensaver_.setChecked(true);
    // The X and Y captions are fixed text. W, H and the resizable switch take their captions from
    // the table in ChangeLanguage.
    labelX_.setText(QStringLiteral("&X:"));
    labelY_.setText(QStringLiteral("&Y:"));
    for (QLabel* note : {&screensaverNote_, &applicationNote_}) {
        note->setWordWrap(true);
        // The notes are indented by one and a half line heights; a 14-pixel line gives 21 pixels.
        note->setIndent(note->fontMetrics().height() * 3 / 2);
    }

    auto* grid = new QGridLayout(&frame_);
    grid->addWidget(&optionScreensaver_, 0, 0, 1, 4);
    grid->addWidget(&screensaverNote_, 1, 0, 1, 4);
    grid->addWidget(&optionApplication_, 2, 0, 1, 4);
    grid->addWidget(&applicationNote_, 3, 0, 1, 4);
    grid->addWidget(&labelX_, 4, 0);
    grid->addWidget(&TxPosX, 4, 1);
    grid->addWidget(&labelW_, 4, 2);
    grid->addWidget(&TxPosW, 4, 3);
    grid->addWidget(&labelY_, 5, 0);
    grid->addWidget(&TxPosY, 5, 1);
    grid->addWidget(&labelH_, 5, 2);
    grid->addWidget(&TxPosH, 5, 3);
    grid->addWidget(&checkResizable_, 6, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&frame_);
    layout->addWidget(&idleStart_);
    layout->addStretch(1);

    for (QLineEdit* box : {&TxPosX, &TxPosY, &TxPosW, &TxPosH}) {
        connect(box, &QLineEdit::editingFinished, this, &SettingsGeneral::HoldPlaceToScreens);
    }
    connect(&optionScreensaver_, &QRadioButton::toggled, this, [this] { EnablePositionControls(); });
    EnablePositionControls();
}

void SettingsGeneral::AddOption(QWidget& option) {
    // This cast relies on the layout being the QVBoxLayout set in the constructor.
    auto* column = static_cast<QVBoxLayout*>(layout());
    // For example, with the frame, the idle-start box and the stretch, count is 3, so the option
    // is inserted at 2.
    column->insertWidget(column->count() - 1, &option);  // above the closing stretch
}

void SettingsGeneral::SetModeScreensaver(bool on) {
    optionScreensaver_.setChecked(on);
    EnablePositionControls();
}

void SettingsGeneral::SetModeApplication(bool on) {
    optionApplication_.setChecked(on);
    EnablePositionControls();
}

std::int32_t SettingsGeneral::NumberIn(const QLineEdit& box) {
    // Text that is not a number, or that ToInt32 cannot fit, gives 0.
    return ToInt32(NumberOf(box.text().toStdString())).value_or(0);
}

QRect SettingsGeneral::Place() const {
    return KeepOnScreens(QRect(PosX(), PosY(), PosW(), PosH()), ScreenGeometries());
}

void SettingsGeneral::HoldPlaceToScreens() {
    // The held place is read once before any box is rewritten, so each setter writes from the same
    // rectangle.
    const QRect place = Place();
    SetPosX(place.x());
    SetPosY(place.y());
    SetPosW(place.width());
    SetPosH(place.height());
}

void SettingsGeneral::EnablePositionControls() {
    // The check box and the four labels are switched together with the boxes.
    EnableControls({&TxPosX, &TxPosY, &TxPosW, &TxPosH, &labelX_, &labelY_, &labelW_, &labelH_, &checkResizable_},
                   !optionScreensaver_.isChecked());
}

void SettingsGeneral::ChangeLanguage() {
    frame_.setTitle(UiText(264));
    optionScreensaver_.setText(UiText(265));
    optionApplication_.setText(UiText(266));
    labelW_.setText(UiText(ProgramSettingRow("PosW").texts.caption));
    labelH_.setText(UiText(ProgramSettingRow("PosH").texts.caption));
    screensaverNote_.setText(UiText(275));
    applicationNote_.setText(UiText(276));
    checkResizable_.setText(UiText(ProgramSettingRow("Resizable").texts.caption));
    idleStart_.ChangeLanguage();
}

}  // namespace tidepane
