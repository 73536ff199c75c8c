#pragma once
// The settings window's file dialog (specified as ShowFileDialog): it opens where the path
// box points, and on confirmation writes the chosen path back into the box, completing the
// default extension when the first filter was in use.

#include <QString>

#include <string>
#include <vector>

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

// The folder of the path box's text (up to and including its last "/") and the proposed
// name: the part after the last "/" when it contains a dot, else none.
struct FileDialogStart {
    QString directory;
    QString fileName;
};
FileDialogStart StartOfPathBox(const QString& pathBox);

// With a default extension and the first filter in use, a name without extension gets "."
// and the extension, a name ending in a dot gets the extension; with another filter a
// trailing dot is removed.
QString WithDefaultExtension(const QString& path, const QString& defaultExtension, bool firstFilterInUse);

// The bytes of the file a path from a dialog names, for the file calls: Qt's encoding of the
// path (QFile::encodeName). A name that is not UTF-8 reaches Qt with replacement characters,
// so a part of the path that names nothing is replaced by the one entry of its folder that Qt
// shows under the same name; a part without such an entry (a new file) stays as encoded.
std::string FileNameOf(const QString& path);
// A file name of the settings as Qt shows it (QFile::decodeName).
QString PathTextOf(const std::string& fileName);

// Shows the dialog. True when the user confirmed: pathBox then holds the chosen path; on
// cancel pathBox keeps its text.
bool ShowFileDialog(DialogPrompts& prompts, QWidget* owner, bool save, const QString& title,
                    const std::vector<FileFilter>& filters, const QString& defaultExtension,
                    QString& pathBox, FileDialogView view);

}  // namespace tidepane
