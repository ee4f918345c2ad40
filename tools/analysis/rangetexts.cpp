/*
 * Turns the four range-box texts into numbers and back, and judges whether they give a range a
 * scan can run over. CheckRange tests, in order, for decimal commas, empty ranges, ranges so large
 * that x no longer advances by the scan step, and ranges needing more than kMaxScanSteps steps;
 * only the first failing test sets the reason.
 */
#include "tools/analysis/rangetexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/numbertext.h"
#include "tools/analysis/rownumbers.h"

namespace analysis {

namespace {

bool HoldsComma(std::string_view text) {
    return text.find(',') != std::string_view::npos;
}

// Whether x advances by the step, to a thousandth of it, everywhere in [xMin, xMax].
bool StepKept(double xMin, double xMax, double step) {
    const double largest = std::max(std::fabs(xMin), std::fabs(xMax));
    // The gap from the largest magnitude to the next double must be at most a thousandth of the
    // step. With a step of 0.001, the gap may be at most 1e-6, which holds while |x| stays below
    // 2^33.
    return std::isfinite(largest) &&
           std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest <= step / 1000;
}

}  // namespace

std::string CleanRangeText(std::string_view text) {
    // A comma is kept as typed, so CheckRange can flag it rather than the text being cut to its
    // leading number.
    if (HoldsComma(text)) return std::string(text);
    return engine::NumberText(engine::LeadingNumber(text));
}

plot::ViewRange ReadRange(const RangeTexts& texts) {
    return {engine::LeadingNumber(texts.xMin), engine::LeadingNumber(texts.xMax),
            engine::LeadingNumber(texts.yMin), engine::LeadingNumber(texts.yMax)};
}

RangeFaults CheckRange(const RangeTexts& texts, double scanStep) {
    RangeFaults faults;
    faults.x = HoldsComma(texts.xMin) || HoldsComma(texts.xMax);
    faults.y = HoldsComma(texts.yMin) || HoldsComma(texts.yMax);
    if (faults.Any()) {
        faults.reason = kDecimalComma;
        return faults;
    }
    const plot::ViewRange range = ReadRange(texts);
    // Negated comparisons, so NaN bounds also count as empty.
    faults.x = !(range.xMin < range.xMax);
    faults.y = !(range.yMin < range.yMax);
    if (faults.Any()) {
        faults.reason = kEmptyRange;
    } else if (!StepKept(range.xMin, range.xMax, scanStep)) {
        faults.x = true;
        faults.reason = kRangeTooWide;
    } else if (!((range.xMax - range.xMin) / scanStep <= kMaxScanSteps)) {
        faults.x = true;
        faults.reason = kRangeTooLong;
    }
    return faults;
}

RangeTexts RangeTextsOf(const plot::ViewRange& range) {
    // x bounds are written as plain number texts, y bounds in the result rows' number form.
    return {engine::NumberText(range.xMin), engine::NumberText(range.xMax), RowNumber(range.yMin),
            RowNumber(range.yMax)};
}

}  // namespace analysis
