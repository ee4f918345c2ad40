#pragma once

#include <string_view>

#include "engine/normalize.h"
#include "engine/scripthost.h"

namespace engine {

// The value of a constant formula text. The text is normalised; a text the validator accepts is run on
// slot 4 of the host (a failing formula gives 0 and sets SolverMath().Error); one it rejects still gets the
// engine's value when the engine evaluates it (2^-1, fact(3)), and otherwise the number it starts with.
double NumericValue(std::string_view text, SCForm& host,
                    const NormalizerProfile& profile = EngineNormalizer());

// Whether the whole text reads as one number (an optional sign, digits, a point, an exponent).
bool ReadsAsNumber(std::string_view text, double& value);

}  // namespace engine
