/*
 * Parses point strings into twips points, splitting on ";" and then on the first ",", with each
 * coordinate held near the editor frame by Held.
 */
#include "settings/motif/PointString.h"

#include <algorithm>

#include "base/NumberConventions.h"

namespace tidepane {

namespace {

// Example for the width 4995: a stored x of 12000 becomes 9990 and -6000 becomes -4995; values in
// between stay as they are.
double Held(double twips, double frame) { return std::clamp(twips, -frame, 2.0 * frame); }

}  // namespace

std::vector<TwipsPoint> PointsOfString(std::string_view pointString, std::size_t maxItems) {
    std::vector<TwipsPoint> points;
    std::size_t items = 0;
    // Empty items still count against maxItems, because continue still runs ++items; an empty
    // string or a trailing ";" yields no extra point.
    for (std::size_t start = 0; start <= pointString.size() && items < maxItems; ++items) {
        const std::size_t end = std::min(pointString.find(';', start), pointString.size());
        const std::string_view item = pointString.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        const std::size_t comma = item.find(',');
        const std::string_view x = item.substr(0, comma);
        const std::string_view y = comma == std::string_view::npos ? std::string_view{} : item.substr(comma + 1);
        points.push_back({Held(NumberOf(x), kEditorFrameWidthTwips), Held(NumberOf(y), kEditorFrameHeightTwips)});
    }
    return points;
}

}  // namespace tidepane
