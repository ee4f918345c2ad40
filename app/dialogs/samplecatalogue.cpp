/*
 * Holds the gallery's fixed table of samples and hands it out, unchanged and read-only, as a span
 * in list order.
 */
#include "app/dialogs/samplecatalogue.h"

namespace dialogs {

namespace {

// Rows run top to bottom, each top about 780 twips below the last (buttons are 735 high). The
// index field is the button's number, not its place here, so it jumps (0, 1, 17, 18, ...). Titles
// repeat, ">>Heart Curve" four times, but every tag differs, so only the tag tells the entries'
// files apart.
constexpr SampleEntry kCatalogue[] = {
    {0, "Circle", ">>Circle", "Common Circle Function Sample", 90},
    {1, "Owl", ">>Owl", "Art of a night owl", 870},
    {17, "Butterfly", ">>Butterfly", "Polar butterfly with its antennae", 1650},
    {18, "Sailboat", ">>Sailboat", "Art of a sailboat on the waves", 2430},
    {19, "Bear", ">>Bear", "Art of a cartoon Bear", 3210},
    {5, "Gear Function", ">>Gear", "Gear Function", 3990},
    {20, "Frog", ">>Frog", "Art of a cartoonic frog", 4766},
    {21, "8 Curve", ">>8 Equation", "Equation of \"8\" shaped curve", 5550},
    {22, "8 Curve_Y", ">>8 Equation Y", "Equation of \"8\" shaped curve solved for y", 6330},
    {7, "Heart Para 1", ">>Heart Curve", "Parametric Heart Curve Sample 1", 7140},
    {8, "Heart Para 2", ">>Heart Curve", "Parametric Heart Curve Sample 2", 7920},
    {9, "Heart Polar", ">>Heart Curve", "Polar Heart Curve Function", 8700},
    {12, "Muscle", ">>Muscle", "Muscle Curve Functions", 9476},
    {13, "Rainbow", ">>Rainbow", "Rainbow Functions", 10255},
    {14, "Sine wave", ">>Sine wave", "Saine wave Functions", 11041},
    {15, "Square Root", ">>Square root", "Square Root Functions", 11805},
    {16, "Triangle", ">>Triangle", "Triangle Curve Functions", 12585},
    {2, "Climbing Sine", ">>Climbing sine", "Sine curves", 13356},
    {3, "Damped Oscillation", ">>Damped Oscillation", "Damped Oscillation curve", 14158},
    {4, "Flower", ">>Flower", "Polar Flower Function", 14938},
    {23, "Rocket", ">>Rocket", "Art of a rocket among the stars", 15728},
    {6, "Heart", ">>Heart Curve", "Heart Curve Function", 16523},
    {10, "3D_Heart_1", ">>Heart Shape 3D", "3D Heart Shape Sample 1", 17318},
    {11, "3D_Heart_2", ">>Heart Shape 3D", "3D Heart Shape Sample 2", 18128},
};

}  // namespace

// The span views the static array, so its entries keep their addresses for the whole run; callers
// may hold references into it, as the sample buttons do.
std::span<const SampleEntry> SampleCatalogue() {
    return kCatalogue;
}

}  // namespace dialogs
