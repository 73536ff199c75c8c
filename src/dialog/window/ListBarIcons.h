#pragma once
// The icons of the list bar of the further-settings tab, drawn at any size: 0 music,
// 1 change, 2 background, 3 general, 4 motif.

#include <QIcon>

namespace tidepane {

QIcon ListBarIcon(int iconIndex);

}  // namespace tidepane
