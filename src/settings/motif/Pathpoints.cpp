/*
 * Keeps a path's outline and its cached item count in step.
 */
#include "settings/motif/Pathpoints.h"

#include <algorithm>
#include <limits>

#include "base/Lists.h"

namespace tidepane {

void cPathpoints::SetPathPointString(std::string_view a_PathPointString) {
    pathPointString_ = std::string(a_PathPointString);
    // The count is clamped to the int32 maximum, so a huge point string cannot wrap the stored
    // count.
    pathPointCount_ = static_cast<std::int32_t>(std::min<long long>(
        SemicolonCount(pathPointString_), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tidepane
