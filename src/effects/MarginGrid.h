#pragma once
// One byte per canvas cell, reaching 30 cells beyond the canvas to the left, the top and the
// right (columns -30 ... W + 30, rows -30 ... H), with a mark per row that is set whenever a
// cell of the row is not 0. The barrier matrix and the snow matrix keep their cells in one;
// a question about a row without a mark reads no cell at all, and most rows have none.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tidepane {

class MarginGrid {
public:
    static constexpr int Margin = 30;

    // Re-dimensions the grid to a canvas of width x height (a negative size counts as 0),
    // every cell 0.
    void Setup(int width, int height);

    int LastColumn() const { return width_ + Margin; }
    int LastRow() const { return height_; }

    bool IsInside(int x, int y) const {
        return columns_ > 0 && x >= -Margin && x <= LastColumn() && y >= -Margin && y <= LastRow();
    }
    // False when every cell of row y is 0, also outside the grid.
    bool RowIsMarked(int y) const {
        return !rowMarks_.empty() && y >= -Margin && y <= LastRow() &&
               rowMarks_[static_cast<std::size_t>(y + Margin)] != 0;
    }
    // One cell, 0 outside the grid.
    std::uint8_t Cell(int x, int y) const {
        if (x < -Margin || x > LastColumn() || !RowIsMarked(y)) return 0;
        return cells_[Index(x, y)];
    }

    // ORs bits into one cell; a cell outside the grid is left out.
    void AddBits(int x, int y, std::uint8_t bits);
    // Sets columns x1 ... x2 and rows y1 ... y2, both ends included, to value; the part
    // outside the grid is left out.
    void Fill(int x1, int x2, int y1, int y2, std::uint8_t value);

private:
    void Allocate();
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y + Margin) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(x + Margin);
    }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    std::vector<std::uint8_t> cells_;
    std::vector<std::uint8_t> rowMarks_;
};

}  // namespace tidepane
