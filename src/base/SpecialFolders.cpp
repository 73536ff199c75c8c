/*
 * Resolves per-user folders from Qt's writable standard locations, picked by the stored folder
 * numbers. On top of these it builds the documents, motif and update-cache paths, creating folders
 * where they are needed.
 */
#include "base/SpecialFolders.h"

#include "base/FileFunctions.h"

#include <QStandardPaths>

namespace tidepane {

std::string SpecialFolderPath(int folderNumber) {
    QStandardPaths::StandardLocation location;
    switch (folderNumber) {
    case kPersonalFolder: location = QStandardPaths::DocumentsLocation; break;
    case kLocalApplicationDataFolder: location = QStandardPaths::GenericDataLocation; break;
    default: return {};
    }
    // writableLocation returns "" when the location cannot be determined. The loop then trims
    // trailing slashes down to one character, so a root "/" stays whole.
    QString path = QStandardPaths::writableLocation(location);
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path.toStdString();
}

std::string DocumentsFolder() {
    const std::string folder = SpecialFolderPath(kPersonalFolder);
    if (folder.empty()) return {};
    CreateFolderPath(folder);
    // The folder is accepted only when it exists after the create attempt, whether it was already
    // there or was just made.
    return FolderExists(folder) ? folder : std::string();
}

std::string MotifFolder() {
    const std::string documents = DocumentsFolder();
    return documents.empty() ? std::string() : documents + "/korvani tidepane/";
}

std::string UpdatePanelCachePath(std::string_view name) {
    if (name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return {};
    }
    std::string folder = SpecialFolderPath(kLocalApplicationDataFolder);
    if (folder.empty()) return {};
    // A root folder keeps its "/", so the separator is added only when it is missing, which avoids
    // "//".
    if (!folder.ends_with('/')) folder += '/';
    folder += "korvani/tidepane/UpdatePanel/";
    CreateFolderPath(folder);
    return folder + std::string(name);
}

}  // namespace tidepane
