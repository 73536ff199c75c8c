#include "base/AtomicFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tidepane {
namespace {

bool Fail(std::string* whyNot, const QString& reason) {
    if (whyNot) *whyNot = reason.toStdString();
    return false;
}

// A file without any write permission bit is read-only, whoever asks.
bool IsReadOnly(const QFileInfo& file) {
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* whyNot) {
    const QString name = QString::fromStdString(path);
    const QFileInfo existing(name);
    if (existing.exists()) {
        if (!existing.isFile()) return Fail(whyNot, name + QStringLiteral(" is not a file"));
        if (IsReadOnly(existing)) return Fail(whyNot, name + QStringLiteral(" is read-only"));
    }
    // QSaveFile writes a temporary file beside the target, keeps the target's permissions
    // and renames it over the target on commit.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return Fail(whyNot, file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(whyNot, reason);
    }
    if (!file.commit()) return Fail(whyNot, file.errorString());
    return true;
}

}  // namespace tidepane
