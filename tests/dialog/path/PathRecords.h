#pragma once
// The path records of a motif as the path editor tests fill and read them.

#include <initializer_list>
#include <string>
#include <utility>

#include "settings/motif/SettingsMotive.h"

namespace tidepane::testing {

// Point string and effect of paths 1, 2, ... in this order.
using PathRecords = std::initializer_list<std::pair<std::string, std::string>>;

inline void SetPathRecords(clsSettingsMotive& motive, PathRecords paths) {
    std::size_t n = 0;
    for (const auto& [points, effect] : paths) {
        motive.m_PathPoints[n].SetPathPointString(points);
        motive.m_PathPoints[n].Effect = effect;
        ++n;
    }
}

inline const cPathpoints& PathRecord(const clsSettingsMotive& motive, int pathNumber) {
    return motive.m_PathPoints[static_cast<std::size_t>(pathNumber - 1)];
}

}  // namespace tidepane::testing
