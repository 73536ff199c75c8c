#pragma once
// Switching a group of controls on or off together.

#include <QWidget>

#include <initializer_list>

namespace tidepane {

inline void EnableControls(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

}  // namespace tidepane
