#include "tools/analysis/rangetexts.h"

#include "engine/numbertext.h"
#include "tools/analysis/rownumbers.h"

namespace analysis {

std::string CleanRangeText(std::string_view text) {
    return engine::NumberText(engine::LeadingNumber(text));
}

plot::ViewRange ReadRange(const RangeTexts& texts) {
    return {engine::LeadingNumber(texts.xMin), engine::LeadingNumber(texts.xMax),
            engine::LeadingNumber(texts.yMin), engine::LeadingNumber(texts.yMax)};
}

RangeFaults CheckRange(const RangeTexts& texts) {
    const plot::ViewRange range = ReadRange(texts);
    return {!(range.xMin < range.xMax), !(range.yMin < range.yMax)};
}

RangeTexts RangeTextsOf(const plot::ViewRange& range) {
    return {engine::NumberText(range.xMin), engine::NumberText(range.xMax), RowNumber(range.yMin),
            RowNumber(range.yMax)};
}

}  // namespace analysis
