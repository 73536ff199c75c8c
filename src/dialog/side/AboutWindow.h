#pragma once
// The about window: product, version, the licences of the bundled pictures and sounds, a
// link to the user manual, and a button that starts the desktop's system-information program.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>

#include <functional>
#include <optional>

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

// A program and its arguments.
struct ProgramCall {
    QString program;
    QStringList arguments;
};

// The first system-information program of the desktops we know that is installed; nothing
// when there is none. isInstalled tells whether a program name is found on the PATH.
std::optional<ProgramCall> FindSystemInformationProgram(const std::function<bool(const QString&)>& isInstalled);

class AboutWindow final : public QDialog {
public:
    AboutWindow(DialogPrompts& prompts, QWidget* parent = nullptr);

    // Starts the system-information program, or tells the user there is none (text 53).
    void StartSystemInformation();

    QPushButton& SystemInformationButton() { return systemInfo_; }
    QTextBrowser& Licences() { return licences_; }

private:
    DialogPrompts& prompts_;
    QLabel title_;
    QLabel details_;
    QTextBrowser licences_;
    QPushButton systemInfo_;
    QPushButton close_;
};

}  // namespace tidepane
