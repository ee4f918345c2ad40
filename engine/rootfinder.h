#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/normalize.h"
#include "engine/scripthost.h"

namespace engine {

// What a program binds in place of the engine's scan: its normaliser, a hook called after every sample
// (a tool yields to its event loop there), the form of its root list and the rules of its scan.
struct RootScanOptions {
    const NormalizerProfile* normalizer = &EngineNormalizer();
    // Called after every sample; the scan stops, cancelled, when it returns false.
    std::function<bool()> afterSample;
    // Called with each root as the scan accepts it, so a caller can show it at once.
    std::function<void(double root)> onRoot;
    std::string_view noRootsText = "no roots found";
    // The tools write a blank before each root that is not negative (" 1,-1.5").
    bool blankBeforeNonNegative = false;
    // Roots written with up to 6 fixed decimals, never in exponent form (-0.000005, not -5E-06).
    bool fixedDecimals = false;
    // The scan takes one sample past xTo and lists only the roots in [xFrom, xTo], so both ends count.
    bool closedRange = false;
    // A sign change is a root when the function at the bisection's own result is at most 5e-4, or a
    // thousandth of the larger value at the bracket's samples: steep roots are not lost to rounding.
    bool bracketRelativeCheck = false;
    // A turn of the curve towards the axis is refined on the function itself: the least distance from
    // the axis over the turn's two steps, where a crossing gives the two roots on either side (however
    // close), a hundred-millionth of the samples' distance or less one root where the curve touches 0
    // (a double root, or a corner as of abs), and anything else none. Without it the turn is sought on
    // the derivative when the curve is within 1 of the axis.
    bool refineTurns = false;
};

// The tools' scan: their normaliser, list form and rules, with `afterSample` as the hook.
RootScanOptions ToolRootScan(std::function<bool()> afterSample);

enum class RootScanStatus {
    Roots,        // at least one root
    NoRoots,      // the scan ran to its end and accepted none
    InvalidText,  // an empty text, one that starts with "=", or an equation without exactly one "="
    Error,        // a failure ended the scan (a formula that does not compile, an overflowing slope, ...)
    Cancelled,    // the hook asked to stop
};

struct RootScanResult {
    RootScanStatus status = RootScanStatus::NoRoots;
    // The accepted roots with 6 decimals, from xFrom towards xTo.
    std::vector<double> roots;
    // Sign changes the bisection found to be poles, located to 6 decimals.
    std::vector<double> rejectedPoles;
    // Sign changes where the function jumps across 0 without coming near it (a step), located to 6
    // decimals.
    std::vector<double> rejectedSteps;
    // The failure's description with Error.
    std::string errorText;
};

// The real roots of `text` (taken as equal to 0) on [xFrom, xTo]: a scan with the step (in single precision)
// that bisects every sign change and every turn of the curve near the axis (found on the derivative), and
// lists a candidate only where the function really is near 0, which rejects poles. The function and its
// derivative are compiled once and held for the whole scan, so a call from the hook cannot change what
// this scan evaluates.
RootScanResult ScanRoots(std::string_view text, double xFrom, double xTo, double step, SCForm& host,
                         const RootScanOptions& options);
// ScanRoots of lhs-(rhs) for an equation lhs=rhs; InvalidText unless it holds exactly one "=".
RootScanResult ScanEquation(std::string_view equation, double xFrom, double xTo, double step, SCForm& host,
                            const RootScanOptions& options);

// ScanRoots as text: the roots with up to 6 decimals joined by ",", the options' text when there are none,
// the empty text for an invalid or cancelled scan, and the description of a failure that ended it.
std::string FindRoots(std::string_view text, double xFrom, double xTo, double step, SCForm& host,
                      const RootScanOptions& options = {});

using RootFinder = std::function<std::string(std::string_view text, double xFrom, double xTo, double step)>;

// FindRoots with the engine's options on the host, which must outlive the finder.
RootFinder EngineRootFinder(SCForm& host);

// The roots of an equation lhs=rhs: the root finder's result for lhs-(rhs); the empty text unless the
// equation holds exactly one "=".
std::string SolveEquation(std::string_view equation, double xFrom, double xTo, double step,
                          const RootFinder& finder);

}  // namespace engine
