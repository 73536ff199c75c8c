#pragma once
// How far apart two pictures of the same size are, for checks on screenshots and decoded video.

#include <QImage>

#include <cstdlib>

namespace tidepane::testing {

// Mean difference of the colour channels of two pictures of the same size, 0 ... 255.
inline double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace tidepane::testing
