#pragma once
// The General page's box that has the screen saver start when the session is idle: a check
// box and the minutes. It stands for the autostart entry of "tidepane idle-start", which it
// reads when made and writes or removes when the settings are saved.

#include "base/Result.h"
#include "dialog/widgets/NumberBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <optional>

namespace tidepane {

class IdleStartBox final : public QGroupBox {
    Q_OBJECT
public:
    explicit IdleStartBox(QWidget* parent = nullptr);

    QCheckBox& StartBox() { return start_; }
    NumberBox& MinutesBox() { return minutes_; }
    // Whether the box differs from the entry as it was read.
    bool IsChanged() const;
    // Writes or removes the entry as the box says; nothing when unchanged.
    Status Apply();
    void ChangeLanguage();

private:
    void EnableMinutes();

    QCheckBox start_;
    QLabel afterLabel_;
    NumberBox minutes_;
    QLabel minutesLabel_;
    std::optional<double> installed_;  // the entry's minutes as read or last written
};

}  // namespace tidepane
