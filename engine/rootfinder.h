#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/normalize.h"
#include "engine/scripthost.h"

namespace engine {

// What a program binds in place of the engine's scan: its normaliser, a hook called after every sample
// (a tool yields to its event loop there), and the form of its root list.
struct RootScanOptions {
    const NormalizerProfile* normalizer = &EngineNormalizer();
    std::function<void()> afterSample;
    std::string_view noRootsText = "no roots found";
    // The tools write a blank before each root that is not negative (" 1,-1.5").
    bool blankBeforeNonNegative = false;
};

// The tools' scan: their normaliser and list form, yielding through `afterSample`.
RootScanOptions ToolRootScan(std::function<void()> afterSample);

// The real roots of `text` (taken as equal to 0) on [xFrom, xTo]: a scan with the step (in single precision)
// that bisects every sign change and every turn of the curve near the axis (found on the derivative), and
// lists a candidate only where the function really is near 0, which rejects poles. Returns the roots with
// up to 6 decimals joined by ",", the options' text when there are none, the empty text for an empty text
// or one that starts with "=", and the description of a failure that ends the scan (a formula that does not
// compile, an overflowing slope, a scan that cannot advance). The function and its derivative are compiled
// once and held for the whole scan, so a call from the hook cannot change what this scan evaluates.
std::string FindRoots(std::string_view text, double xFrom, double xTo, double step, SCForm& host,
                      const RootScanOptions& options = {});

using RootFinder = std::function<std::string(std::string_view text, double xFrom, double xTo, double step)>;

// FindRoots with the engine's options on the process's host.
const RootFinder& EngineRootFinder();

// The roots of an equation lhs=rhs: the root finder's result for lhs-(rhs); the empty text unless the
// equation holds exactly one "=".
std::string SolveEquation(std::string_view equation, double xFrom, double xTo, double step,
                          const RootFinder& finder = EngineRootFinder());

}  // namespace engine
