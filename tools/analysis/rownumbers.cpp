#include "tools/analysis/rownumbers.h"

#include "engine/numbertext.h"
#include "engine/rounding.h"

namespace analysis {

std::string RowNumber(double value) {
    return engine::NumberText(engine::RoundToDecimals(value, 3));
}

}  // namespace analysis
