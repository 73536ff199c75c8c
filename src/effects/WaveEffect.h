#pragma once
// Water in the wave areas: each row of an area shows a row of the still picture a few rows
// above or below it, chosen by a travelling sine wave. Nothing is blended; the effect only
// re-orders row segments.
//
// Life cycle:
//   setup(scene, background, waveSlices)  once per motif: cuts the still picture under the
//       areas' box out of the background (the wave source), keeps the wave areas' slices,
//       sizes the wave table to the tallest wave and starts the frame counters at their
//       phase.
//   frame(combine)  once per frame, before anything else is drawn over the wave areas:
//       ComputeWaves fills the table from the scene's current parameters and advances the
//       counters, then CopyRows copies each slice's source row into combine.
//
// Two modes, as the scene says: with StdWaveForAll the box of all wave areas is one wave
// (table column 0, parameters at index 0); otherwise each wave area is its own wave (column
// and parameters at the area's index, its height that of the area's own box).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "effects/PixelArray.h"
#include "effects/Scene.h"
#include "effects/Slices.h"

namespace tidepane {

// Source rows per wave row, one column per area index (0 ... 15), as many rows as the tallest
// wave of the motif needs.
class WaveTable {
public:
    static constexpr int Columns = AreaTableSize;

    // Every cell 0.
    void Resize(int rows);
    int Rows() const { return rows_; }
    std::span<std::int32_t> Column(int column);
    std::int32_t At(int column, int row) const {
        return cells_[static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
                      static_cast<std::size_t>(row)];
    }

private:
    int rows_ = 0;
    std::vector<std::int32_t> cells_;
};

// Every wave's frame counter back to its start, WaveFreq / 10 x WavePhase of its own entry, so
// all waves run in phase again (at setup, and when the live preview changes a phase).
void RestartWaveCounters(Scene& scene);

class WaveEffect {
public:
    void setup(Scene& scene, const PixelArray& background, const AreaSlices& waveSlices);
    void frame(PixelArray& combine);

    // The two halves of a frame, for callers that need them apart.
    void ComputeWaves();
    // Writes every slice of every wave area, so nothing under them needs the background first.
    void CopyRows(PixelArray& combine) const;
    // Whether CopyRows writes the slices of area index (0-based) in each frame.
    bool WritesSlicesOf(int index) const;

    const WaveTable& Table() const { return table_; }
    // The still picture under the areas' box (WaveSourcePixels).
    const PixelArray& Source() const { return source_; }

private:
    bool HasWaveArea() const;
    // Height of the wave in column index, or -1 when there is none.
    int WaveHeight(int index) const;

    Scene* scene_ = nullptr;
    PixelArray source_;
    WaveTable table_;
    std::array<std::vector<clsSlice>, AreaTableSize> slices_;  // per area index
};

}  // namespace tidepane
