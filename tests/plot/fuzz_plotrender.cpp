// Renders arbitrary formulas of every curve kind on an offscreen Plot at a few sizes and ranges: no
// render may crash, hang or trip a sanitizer, whatever the formula and the range.
#include "plot/plot.h"

#include <QApplication>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Inputs longer than this, or too short to hold the four setting bytes, are skipped before any
// widget is made.
constexpr std::size_t kMaxLength = 2048;
// The view, kind, quality and thickness come from the last bytes, which stay part of the formula, so
// that plain formulas serve as seeds.
constexpr std::size_t kSettingBytes = 4;

// A widget size in pixels and the x and y ranges put on the Plot, taken together as one rendering
// case.
struct View {
    int width;
    int height;
    double xMin, xMax, yMin, yMax;
};

// From an ordinary square view to spans of 2e-7, a range of width 1 at 1e12 where rounding is
// coarse, ranges near the limits of a double, and a 1 by 1 widget.
constexpr std::array<View, 6> kViews = {{
    {160, 120, -10, 10, -10, 10},
    {97, 211, -1e-7, 1e-7, 5, 5.000001},
    {200, 100, -1e6, 1e6, -1e6, 1e6},
    {64, 64, 1e12, 1e12 + 1, -1, 1},
    {150, 150, -1e300, 1e300, -1e-300, 1e-300},
    {1, 1, -3, 3, -3, 3},
}};

// One QApplication serves the whole run and is built on the first call; argc and argv are static
// because QApplication keeps referring to them after its construction.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "fuzz_plotrender";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The offscreen platform must be set before the application is built, so rendering needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kSettingBytes || size > kMaxLength) return 0;
    // For example, with last bytes 7, 9, 115, 20: view 7 % 6 = 1, kind 9 % 8 = 1, quality 115 %
    // 110 = 5 and thickness 1 + 20 % 6 = 3.
    const std::uint8_t* settings = data + size - kSettingBytes;
    const View& view = kViews[settings[0] % kViews.size()];
    const int kind = settings[1] % 8;
    const std::int16_t quality = static_cast<std::int16_t>(settings[2] % 110);
    const std::int16_t thickness = static_cast<std::int16_t>(1 + settings[3] % 6);
    // The setting bytes stay in the text; a '|' splits it into two formulas, and the second is "x"
    // when there is none.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int cut = text.indexOf(QLatin1Char('|'));
    const QString first = cut < 0 ? text : text.left(cut);
    const QString second = cut < 0 ? QStringLiteral("x") : text.mid(cut + 1);

    auto plot = std::make_unique<Plot>();
    plot->resize(view.width, view.height);
    plot->SetRange(view.xMin, view.xMax, view.yMin, view.yMax);
    plot->setQuality(quality);
    plot->setPlotThickness(thickness);
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            // Kinds 0 to 3 become zSolvedFor values 1 to 4, and bits 0 of the third byte and 3, 4
            // and 5 of the last byte turn on the other options.
            plot->AddEquation(
                1, first, 255, settings[2] & 1, static_cast<zSolvedFor>(kind + 1), settings[3] & 8, true,
                settings[3] & 16,
                settings[3] & 32 ? EvaluateType::SecondDerivative : EvaluateType::FirstDerivative);
            break;
        case 4:
            plot->AddInequalityEquation(first, 255, 65280, cut >= 0, second);
            break;
        case 5:
            plot->AddParametric(first, second, -3, 3,
                                settings[2] & 1 ? ParaType::Polar : ParaType::Cartesian);
            break;
        case 6:
            plot->AddEquation(1, QStringLiteral("y=x"));
            plot->AddIntegral(first, -2, 2, 255, cut >= 0, second);
            plot->setShowIntegral(true);
            break;
        default:
            plot->AddEquation(1, first, 255, false, zSolvedFor::SolvedForY, true, true);
            plot->AddPoint(1, 0, 0);
            break;
    }
    // The result is ignored: the run only fails on a crash, a hang or a sanitizer report.
    plot->RePlot();
    return 0;
}
