#pragma once
// The path editor's undo record: the last point move, so it can be taken back.

#include <cstdint>
#include <optional>

namespace tidepane {

struct clsUndo {
    // The handle array of the moved point, named by its path number 1 ... 15; empty when
    // there is nothing to undo.
    std::optional<std::int16_t> Path;
    std::int16_t PathIndex = 0;  // the handle within its array
    float PathLeft = 0.0F;       // position before the move, twips
    float PathTop = 0.0F;

    void Reset() { Path.reset(); }
};

}  // namespace tidepane
