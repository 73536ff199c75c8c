/*
 * Passes the address to QDesktopServices as a URL and ignores whether opening worked.
 */
#include "platform/QtShell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace tidepane {

void QtShell::OpenAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace tidepane
