/*
 * Runs the wave effect's setup and frames. Setup copies the background under the areas' box into
 * source_, keeps each area index's wave slices and sizes the table. Each frame, ComputeWaves fills
 * one table column per active wave with source rows and advances the scene's WaveFrame counters,
 * then CopyRows copies each slice's chosen source row into the frame. Table, source and slices are
 * filled in setup and only read by frame, which does nothing before setup has stored the scene.
 */
#include "effects/WaveEffect.h"

#include <algorithm>
#include <cstring>

#include "effects/ParameterLimits.h"
#include "effects/WaveFunction.h"

namespace tidepane {

namespace {
bool IsRipple(const Scene& scene, int index) {
    return scene.AreaEffects[static_cast<std::size_t>(index)] == AreaEffect::Ripple;
}

// Copies the row segment of length pixels from source (x, y) to target (x, y), both 0-based,
// leaving out whatever lies outside either array.
void CopyRowSegment(const PixelArray& source, int sourceX, int sourceY, PixelArray& target,
                    int targetX, int targetY, int length) {
    // A row outside either array copies nothing.
    if (sourceY < 0 || sourceY >= source.Height() || targetY < 0 || targetY >= target.Height()) return;
    // Example: sourceX -2, targetX 5, length 10, source width 20, target width 12 give first 2 and
    // end min(10, 22, 7) = 7, so 5 pixels go from source column 0 to target column 7.
    const int first = std::max({0, -sourceX, -targetX});
    const int end = std::min({length, source.Width() - sourceX, target.Width() - targetX});
    if (end <= first) return;
    std::memcpy(target.PixelAt(targetX + first, targetY), source.PixelAt(sourceX + first, sourceY),
                static_cast<std::size_t>(end - first) * PixelBytes);
}
}  // namespace

void WaveTable::Resize(int rows) {
    // A negative row count leaves an empty table.
    rows_ = std::max(rows, 0);
    cells_.assign(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(rows_), 0);
}

// Cells are stored column by column, so one column's rows are contiguous.
std::span<std::int32_t> WaveTable::Column(int column) {
    return {cells_.data() + static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_),
            static_cast<std::size_t>(rows_)};
}

void WaveEffect::setup(Scene& scene, const PixelArray& background, const AreaSlices& waveSlices) {
    scene_ = &scene;

    source_.Resize(scene.AreasWidth(), scene.AreasHeight());
    for (int y = 0; y < source_.Height(); ++y) {
        CopyRowSegment(background, scene.AreasLeft, y + scene.AreasTop, source_, 0, y, source_.Width());
    }

    for (int index = 0; index < AreaTableSize; ++index) {
        // waveSlices is keyed by the 1-based area number; an index without slices gets an empty
        // list.
        const auto found = waveSlices.find(index + 1);
        slices_[static_cast<std::size_t>(index)] =
            found == waveSlices.end() ? std::vector<clsSlice>{} : found->second.GetSlices();
    }

    // Shared mode reads one row past the wave's height (its lowest row), hence H + 2 rows.
    int rows = scene.WaveAreasBottom - scene.WaveAreasTop + 2;
    // In per-area mode a wave needs H + 1 rows for its own box, so the tallest box sets the count.
    for (const auto& [area, box] : scene.AreaBoxes) rows = std::max(rows, box.H + 1);
    table_.Resize(std::max(rows, 1));
    RestartWaveCounters(scene);
}

void RestartWaveCounters(Scene& scene) {
    for (int index = 0; index < AreaTableSize; ++index) {
        const clsRippleSetting wave = LimitedWave(scene, index);
        const auto i = static_cast<std::size_t>(index);
        scene.WaveFrameStart[i] = WaveCounterStart(wave.WaveFreq, wave.WavePhase);
        scene.WaveFrame[i] = scene.WaveFrameStart[i];
    }
}

void WaveEffect::frame(PixelArray& combine) {
    if (scene_ == nullptr || !HasWaveArea()) return;
    ComputeWaves();
    CopyRows(combine);
}

bool WaveEffect::HasWaveArea() const {
    for (int index = 0; index < kAreaCount; ++index) {
        if (IsRipple(*scene_, index)) return true;
    }
    return false;
}

int WaveEffect::WaveHeight(int index) const {
    if (scene_->StdWaveForAll) return scene_->WaveAreasBottom - scene_->WaveAreasTop;
    const auto box = scene_->AreaBoxes.find(index + 1);
    return box == scene_->AreaBoxes.end() ? -1 : box->second.H;
}

void WaveEffect::ComputeWaves() {
    if (scene_ == nullptr) return;
    for (int index = 0; index < AreaTableSize; ++index) {
        // Shared mode computes only column 0; otherwise only ripple areas get a column.
        if (scene_->StdWaveForAll ? index > 0 : !IsRipple(*scene_, index)) continue;
        const clsRippleSetting wave = LimitedWave(*scene_, index);
        std::int32_t& t = scene_->WaveFrame[static_cast<std::size_t>(index)];
        // The counter cycles 0 ... WaveFreq - 1: it restarts at 0 on reaching WaveFreq, and a
        // negative counter also restarts.
        if (t >= wave.WaveFreq || t < 0) t = 0;
        const int height = WaveHeight(index);
        // A per-area wave without a box keeps its old column, but its counter still advances.
        if (height >= 0) {
            const std::span<std::int32_t> column = table_.Column(index);
            WaveFunction(t, wave, height, column);
            // The shared wave's lowest row is not part of the wave; it shows the still row.
            if (scene_->StdWaveForAll && height + 1 < table_.Rows()) {
                column[static_cast<std::size_t>(height + 1)] = height + 1;
            }
        }
        ++t;
    }
}

bool WaveEffect::WritesSlicesOf(int index) const {
    if (scene_ == nullptr || index < 0 || index >= kAreaCount || !IsRipple(*scene_, index)) return false;
    return scene_->StdWaveForAll || scene_->AreaBoxes.contains(index + 1);
}

void WaveEffect::CopyRows(PixelArray& combine) const {
    if (scene_ == nullptr) return;
    const Scene& scene = *scene_;
    const bool shared = scene.StdWaveForAll;
    for (int index = 0; index < kAreaCount; ++index) {
        if (!WritesSlicesOf(index)) continue;
        // Offset of the wave's top from the top of the areas' box, which is where source row 1
        // lies.
        const int offset = (shared ? scene.WaveAreasTop : scene.AreaBoxes.at(index + 1).Y) - scene.AreasTop;
        const int column = shared ? 0 : index;
        for (const clsSlice& slice : slices_[static_cast<std::size_t>(index)]) {
            const int row = shared ? slice.Y - offset : slice.Y - offset - 1;
            // 1-based row of the wave source; a slice without a row in the table or whose row
            // lies outside the source is dropped and shows its own still row.
            int sourceRow = slice.Y;
            if (row >= 0 && row < table_.Rows()) {
                // Per-area mode converts the table's source row back to source coordinates by
                // adding the offset; a result outside 1 ... source height falls back to the
                // slice's own row.
                const int waveRow = shared ? slice.Y + row - table_.At(column, row) : table_.At(column, row) + offset;
                if (waveRow >= 1 && waveRow <= source_.Height()) sourceRow = waveRow;
            }
            const CanvasStart start = SliceStartOnCanvas(slice, scene.AreasLeft, scene.AreasTop);
            CopyRowSegment(source_, slice.StartX - 1, sourceRow - 1, combine, start.X, start.Y, slice.Length());
        }
    }
}

}  // namespace tidepane
