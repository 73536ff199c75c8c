/*
 * Keeps the grid's storage lazy. Setup drops the storage, and AddBits and Fill allocate it on
 * first need. Every write keeps a row's mark set whenever that row holds a non-zero cell, so Cell
 * can skip unmarked rows.
 */
#include "effects/MarginGrid.h"

#include <algorithm>

namespace tidepane {

void MarginGrid::Setup(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Columns run from -30 to W + 30 inclusive; for W = 800 that is 861.
    columns_ = width_ + 2 * Margin + 1;
    // The cells come with the first one that is not 0; a grid of zeros holds no memory.
    std::vector<std::uint8_t>().swap(cells_);
    std::vector<std::uint8_t>().swap(rowMarks_);
}

void MarginGrid::Allocate() {
    if (!cells_.empty()) return;
    // Rows run from -30 to H inclusive, H + 31 in all.
    const auto rows = static_cast<std::size_t>(height_ + Margin + 1);
    cells_.assign(static_cast<std::size_t>(columns_) * rows, 0);
    rowMarks_.assign(rows, 0);
}

void MarginGrid::AddBits(int x, int y, std::uint8_t bits) {
    if (!IsInside(x, y) || bits == 0) return;
    Allocate();
    cells_[Index(x, y)] |= bits;
    rowMarks_[static_cast<std::size_t>(y + Margin)] = 1;
}

void MarginGrid::Fill(int x1, int x2, int y1, int y2, std::uint8_t value) {
    // Zero-filling an unallocated grid would change nothing, so it stays unallocated.
    if (columns_ == 0 || (value == 0 && cells_.empty())) return;
    Allocate();
    x1 = std::max(x1, -Margin);
    x2 = std::min(x2, LastColumn());
    y1 = std::max(y1, -Margin);
    y2 = std::min(y2, LastRow());
    if (x1 > x2) return;
    for (int y = y1; y <= y2; ++y) {
        std::uint8_t* row = cells_.data() + Index(-Margin, y);
        std::fill(row + x1 + Margin, row + x2 + Margin + 1, value);
        // The row is rescanned because a zero fill may clear the row's last non-zero cell.
        rowMarks_[static_cast<std::size_t>(y + Margin)] =
            value != 0 || std::any_of(row, row + columns_, [](std::uint8_t cell) { return cell != 0; });
    }
}

}  // namespace tidepane
