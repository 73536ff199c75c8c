#include "dialog/widgets/FileDialog.h"

namespace tidepane {

FileDialogStart StartOfPathBox(const QString& pathBox) {
    const qsizetype slash = pathBox.lastIndexOf(QLatin1Char('/'));
    const QString name = pathBox.mid(slash + 1);
    return {pathBox.left(slash + 1), name.contains(QLatin1Char('.')) ? name : QString()};
}

QString WithDefaultExtension(const QString& path, const QString& defaultExtension, bool firstFilterInUse) {
    if (defaultExtension.isEmpty()) return path;
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!firstFilterInUse) return name.endsWith(QLatin1Char('.')) ? path.chopped(1) : path;
    if (name.endsWith(QLatin1Char('.'))) return path + defaultExtension;
    if (!name.contains(QLatin1Char('.'))) return path + QLatin1Char('.') + defaultExtension;
    return path;
}

bool ShowFileDialog(DialogPrompts& prompts, QWidget* owner, bool save, const QString& title,
                    const std::vector<FileFilter>& filters, const QString& defaultExtension,
                    QString& pathBox, FileDialogView view) {
    const FileDialogStart start = StartOfPathBox(pathBox);
    const auto answer =
        prompts.ChooseFile(owner, {save, title, filters, start.directory, start.fileName, view});
    if (!answer) return false;
    pathBox = WithDefaultExtension(answer->path, defaultExtension, answer->filterIndex == 0);
    return true;
}

}  // namespace tidepane
