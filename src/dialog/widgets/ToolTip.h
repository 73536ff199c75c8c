#pragma once
// The balloon tips of a window (specified as clsToolTip): each registered control shows its
// text for 20 seconds, wrapped at 240 pixels. The text is also the control's accessible
// description, and its first line the accessible name of a control without a caption.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "settings/motif/SettingFields.h"

namespace tidepane {

class clsToolTip {
public:
    static constexpr int kMaxTipWidth = 240;  // pixels
    static constexpr int kAutoPopDelayMs = 20000;

    // Registers the control with the given texts of the current language, joined by line breaks.
    void Add(QWidget& control, std::initializer_list<std::int32_t> textNumbers);
    void Add(QWidget& control, const QString& text);
    // Unregisters every control and clears their tips.
    void RemoveAll();

    // The registered text of a control; empty when it has none.
    QString TextOf(const QWidget& control) const;

private:
    struct Tip {
        QPointer<QWidget> control;
        QString text;
    };
    std::vector<Tip> tips_;
};

// The texts of the current language joined by line breaks.
QString JoinedTexts(std::initializer_list<std::int32_t> textNumbers);

// A parameter's tooltip lines in the current language, joined by line breaks.
QString TooltipText(const EditorTexts& texts);

// The visible caption of a button, label or group box, or of the label that names a box (its
// buddy), without the mnemonic "&"; empty for a control without one.
QString CaptionOf(const QWidget& control);

// Names a control for screen readers: its caption, else the first line of description; the
// description is the given one, else the name.
void SetAccessibleTexts(QWidget& control, const QString& description);

// Gives every control below root that takes the keyboard and has no description of its own
// its accessible name as description, renewed at every call (after a language switch).
void DescribeRemainingControls(QWidget& root);

}  // namespace tidepane
