#pragma once
// The tip of the day: one of eight tips (texts 900 ... 907), "Next tip" to go on, and the
// switch "TipOfTheDay" that decides whether the tip shows when the settings window opens.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace tidepane {

class TipWindow final : public QDialog {
public:
    static constexpr std::int32_t kFirstTip = 900;
    static constexpr int kTipCount = 8;

    // Starts at the tip of the day.
    explicit TipWindow(QWidget* parent = nullptr);

    // The stored switch: shown at start unless "TipOfTheDay" is "0".
    static bool ShowAtStart();

    void NextTip();
    std::int32_t CurrentTip() const { return kFirstTip + tip_; }
    QLabel& TipText() { return tipText_; }
    QPushButton& NextButton() { return next_; }
    QCheckBox& ShowAtStartBox() { return showAtStart_; }

private:
    void ShowTip();

    int tip_ = 0;
    QLabel heading_;
    QLabel tipText_;
    QCheckBox showAtStart_;
    QPushButton next_;
    QPushButton close_;
};

}  // namespace tidepane
