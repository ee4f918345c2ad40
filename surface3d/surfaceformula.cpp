/*
 * Turns formula-editor markup into engine text and evaluates compiled formulas at many points.
 * SurfaceFormulaText is the common step, and an empty result from it means the text was blank.
 * ImplicitDifference and ParametricParts split or wrap markup and check each piece through it.
 * SurfaceFunction compiles its formula once and looks up its variable slots; At writes the values
 * into those slots and evaluates.
 */
#include "surface3d/surfaceformula.h"

#include "engine/lexer.h"
#include "engine/normalize.h"
#include "engine/scripthost.h"
#include "engine/textcase.h"
#include "engine/textreplace.h"

#include <cmath>

namespace surface3d {

namespace {

// Symbol names of the formula editor and the words the engine knows them by. The longer name comes
// first: "f..symb" would otherwise take a part of "f..var..symb".
constexpr std::array<std::array<std::string_view, 2>, 3> kSymbolWords = {{
    {"f..var..symb", "phi"},
    {"f..symb", "phi"},
    {"q..symb", "theta"},
}};

// Matches whole name tokens, ignoring case, so a z inside a longer name does not count.
bool NamesZ(std::string_view text) {
    engine::Lexer lexer(text);
    for (engine::Token token = lexer.Next(); token.kind != engine::TokenKind::kEnd; token = lexer.Next()) {
        if (token.kind == engine::TokenKind::kName && engine::EqualsIgnoreCase(token.text, "z")) return true;
    }
    return false;
}

}  // namespace

std::string SurfaceFormulaText(std::string_view markup) {
    std::string text(markup);
    for (const auto& [symbol, word] : kSymbolWords)
        text = engine::ReplaceAll(text, symbol, word);
    // Square brackets are the integer part, as in every formula field; the markup may keep a power
    // sign before the closing bracket ([x^]) that the product insertion left.
    text = engine::ReplaceAll(text, "x^]", "x]");
    // For example "[x]+1" becomes "fix(x)+1".
    text = engine::ReplaceAll(engine::ReplaceAll(text, "[", "fix("), "]", ")");
    // Text of only spaces and tabs yields empty, which callers treat as unusable.
    if (text.find_first_not_of(" \t") == std::string::npos) return {};
    return engine::NormalizeExpression(text, false);
}

std::string ImplicitDifference(std::string_view markup) {
    const std::size_t equals = markup.find('=');
    if (equals == std::string_view::npos) {
        // "x^2+y^2" names no z and becomes "z-(x^2+y^2)"; "x^2+y^2+z^2-1" is used as it is. The
        // raw markup is wrapped, so it goes through the conversion again.
        const std::string whole = SurfaceFormulaText(markup);
        if (whole.empty()) return {};
        if (NamesZ(whole)) return whole;
        return SurfaceFormulaText("z-(" + std::string(markup) + ")");
    }
    if (markup.find('=', equals + 1) != std::string_view::npos) return {};
    const std::string_view left = markup.substr(0, equals);
    const std::string_view right = markup.substr(equals + 1);
    // Each side is checked alone: "x=" would otherwise pass as "x-()".
    if (SurfaceFormulaText(left).empty() || SurfaceFormulaText(right).empty()) return {};
    return SurfaceFormulaText(std::string(left) + "-(" + std::string(right) + ")");
}

std::optional<std::array<std::string, 3>> ParametricParts(std::string_view markup) {
    std::array<std::string, 3> parts;
    std::size_t start = 0;
    // The first two parts must end at a colon and the last must have none. "u:v" fails on its
    // second part, and "a:b:c:d" fails on its third.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t colon = markup.find(':', start);
        const bool last = i + 1 == parts.size();
        if (last != (colon == std::string_view::npos)) return std::nullopt;
        parts[i] = SurfaceFormulaText(markup.substr(start, last ? std::string_view::npos : colon - start));
        if (parts[i].empty()) return std::nullopt;
        start = colon + 1;
    }
    return parts;
}

SurfaceFunction::SurfaceFunction(engine::SCForm& host, const std::string& formula,
                                 std::vector<std::string_view> variables)
    : host_(&host), count_(std::min(variables.size(), variables_.size())) {
    // An empty formula leaves no program, so Readable is false and At gives nothing.
    if (formula.empty()) return;
    program_ = host.SC().Compile(formula);
    for (std::size_t i = 0; i < count_; ++i)
        variables_[i] = host.SC().VariableIndex(variables[i]);
}

SurfaceFunction::~SurfaceFunction() = default;
SurfaceFunction::SurfaceFunction(SurfaceFunction&&) noexcept = default;

std::optional<double> SurfaceFunction::At(double a, double b, double c) const {
    if (program_ == nullptr) return std::nullopt;
    engine::ScriptEngine& sc = host_->SC();
    const std::array<double, 3> values = {a, b, c};
    for (std::size_t i = 0; i < count_; ++i) {
        // An unresolved variable makes every evaluation fail.
        if (variables_[i] < 0) return std::nullopt;
        sc.SetNumberAt(variables_[i], values[i]);
    }
    bool& failed = host_->EvalErrorFlag();
    // Cleared before each evaluation so that an earlier point's error does not fail this one.
    failed = false;
    double result = 0;
    if (!sc.EvaluateNumber(*program_, result) || failed || !std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace surface3d
