// TidepaneSaver: the screen saver's entry routine. It reads the command line, checks that a
// display can be opened, runs the first-run setup and hands over to the start paths.

#include "app/CommandLine.h"
#include "app/CopyProfileWindow.h"
#include "app/DisplayCheck.h"
#include "app/SaverProgram.h"
#include "app/TerminationSignals.h"
#include "settings/program/FirstRunSetup.h"

#include <QApplication>

#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace tidepane;
    // Screen-sized pixel buffers come and go with every motif. Keep them out of the heap, so
    // their memory goes back to the system when they are let go: by default the C library
    // raises this threshold to the size of the first such buffer freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--help") {
        std::cout << UsageText();
        return 0;
    }
    const char* hostWindow = std::getenv("XSCREENSAVER_WINDOW");
    const XScreenSaverOptions options = ReadXScreenSaverOptions(arguments, hostWindow ? hostWindow : "");
    if (!options.error.empty()) {
        std::cerr << "TidepaneSaver: " << options.error << '\n';
        return 1;
    }
    if (!CanOpenDisplay()) {
        std::cerr << NoDisplayMessage() << '\n';
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TidepaneSaver"));
    QApplication::setApplicationVersion(QStringLiteral(TIDEPANE_VERSION));

    FirstRunSetup(OpensWindowsOfItsOwn(options) ? MakeCopyProfileWindow() : CopyProfileWindow{});

    SaverProgram program;
    switch (program.Start(options)) {
    case SaverProgram::Outcome::Running: break;
    case SaverProgram::Outcome::Failed: return 1;
    case SaverProgram::Outcome::Ended: return 0;
    }
    // XScreenSaver ends the programs it runs with SIGTERM: close the windows and end cleanly.
    const TerminationSignals termination([&program] {
        program.CloseAll();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
