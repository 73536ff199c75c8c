#pragma once
// Enter and Escape as a dialog box has them, for windows that are no QDialog: the keys reach
// the window when the control with the focus does not use them itself.

#include <functional>

class QKeyEvent;
class QWidget;

namespace tidepane {

// Enter presses the focused push button, or else runs ok; Escape runs cancel. False for any
// other key.
bool HandleDialogKey(const QKeyEvent& event, const QWidget& window, const std::function<void()>& ok,
                     const std::function<void()>& cancel);

}  // namespace tidepane
