#pragma once
// Area geometry in display pixels as scene setup builds it from the motif's point strings.

#include <vector>

#include "settings/motif/PathPoint.h"
#include "settings/motif/PathSize.h"

namespace tidepane {

using PathPoints = std::vector<cPathPoint>;

}  // namespace tidepane
