#pragma once
// Pictures of the path editor's tools, drawn at run time so they stay sharp at any screen
// scale: the magnifier with plus or minus (tool, zoom button and cursor) and the hand.

#include <QCursor>
#include <QIcon>

namespace tidepane {

QIcon MagnifierIcon(bool plus);
QIcon HandIcon();
QCursor MagnifierCursor(bool plus);

}  // namespace tidepane
