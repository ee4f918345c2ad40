#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/namemasks.h"

namespace engine {

// What a registered name stands for.
enum class NameKind : std::uint8_t {
    Function,  // a call such as sin(x)
    Greek,     // a Greek variable the main program keeps whole (theta, rho)
    Reserved,  // a word replacements leave alone that no member computes (const, der, yy)
};

// Where a formula's call of the name is computed.
enum class ComputedBy : std::uint8_t { MathMember, ScriptBuiltin, Nothing };

inline constexpr int kNoMask = -1;

// One name of formula text and everything the programs know of it.
struct FunctionName {
    std::string_view name;
    NameKind kind;
    int arity;  // the arguments a call takes; 0 for a name that is no call
    ComputedBy computedBy;
    // The numbers of its tokens in the engine's ("*_n_") and in the main program's ("*_ n_") masking,
    // kNoMask where that program leaves the name unmasked. The numbers are part of the masked texts: a
    // name keeps its number, a new name takes the next free one.
    int engineMask;
    int programMask;
    // The derivative's text (engine/knownfunctions.h), empty without a derivative rule.
    std::string_view derivative;
    // How the simplifier of derivatives reads a call: a primitive ("sin"), its reciprocal ("1/cos")
    // or a quotient of two primitives ("cos/sin"), all of the call's argument; empty where the call
    // stays as written.
    std::string_view simplified;
};

namespace registryrows {

constexpr FunctionName Call(std::string_view name, int arity, ComputedBy by, int engineMask, int programMask,
                            std::string_view derivative = {}, std::string_view simplified = {}) {
    return {name, NameKind::Function, arity, by, engineMask, programMask, derivative, simplified};
}

constexpr FunctionName Word(std::string_view name, NameKind kind, int engineMask, int programMask) {
    return {name, kind, 0, ComputedBy::Nothing, engineMask, programMask, {}, {}};
}

constexpr ComputedBy kMath = ComputedBy::MathMember;
constexpr ComputedBy kBuiltin = ComputedBy::ScriptBuiltin;

// The derivative of a base-10 logarithm, written under each of its names.
constexpr std::string_view kLog10Derivative = "1/(%U*ln(10))";

}  // namespace registryrows

// Every name, one row each. The rows' order decides masking among names that do not contain each
// other (theta first, so that "thetasin" keeps its theta); a name is masked before every shorter
// name it contains whatever its row. In a derivative %r stands for the bracketed argument as
// written, %U for the (first) argument bracketed where needed, %B for a logarithm's base.
inline constexpr auto kFunctionRegistry = [] {
    using namespace registryrows;
    return std::array{
        Word("theta", NameKind::Greek, kNoMask, 44),
        Call("asinh", 1, kMath, 0, 0, "1/sqr(%U^2+1)"),
        Call("acosh", 1, kMath, 1, 1, "1/sqr(%U^2-1)"),
        Call("atanh", 1, kMath, 2, 2, "1/(1-%U^2)"),
        Call("acsch", 1, kMath, 3, 3, "-1/(abs%r*sqr(1+%U^2))"),
        Call("asech", 1, kMath, 4, 4, "-1/(abs%r*sqr(1-%U^2))"),
        Call("acoth", 1, kMath, 5, 5, "1/(1-%U^2)"),
        Call("asin", 1, kMath, 6, 6, "1/sqr(1-%U^2)", "asin"),
        Call("acos", 1, kMath, 7, 7, "-1/sqr(1-%U^2)", "acos"),
        Call("atan", 1, kMath, 8, 8, "1/(1+%U^2)", "atan"),
        Call("acsc", 1, kMath, 9, 9, "-1/(abs%r*sqr(%U^2-1))"),
        Call("asec", 1, kMath, 10, 10, "1/(abs%r*sqr(%U^2-1))"),
        Call("acot", 1, kMath, 11, 11, "-1/(1+%U^2)"),
        Call("sinh", 1, kMath, 12, 12, "cosh%r", "sinh"),
        Call("cosh", 1, kMath, 13, 13, "sinh%r", "cosh"),
        Call("tanh", 1, kMath, 14, 14, "1/cosh%r^2", "tanh"),
        Call("csch", 1, kMath, 15, 15, "-csch%r*coth%r", "1/sinh"),
        Call("sech", 1, kMath, 16, 16, "-sech%r*tanh%r", "1/cosh"),
        Call("coth", 1, kMath, 17, 17, "-csch%r^2", "cosh/sinh"),
        Call("sin", 1, kBuiltin, 18, 18, "cos%r", "sin"),
        Call("cos", 1, kBuiltin, 19, 19, "-sin%r", "cos"),
        Call("tan", 1, kMath, 20, 20, "sec%r^2", "tan"),
        Call("csc", 1, kMath, 21, 21, "-csc%r*cot%r", "1/sin"),
        Call("sec", 1, kMath, 22, 22, "sec%r*tan%r", "1/cos"),
        Call("cot", 1, kMath, 23, 23, "-csc%r^2", "cos/sin"),
        Call("rnd", 1, kBuiltin, 24, 24),
        Call("abs", 1, kBuiltin, 25, 25, "sgn%r"),
        Call("xlog", 2, kMath, 26, 26, "1/(%U*ln(%B))"),
        Call("sqrt", 1, kMath, 27, 27, "1/(2*sqrt%r)", "sqrt"),
        Call("sqr", 1, kBuiltin, 28, 28, "0.5*%r^(-0.5)", "sqrt"),
        Call("log10", 1, kMath, 29, 29, kLog10Derivative),
        Call("ln", 1, kMath, 30, 30, "1/%U", "ln"),
        Call("loga", 1, kMath, 31, 31, kLog10Derivative),
        Call("deg", 1, kMath, 32, 32, "0.0174532925199433"),  // pi/180
        Word("der", NameKind::Reserved, 33, kNoMask),
        Call("log", 1, kMath, 39, 33, kLog10Derivative),
        Call("exp", 1, kMath, 34, 34, "exp%r", "exp"),
        Call("int", 1, kBuiltin, 35, 35, "0"),
        Word("yy", NameKind::Reserved, 36, kNoMask),
        Word("rho", NameKind::Greek, kNoMask, 36),
        Call("fact", 1, kMath, 37, 37),
        Call("fix", 1, kBuiltin, 38, 38),
        Call("lg", 1, kMath, 42, 39, kLog10Derivative),
        Call("sgn", 1, kBuiltin, 40, 40, "0"),
        Call("xroot", 2, kMath, 41, 41),
        Word("const", NameKind::Reserved, 43, 43),
        Call("cosec", 1, kMath, 44, 45, "-cosec%r*cot%r", "1/sin"),
        Call("acosec", 1, kMath, 45, 46, "-1/(abs%r*sqr(%U^2-1))"),
        Call("cosech", 1, kMath, 46, 47, "-cosech%r*coth%r", "1/sinh"),
        Call("acosech", 1, kMath, 47, 48, "-1/(abs%r*sqr(1+%U^2))"),
        Call("nlog", 2, kMath, 48, 49, "1/(%U*ln(%B))"),
        Call("nroot", 2, kMath, 49, 50),
        Call("randomnumber", 0, kMath, 50, 51),
        Call("atn", 1, kBuiltin, 51, 52),
    };
}();

// The row of a name (exact spelling), null for a name the registry lacks.
const FunctionName* FindFunctionName(std::string_view name);

// The masked names of rows, in row order, with their numbers in the engine's or in the main
// program's masking; rows without a number there are left out.
std::vector<MaskedName> EngineMaskedNames(std::span<const FunctionName> rows);
std::vector<MaskedName> ProgramMaskedNames(std::span<const FunctionName> rows);

// The two maskings of the registry's names: the engine's pre-processing by the engine numbers,
// tokens "*_n_", and the main program's by the program numbers, tokens "*_ n_".
const NameMaskProfile& EngineNameMasks();
const NameMaskProfile& MainProgramNameMasks();

}  // namespace engine
