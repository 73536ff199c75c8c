/*
 * Runs a body inside a QGuiApplication built from a one-entry argv, on the offscreen platform
 * unless QT_QPA_PLATFORM is already set.
 */
#include "cli/RenderArguments.h"

#include <QGuiApplication>

namespace tidepane {

int RunWithGuiApplication(const std::function<int()>& body) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tidepane";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return body();
}

}  // namespace tidepane
