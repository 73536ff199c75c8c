#pragma once
// The user manual: an HTML page installed with the program, opened in the desktop's browser.

#include <QString>
#include <QUrl>

namespace tidepane {

// The installed manual beside the program (share/tidepane/manual/index.html), else the one in
// the source tree the program was built from.
QUrl UserManualUrl();

QString UserManualTitle();

}  // namespace tidepane
