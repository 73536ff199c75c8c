/*
 * Finds the manual: the installed copy relative to the executable's folder, otherwise the
 * source-tree path compiled into the program.
 */
#include "dialog/side/UserManual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tidepane {

QUrl UserManualUrl() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/tidepane/manual/index.html"));
    const QString built = QStringLiteral(TIDEPANE_MANUAL_SOURCE);
    // The canonical path resolves the "..", giving a plain file URL.
    return QUrl::fromLocalFile(QFileInfo::exists(installed) ? QFileInfo(installed).canonicalFilePath() : built);
}

QString UserManualTitle() { return QStringLiteral("Anleitung / Manual"); }

}  // namespace tidepane
