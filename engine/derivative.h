#pragma once

#include <string>
#include <string_view>

#include "engine/compiler.h"
#include "engine/normalize.h"
#include "engine/scripthost.h"

namespace engine {

// How a program differentiates: its normaliser, and the longest derivative text it accepts (by default
// the longest text the engine compiles).
struct DerivativeOptions {
    const NormalizerProfile* normalizer = &EngineNormalizer();
    std::size_t lengthBudget = Compiler::kMaxTextLength;
    // How a part without x is written where the rules fold it (a constant factor, the exponent of a
    // power and that exponent less 1): by default as its value, a number of up to 15 digits worked out on
    // the host's slot 4; a program may keep its constants as they are (ln(10), pi-1) instead.
    std::string (*foldConstant)(std::string_view constant) = nullptr;
};

// The derivative in x of a formula text, as text in the same style: the text is normalised (keeping its
// minus signs), split at its operator of lowest precedence outside all brackets, the pieces differentiated
// and joined by fixed templates; pieces without x fold to numbers on the host's slot 4. Nothing is
// simplified beyond dropping factors and powers of 1. A derivative that fails gives the empty text: a
// text or a part of it that no rule reads (a function the rules do not know, as max(x,1)), nested deeper
// than the rules go, or grown past the length budget (it stops as soon as it passes it).
std::string DerivativeOf(std::string_view text, SCForm& host, const DerivativeOptions& options = {});

std::string Derivative(std::string_view text, SCForm& host, const DerivativeOptions& options = {});

// Why a derivative failed: no rule reads the text or a part of it, the
// result (or all the parts built on the way, at twice the budget) passed the length budget, or the
// text nests deeper than the rules go.
enum class DerivativeFailure { None, Unreadable, TooLong, TooDeep };
struct DerivativeResult {
    std::string text;  // empty unless the derivative is complete
    DerivativeFailure failure = DerivativeFailure::None;
};
// DerivativeOf, telling why it failed.
DerivativeResult TryDerivative(std::string_view text, SCForm& host, const DerivativeOptions& options = {});

// Text helpers of the rules.
// Leaves one bracket group (also after a function name), x and numbers >= 0 alone; brackets the rest.
std::string Bracket(std::string_view text);
// Like Bracket, but brackets only a text with a "+" or "-" outside all brackets.
std::string BracketIfSum(std::string_view text);
bool HasTopLevel(std::string_view text, char sign);
// Drops a factor 1 at the first "*" outside brackets that has one on either side.
std::string DropUnitFactor(std::string_view text);
// The empty text for a power of 1 ("^1"), else the text.
std::string DropPowerOne(std::string_view text);

}  // namespace engine
