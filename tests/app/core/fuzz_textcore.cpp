// Feeds arbitrary text through the row-language text rules: implicit multiplication, the markup
// translation in both modes, the clause conversion both ways, and the reading of a row's formula with
// and without parameters (a parameter's value is the text itself, so that it names other parameters),
// and the checks of the inequality, parametric and 3D tabs' formulas.
#include "app/core/domainclauses.h"
#include "app/core/implicitmultiplication.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/parametervalues.h"
#include "app/core/preparedformula.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string typed = core::InsertImplicitMultiplication(text);
    const std::string markup = core::InequalityToDeclare(typed);
    core::TranslateMathText(markup, false);
    core::TranslateMathText(markup, true);
    core::TranslateMathText(text, false);
    core::TranslateMathText(text, true);
    core::InequalityToDeclare(text);
    core::InequalityToDomain(text);
    core::DomainToInequality(text);
    core::ParameterValues parameters;
    core::PrepareRowFormula(markup, parameters);
    parameters.Store("a", text);
    parameters.Store("b", "a+1");
    core::PrepareRowFormula(text, parameters);
    core::RowFormulaProblem(markup, text, parameters);
    core::ParametricFormulaProblem(markup, text);
    core::InequalityFormulaProblem(text);
    constexpr std::array<std::string_view, 3> kSpace = {"x", "y", "z"};
    core::SurfaceFormulaProblem(text, kSpace);
    return 0;
}
