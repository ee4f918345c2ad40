// Feeds arbitrary formula text to the pre-processing, the normalisers, the validator, the derivative and
// the root finder: none may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/derivative.h"
#include "engine/functionnames.h"
#include "engine/preprocess.h"
#include "engine/rootfinder.h"
#include "engine/validate.h"

namespace {

constexpr std::size_t kMaxLength = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxLength) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string prepared = engine::PrepareFormula(text);
    engine::ExpandRangeInequality(prepared);
    engine::SubstituteVariable(text, "t", "(2)");
    engine::IsValidExpression(text, true, true, true);

    engine::NormalizeExpression(text, false);
    engine::NormalizeExpression(text, true, engine::ToolNormalizer());
    engine::Derivative(text);
    engine::Derivative(text, engine::SCForm::Instance(), {&engine::ToolNormalizer()});

    const std::string equation = text.find('=') == std::string::npos ? text + "=0" : text;
    engine::SolveEquation(equation, -10, 10, 0.5);
    engine::FindRoots(text, -3, 3, 0.25, engine::SCForm::Instance(), engine::ToolRootScan({}));
    return 0;
}
