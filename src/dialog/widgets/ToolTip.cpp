/*
 * Keeps a window's tooltips and passes their texts to screen readers. clsToolTip::Add stores each
 * control's text in a list keyed by a guarded pointer and sets the Qt tooltip, wrapped when too
 * wide. It also hands the text to SetAccessibleTexts, which names the control by its caption or by
 * the text's first line. DescribeRemainingControls then fills descriptions for focusable controls
 * that Add did not reach. It marks them with a dynamic property, so a later call renews its own
 * descriptions and leaves those from Add alone.
 */
#include "dialog/widgets/ToolTip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

// Plain text wider than a tip may be is set as rich text in a box of that width, so it wraps;
// its line breaks are kept.
QString WrappedTip(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool tooWide = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        // Each line is measured in the control's own font; a tip whose lines all fit stays plain
        // text.
        return metrics.horizontalAdvance(line) > clsToolTip::kMaxTipWidth;
    });
    if (!tooWide) return text;
    return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
        .arg(clsToolTip::kMaxTipWidth)
        .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

QString WithoutMnemonic(QString caption) {
    // A doubled ampersand stands for a literal one: it is parked as \x01 while single mnemonic
    // marks are removed, so "Save && E&xit" becomes "Save & Exit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption.trimmed();
}

// Marks a description that DescribeRemainingControls made from the name.
constexpr const char* kDescribedByName = "tidepaneDescribedByName";

// QPointer turns null when its control is destroyed, so a dead entry matches no live control.
auto FindTip(auto& tips, const QWidget& control) {
    return std::find_if(tips.begin(), tips.end(), [&](const auto& tip) { return tip.control == &control; });
}

}  // namespace

QString JoinedTexts(std::initializer_list<std::int32_t> textNumbers) {
    QStringList texts;
    for (const std::int32_t number : textNumbers) texts << UiText(number);
    return texts.join(QLatin1Char('\n'));
}

QString TooltipText(const EditorTexts& texts) {
    QStringList lines;
    for (const int number : texts.tooltip) {
        // Zero entries are skipped.
        if (number != 0) lines << UiText(number);
    }
    return lines.join(QLatin1Char('\n'));
}

QString CaptionOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return WithoutMnemonic(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return WithoutMnemonic(label->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return WithoutMnemonic(group->title());
    // A control without a caption of its own takes the text of the label whose buddy it is,
    // searched across the whole window.
    for (const QLabel* label : control.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &control) return WithoutMnemonic(label->text());
    }
    return {};
}

void SetAccessibleTexts(QWidget& control, const QString& description) {
    const QString caption = CaptionOf(control);
    // Example: no caption and the description "Speed\nHigher is faster" give the name "Speed".
    control.setAccessibleName(caption.isEmpty() ? description.section(QLatin1Char('\n'), 0, 0).trimmed() : caption);
    control.setAccessibleDescription(description.isEmpty() ? control.accessibleName() : description);
    // Set to false so DescribeRemainingControls treats this description as set here and keeps it.
    control.setProperty(kDescribedByName, false);
}

void DescribeRemainingControls(QWidget& root) {
    for (QWidget* control : root.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus) continue;
        const bool ours = control->property(kDescribedByName).toBool();
        // A description set elsewhere is kept; one made here is made again, picking up a renamed
        // control.
        if (!ours && !control->accessibleDescription().isEmpty()) continue;
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // Without an accessibility interface the description is empty.
        control->setAccessibleDescription(accessible ? accessible->text(QAccessible::Name) : QString());
        control->setProperty(kDescribedByName, true);
    }
}

void clsToolTip::Add(QWidget& control, std::initializer_list<std::int32_t> textNumbers) {
    Add(control, JoinedTexts(textNumbers));
}

void clsToolTip::Add(QWidget& control, const QString& text) {
    // Adding the same control again replaces its text instead of adding a second entry.
    if (const auto existing = FindTip(tips_, control); existing != tips_.end()) existing->text = text;
    else tips_.push_back({&control, text});
    control.setToolTip(WrappedTip(text, control.font()));
    control.setToolTipDuration(kAutoPopDelayMs);
    SetAccessibleTexts(control, text);
}

void clsToolTip::RemoveAll() {
    for (const Tip& tip : tips_) {
        // Skips controls already destroyed, whose QPointer is null.
        if (tip.control) tip.control->setToolTip(QString());
    }
    tips_.clear();
}

QString clsToolTip::TextOf(const QWidget& control) const {
    const auto found = FindTip(tips_, control);
    return found == tips_.end() ? QString() : found->text;
}

}  // namespace tidepane
