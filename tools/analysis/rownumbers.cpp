#include "tools/analysis/rownumbers.h"

#include "engine/numbertext.h"

namespace analysis {

std::string RowNumber(double value) {
    return engine::RoundedText(value, 3);
}

}  // namespace analysis
