#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>

// Pixel probes for rendered pictures. Antialiased lines of odd width on whole coordinates cover two
// pixel rows by half, so probes compare with a tolerance or with the half blend.
inline bool Near(const QColor& actual, const QColor& expected, int tolerance = 3) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

inline QColor Blend(const QColor& line, const QColor& background, double coverage) {
    const auto mix = [coverage](int a, int b) {
        return static_cast<int>(a * coverage + b * (1 - coverage) + 0.5);
    };
    return QColor(mix(line.red(), background.red()), mix(line.green(), background.green()),
                  mix(line.blue(), background.blue()));
}

inline QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The largest difference of one channel between two pictures of the same size.
inline int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}
