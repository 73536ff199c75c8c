// TidepaneSaver: the screen saver's entry routine. It checks that a display can be opened,
// runs the first-run setup and hands the command line to the start paths.

#include "app/CommandLine.h"
#include "app/CopyProfileWindow.h"
#include "app/DisplayCheck.h"
#include "app/SaverProgram.h"
#include "settings/FirstRunSetup.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace tidepane;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--help") {
        std::cout << UsageText();
        return 0;
    }
    if (!CanOpenDisplay()) {
        std::cerr << NoDisplayMessage() << '\n';
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TidepaneSaver"));
    QApplication::setApplicationVersion(QStringLiteral(TIDEPANE_VERSION));

    FirstRunSetup(MakeCopyProfileWindow());

    const char* hostWindow = std::getenv("XSCREENSAVER_WINDOW");
    SaverProgram program;
    switch (program.Start(arguments, hostWindow ? hostWindow : "")) {
    case SaverProgram::Outcome::Running: return QApplication::exec();
    case SaverProgram::Outcome::Failed: return 1;
    case SaverProgram::Outcome::Ended: break;
    }
    return 0;
}
