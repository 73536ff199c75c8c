// The widget tests' QApplication, kept for the whole test program.

#include <QApplication>

#include "support/ApplicationEnvironment.h"

namespace {

const auto* const widgetApplication =
    ::testing::AddGlobalTestEnvironment(new tidepane::testing::ApplicationEnvironment<QApplication>);

}  // namespace
