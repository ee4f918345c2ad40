#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/rootfinder.h"
#include "engine/scripthost.h"
#include "tools/analysis/analysisgraph.h"
#include "tools/analysis/functionsurvey.h"
#include "tools/analysis/rangetexts.h"
#include "tools/analysis/resultlist.h"
#include "tools/analysis/signintervals.h"

namespace analysis {

// What sets the increase and decrease analysis and the concavity analysis apart.
struct SignAnalysis;

// What the window hands to an analysis: the formula editor's text as it stands and the derivative check
// boxes.
struct AnalysisInput {
    std::string formula;
    bool firstDerivative = false;
    bool secondDerivative = false;
};

enum class AnalysisOutcome { Finished, Cancelled };

// Colours of the curves and points (OLE colours).
inline constexpr engine::OleColor kFunctionBlack = 0;
inline constexpr engine::OleColor kFunctionBySign = 255;
inline constexpr engine::OleColor kFirstDerivativeColor = 8421631;
inline constexpr engine::OleColor kSecondDerivativeColor = 12632319;
inline constexpr engine::OleColor kYInterceptColor = 65280;
inline constexpr engine::OleColor kXInterceptColor = 255;
inline constexpr engine::OleColor kCriticalPointColor = 0;

// The summary for a formula that does not compile, or calls a function that does not exist.
inline constexpr char kUnreadableFormula[] = "The formula could not be read.";

// The three analyses of one function: intercepts, increase and decrease with local extrema, concavity with
// inflection points. Each starts from the range boxes, draws on the graph and fills the result list.
// Intervals and points are reported only where f has a value. The work runs on `host` and calls `goOn`
// after every sample of a scan, every probe and every row, so a window can yield there; when it returns
// false the analysis stops where it is and reports Cancelled.
class FunctionAnalysis {
  public:
    FunctionAnalysis(AnalysisGraph& graph, ResultList& list, RangeTexts& range, engine::SCForm& host,
                     std::function<bool()> goOn);

    AnalysisOutcome Intercepts(const AnalysisInput& input);
    // Writes the graph's range back into the range boxes when it finds critical points.
    AnalysisOutcome IncreaseDecrease(const AnalysisInput& input);
    // Runs IncreaseDecrease first, and then starts again from the range it left, with the poles of f' its
    // scan found.
    AnalysisOutcome Concavity(const AnalysisInput& input);

    static constexpr double kScanStep = 0.01;

  private:
    // Clears the curves, points and rows of the last analysis and takes the range from the boxes. False,
    // with the reason in the summary, when the boxes give no range to analyse over or the formula cannot
    // be read: the graph then keeps its range and shows no curve.
    bool Start(const std::string& normalized);
    // What one interval analysis leaves: how it ended, and the poles its derivative's scan found.
    struct SignRun {
        AnalysisOutcome outcome = AnalysisOutcome::Finished;
        std::vector<double> derivativePoles;
    };
    // The intervals where the derivative of the analysis' order is positive, negative or 0 and the points
    // it marks between them, as rows, points and a summary: the procedure of both interval analyses.
    // `breaks` are places where f breaks beyond the survey's (the poles of a lower derivative).
    SignRun SignIntervals(const AnalysisInput& input, const SignAnalysis& analysis,
                          const std::vector<double>& breaks);
    // Whether the formula compiles to something that can have a value.
    bool Readable(const std::string& normalized);
    void AddDerivativeCurves(const AnalysisInput& input, const std::string& normalized);
    // Widens the y range by a fifth of |y| beyond a point (x, y) that lies above or below it.
    void GrowRangeFor(double y);
    // The roots of text on the graph's x range; `onRoot` is called with each as the scan finds it.
    engine::RootScanResult Scan(const std::string& text, std::function<void(double)> onRoot = {});
    // The survey of f over the graph's x range, made once for each f and range; nothing when cancelled.
    struct Surveyed {
        std::string formula;
        double xMin = 0;
        double xMax = 0;
        double size = 0;
        analysis::Survey survey;
    };
    const Surveyed* Survey(const std::string& normalized);
    // The largest value of the derivative of this order that counts as 0, from the last survey.
    double Tolerance(int order) const;
    // The domain edges where f reaches 0, in order (the range's ends count where the domain ends there);
    // nothing when cancelled.
    std::optional<std::vector<double>> EdgeRoots(const std::string& normalized);
    // The intervals of a derivative's scan, split also where f breaks (as surveyed, or at `breaks`) or
    // starts or stops having a value, probed on the derivative of the given order; nothing when cancelled.
    std::optional<SignProbes> ProbeIntervals(const engine::RootScanResult& scan,
                                             const std::string& normalized, const std::string& derivative,
                                             int order, const std::vector<double>& breaks);
    // Whether every text has a value on both sides of x and no break of more than its derivative order's
    // tolerance there (text k is f's derivative of order k).
    bool JoinAt(const std::vector<std::string>& texts, double x);
    // Whether f grows without bound where the derivative changes sign near x (within JoinAt's bracket),
    // located to the precision of doubles: a pole of f where f keeps its sign (tan(x)^2 at pi/2), which
    // JoinAt can miss, and no corner or cusp.
    bool GrowsWhereSignChanges(const std::string& normalized, const std::string& derivative, double x);
    double ValueAt(const std::string& text, double x);
    // The value of text at x; nothing where it has none (a failed evaluation or one that is not finite).
    std::optional<double> ValueWhereDefined(const std::string& text, double x);
    bool DefinedAt(const std::string& text, double x);
    std::string Normalized(const std::string& formula) const;
    std::string DerivativeOf(const std::string& text);

    AnalysisGraph& graph_;
    ResultList& list_;
    RangeTexts& range_;
    engine::SCForm& host_;
    std::function<bool()> goOn_;
    // The concavity analysis surveys the same f over the same x range as the analysis it runs first.
    std::optional<Surveyed> surveyed_;
};

}  // namespace analysis
