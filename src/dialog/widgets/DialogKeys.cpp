/*
 * Maps Enter and Escape to a window's OK and cancel actions for windows that receive the key event
 * themselves.
 */
#include "dialog/widgets/DialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tidepane {

bool HandleDialogKey(const QKeyEvent& event, const QWidget& window, const std::function<void()>& ok,
                     const std::function<void()>& cancel) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused push button takes Enter as its own click, so with the focus on a Cancel button
        // Enter cancels instead of running ok.
        if (auto* button = qobject_cast<QPushButton*>(window.focusWidget())) button->click();
        else ok();
        return true;
    // Returning true tells the caller the key has been used.
    case Qt::Key_Escape: cancel(); return true;
    default: return false;
    }
}

}  // namespace tidepane
