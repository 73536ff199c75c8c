#include "dialog/path/PathHandles.h"

#include "base/NumberConventions.h"
#include "dialog/widgets/Twips.h"
#include "settings/motif/PointString.h"

namespace tidepane {

namespace {

// A pair is the handle's zoom-1 corner less this many twips.
constexpr double kPairShift = 60.0;

}  // namespace

int HandleOffset(double width) {
    return width < 76.0 ? 0 : static_cast<int>(nearest((width - kSmallPathPointSize) / 2));
}

void ClearPath(PathHandles& path) {
    path.Handles.resize(1);
    path.Tag.clear();
}

void AddPathPoint(PathHandles& path, double left, double top) {
    path.Handles.push_back({left, top, path.Handles.front().Size});
}

// Items 1 ... 1000 of the ";" list count, read by the conversion the scene setup uses (which
// also holds absurd numbers from a hand-edited profile near the frame); empty ones are
// skipped. A point whose corner lies at or beyond the frame's right or bottom edge is
// dropped. The first point kept is handle 0, tagged "Ripple".
void LoadPathFromString(PathHandles& path, std::string_view pointString) {
    ClearPath(path);
    const double offset = HandleOffset(path.Handles.front().Size);
    bool first = true;
    for (const TwipsPoint& point : PointsOfString(pointString, kMaxLoadedPathItems)) {
        const double x = point.X - offset + kPairShift;
        const double y = point.Y - offset + kPairShift;
        if (x >= kPictureFrameWidthTwips || y >= kPictureFrameHeightTwips) continue;
        if (first) {
            path.Handles.front().Left = x;
            path.Handles.front().Top = y;
            path.Tag = "Ripple";
            first = false;
        } else {
            AddPathPoint(path, x, y);
        }
    }
}

void ScalePathHandles(PathHandles& path, double fx, double fy) {
    for (PathHandle& handle : path.Handles) {
        handle.Left = fx * handle.CentreX() - handle.Size / 2;
        handle.Top = fy * handle.CentreY() - handle.Size / 2;
    }
}

double SetPathPointSize(PathHandles& path, int size) {
    const double shift = nearest((path.Handles.front().Size - size) / 2);
    for (PathHandle& handle : path.Handles) {
        handle.Left += shift;
        handle.Top += shift;
        handle.Size = size;
    }
    return shift;
}

std::string PointStringOfHandles(const PathHandles& path, double zoom) {
    std::string text;
    for (const PathHandle& handle : path.Handles) {
        const double offset = HandleOffset(handle.Size) - kPairShift;
        const auto pair = [&](double centre) {
            return DecimalText(static_cast<long long>(nearest(centre / zoom - handle.Size / 2) + offset));
        };
        if (!text.empty()) text += ';';
        text += pair(handle.CentreX()) + ',' + pair(handle.CentreY());
    }
    return text;
}

}  // namespace tidepane
