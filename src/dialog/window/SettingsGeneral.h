#pragma once
// The "General" property page: full screen or a window, and the window's place and size. A
// place or size typed beyond the screens is held to them when the box is left. Below, whether
// the screen saver starts when the session is idle.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

#include "dialog/window/IdleStartBox.h"

#include <cstdint>

namespace tidepane {

class SettingsGeneral final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsGeneral(QWidget* parent = nullptr);

    bool ModeScreensaver() const { return optionScreensaver_.isChecked(); }
    void SetModeScreensaver(bool on);
    bool ModeApplication() const { return optionApplication_.isChecked(); }
    void SetModeApplication(bool on);

    // Pixels; the number the box's text starts with, rounded (0 for a non-number).
    std::int32_t PosX() const { return NumberIn(TxPosX); }
    std::int32_t PosY() const { return NumberIn(TxPosY); }
    std::int32_t PosW() const { return NumberIn(TxPosW); }
    std::int32_t PosH() const { return NumberIn(TxPosH); }
    void SetPosX(std::int32_t value) { TxPosX.setText(QString::number(value)); }
    void SetPosY(std::int32_t value) { TxPosY.setText(QString::number(value)); }
    void SetPosW(std::int32_t value) { TxPosW.setText(QString::number(value)); }
    void SetPosH(std::int32_t value) { TxPosH.setText(QString::number(value)); }
    // The four boxes as a window place, held to the screens.
    QRect Place() const;

    bool Resizable() const { return checkResizable_.isChecked(); }
    void SetResizable(bool on) { checkResizable_.setChecked(on); }

    // Adds an option of the program below the page's frame.
    void AddOption(QWidget& option);

    // Full screen disables the place and size controls; a window enables them.
    void EnablePositionControls();
    void ChangeLanguage();

    QRadioButton& ScreensaverOption() { return optionScreensaver_; }
    QRadioButton& ApplicationOption() { return optionApplication_; }
    QLineEdit& PosXBox() { return TxPosX; }
    QLineEdit& PosWBox() { return TxPosW; }
    QLineEdit& PosHBox() { return TxPosH; }
    QCheckBox& ResizableBox() { return checkResizable_; }
    IdleStartBox& IdleStart() { return idleStart_; }
    const IdleStartBox& IdleStart() const { return idleStart_; }

private:
    static std::int32_t NumberIn(const QLineEdit& box);
    // Rewrites the boxes with the place held to the screens.
    void HoldPlaceToScreens();

    QGroupBox frame_;
    QRadioButton optionScreensaver_;
    QLabel screensaverNote_;
    QRadioButton optionApplication_;
    QLabel applicationNote_;
    QLabel labelX_, labelY_, labelW_, labelH_;
    QLineEdit TxPosX, TxPosY, TxPosW, TxPosH;
    QCheckBox checkResizable_;
    IdleStartBox idleStart_;
};

}  // namespace tidepane
