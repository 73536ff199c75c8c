/*
 * Builds the about dialog and starts a system-information program. Labels come from UiText, the
 * licences view is filled from two Qt resources, and the manual link opens through DialogPrompts.
 * FindSystemInformationProgram takes the installed check as a parameter, so the search order can
 * run without a real PATH. StartSystemInformation passes it a check built on QStandardPaths.
 */
#include "dialog/side/AboutWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "dialog/widgets/ToolTip.h"
#include "dialog/side/UserManual.h"
#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

constexpr std::int32_t kSystemInfoUnavailableText = 53;

QString ProductVersion() {
    const QString version = QCoreApplication::applicationVersion();
    // When the application version was never set, the version compiled into the program is used.
    return version.isEmpty() ? QStringLiteral(TIDEPANE_VERSION) : version;
}

QString ResourceText(const QString& name) {
    QFile file(name);
    // An unreadable resource gives an empty section instead of an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's own licence (MIT) first, then those of the sample motifs' pictures.
QString LicencesText() {
    // Both texts are filled in one arg call, so a '%' inside the first text is not taken for a
    // placeholder.
    return QStringLiteral("# Tidepane\n\n%1\n\n%2")
        .arg(ResourceText(QStringLiteral(":/dialog/LICENSE")), ResourceText(QStringLiteral(":/dialog/LICENSES.md")));
}

}  // namespace

std::optional<ProgramCall> FindSystemInformationProgram(const std::function<bool(const QString&)>& isInstalled) {
    // KDE, the stand-alone system profilers, GNOME's settings, Xfce.
    const ProgramCall candidates[] = {
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
        {QStringLiteral("xfce4-about"), {QStringLiteral("--system")}},
    };
    // Array order decides: the first installed program wins.
    for (const ProgramCall& candidate : candidates) {
        if (isInstalled(candidate.program)) return candidate;
    }
    return std::nullopt;
}

AboutWindow::AboutWindow(DialogPrompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    // The menu text carries an accelerator '&' and possibly '...', and both are stripped for the
    // title.
    setWindowTitle(UiText(24).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    title_.setText(UiText(27));
    QFont big = title_.font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title_.setFont(big);
    // The label renders rich text, so the texts are HTML-escaped. The version is inserted as it
    // is.
    details_.setText(QStringLiteral("%1<br>Version %2<br>%3<br><a href=\"manual\">%4</a>")
                         .arg(UiText(28).toHtmlEscaped(), ProductVersion(), UiText(29).toHtmlEscaped(),
                              UserManualTitle().toHtmlEscaped()));
    details_.setWordWrap(true);
    // The link becomes clickable. Its href is not followed, and the linkActivated handler opens
    // the manual URL instead.
    details_.setTextInteractionFlags(Qt::TextBrowserInteraction);
    licences_.setMarkdown(LicencesText());
    licences_.setOpenExternalLinks(false);
    SetAccessibleTexts(licences_, QStringLiteral("Licences"));
    systemInfo_.setText(QStringLiteral("System-Info..."));
    close_.setText(QStringLiteral("OK"));
    close_.setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&systemInfo_);
    buttons->addStretch(1);
    buttons->addWidget(&close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&title_);
    layout->addWidget(&details_);
    layout->addWidget(&licences_, 1);
    layout->addLayout(buttons);
    // The size is about 90 average characters wide and 30 lines tall in the dialog's font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 30);

    connect(&details_, &QLabel::linkActivated, this, [this] { prompts_.OpenUrl(UserManualUrl()); });
    connect(&systemInfo_, &QPushButton::clicked, this, &AboutWindow::StartSystemInformation);
    connect(&close_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::StartSystemInformation() {
    const auto program = FindSystemInformationProgram(
        [](const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); });
    // A missing program and a failed start give the same message. The started process is detached
    // and keeps running after the dialog closes.
    if (!program || !QProcess::startDetached(program->program, program->arguments)) {
        prompts_.ShowMessage(this, UiText(kSystemInfoUnavailableText), MessageIcon::Information);
    }
}

}  // namespace tidepane
