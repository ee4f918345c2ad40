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

// The result list beside the graph: a summary line over rows of an icon and a text.
class ResultList {
  public:
    virtual ~ResultList() = default;

    // Removes every row; the summary keeps its text.
    virtual void Clear() = 0;
    // Shows one more row below the others.
    virtual void AddRow(RowIcon icon, const std::string& text) = 0;
    // The summary line, with a tool tip (empty for none) that says why a solve failed.
    virtual void SetSummary(const std::string& text, const std::string& toolTip) = 0;
};

}  // namespace analysis
