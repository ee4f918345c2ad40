#pragma once

#include <string>

namespace analysis {

// The icon of a result row; the numbers are the rows' image ids.
enum class RowIcon {
    None = 0,
    Increasing = 1000,
    Decreasing = 1001,
    Convex = 1002,
    Concave = 1003,
    YIntercept = 1004,
    XIntercept = 1005,
    LocalMaximum = 1006,
    LocalMinimum = 1007,
    Inflection = 1008,
};

// The result list beside the graph: a summary line over numbered rows of an icon and a text.
class ResultList {
  public:
    virtual ~ResultList() = default;

    // Leaves only row 0, hidden and empty; the summary keeps its text.
    virtual void Clear() = 0;
    // Shows row `index` with its icon and text. Rows are filled in order: index is at most one more than
    // the highest row so far.
    virtual void SetRow(int index, RowIcon icon, const std::string& text) = 0;
    // The summary line, with a tool tip (empty for none) that says why a solve failed.
    virtual void SetSummary(const std::string& text, const std::string& toolTip) = 0;
};

}  // namespace analysis
