/*
 * Converts between the paths Qt shows and the bytes stored in the settings, and wraps the prompts'
 * file dialog. ShowFileDialog opens the dialog at the place StartOfPathBox derives from the box,
 * then completes the answer with WithDefaultExtension. When an encoded path names nothing,
 * FileNameOf walks it part by part and swaps each unmatched part for the folder entry Qt shows
 * under that name.
 */
#include "dialog/widgets/FileDialog.h"

#include <QFile>

#include <filesystem>
#include <optional>

namespace tidepane {

namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing still counts as an
    // existing entry.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// The one entry of folder that Qt shows as name; nothing when none or several do.
std::optional<std::filesystem::path> EntryShownAs(const std::filesystem::path& folder, const QString& name) {
    std::optional<std::filesystem::path> found;
    std::error_code error;
    // The error code ends the scan instead of an exception; matches found before the error still
    // count.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::filesystem::path entryName = entry->path().filename();
        // Entries are compared as Qt decodes them, so a name whose bytes are not UTF-8 decodes to
        // the same replacement characters as the dialog's path.
        if (QFile::decodeName(QByteArray::fromStdString(entryName.native())) != name) continue;
        // A second match makes the name ambiguous, so no entry is chosen.
        if (found) return std::nullopt;
        found = entryName;
    }
    return found;
}

}  // namespace

std::string FileNameOf(const QString& path) {
    const std::string encoded = QFile::encodeName(path).toStdString();
    // In the common case the encoded path exists, or is empty, and no search is needed.
    if (encoded.empty() || Exists(encoded)) return encoded;
    // An absolute path is rebuilt from the root; a relative one is searched from the working
    // folder, as ".".
    std::filesystem::path resolved = path.startsWith(QLatin1Char('/')) ? "/" : "";
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const std::filesystem::path asEncoded = resolved / QFile::encodeName(part).toStdString();
        if (Exists(asEncoded)) {
            resolved = asEncoded;
        } else if (const auto entry = EntryShownAs(resolved.empty() ? "." : resolved, part)) {
            resolved /= *entry;
        } else {
            // A part that matches no entry, such as a new file, keeps its encoded bytes.
            resolved = asEncoded;
        }
    }
    return resolved.native();
}

QString PathTextOf(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }

FileDialogStart StartOfPathBox(const QString& pathBox) {
    const qsizetype slash = pathBox.lastIndexOf(QLatin1Char('/'));
    const QString name = pathBox.mid(slash + 1);
    // Example: "/music/song.mp3" gives "/music/" and "song.mp3"; "/music/rock" gives "/music/" and
    // no name; without any slash lastIndexOf gives -1, so the folder is empty and the whole text
    // is the candidate name.
    return {pathBox.left(slash + 1), name.contains(QLatin1Char('.')) ? name : QString()};
}

QString WithDefaultExtension(const QString& path, const QString& defaultExtension, bool firstFilterInUse) {
    if (defaultExtension.isEmpty()) return path;
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Example with extension "mp3": another filter turns "a." into "a" and keeps "a.txt"; the
    // first filter turns "a" and "a." into "a.mp3".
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
    // Filter index 0 is the first filter, the only one under which the default extension is added.
    pathBox = WithDefaultExtension(answer->path, defaultExtension, answer->filterIndex == 0);
    return true;
}

}  // namespace tidepane
