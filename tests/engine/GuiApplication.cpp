// Fonts and painting need a QGuiApplication; one lives for the whole test program.

#include <QGuiApplication>

#include "support/ApplicationEnvironment.h"

namespace {

const auto* const guiApplication =
    ::testing::AddGlobalTestEnvironment(new tidepane::testing::ApplicationEnvironment<QGuiApplication>);

}  // namespace
