#include "base/AtomicFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tidepane {
namespace {

Failure Fail(const QString& reason) { return Failure{reason.toStdString()}; }

// A file without any write permission bit is read-only, whoever asks.
bool IsReadOnly(const QFileInfo& file) {
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

}  // namespace

Status ReplaceFileContents(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    const QFileInfo existing(name);
    if (existing.exists()) {
        if (!existing.isFile()) return Fail(name + QStringLiteral(" is not a file"));
        if (IsReadOnly(existing)) return Fail(name + QStringLiteral(" is read-only"));
    }
    // QSaveFile writes a temporary file beside the target, keeps the target's permissions
    // and renames it over the target on commit.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return Fail(file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(reason);
    }
    if (!file.commit()) return Fail(file.errorString());
    return {};
}

}  // namespace tidepane
