// Every function the engine computes reads, and gives its own value, in every field of the main
// program and in every tool: each field's text is taken as the field takes it and evaluated as its
// drawing or its tool evaluates it, and compared with the function computed directly.
#include "app/core/drawableinputs.h"
#include "app/core/insertrules.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/parametervalues.h"
#include "app/core/preparedformula.h"
#include "engine/builtins.h"
#include "engine/functionnames.h"
#include "engine/functionregistry.h"
#include "engine/mathfunctions.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "engine/preprocess.h"
#include "engine/randomsource.h"
#include "engine/scripthost.h"
#include "plot/curves/curvesampler.h"
#include "surface3d/surfaceformula.h"
#include "tools/analysis/functionanalysis.h"
#include "tools/common/toolengine.h"
#include "tools/solvers/areamark/simpsonintegral.h"
#include "tools/solvers/nestwork/compositeevaluator.h"
#include "tools/solvers/slopewise/formulacheck.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// A call of a registered function at a point of its domain, and its value computed directly.
struct Call {
    std::string name;
    bool binary = false;
    double at = 0;
    double value = 0;

    // The call in the field's variable; a second argument is 3.
    std::string In(std::string_view variable) const {
        return name + "(" + std::string(variable) + (binary ? ",3)" : ")");
    }
};

std::optional<double> Direct(const engine::FunctionName& row, double x) {
    const std::vector<double> arguments = row.arity == 2 ? std::vector{x, 3.0} : std::vector{x};
    double out = 0;
    if (row.computedBy == engine::ComputedBy::ScriptBuiltin) {
        engine::Builtin builtin{};
        engine::RandomSource random;
        if (!engine::FindBuiltin(row.name, builtin) ||
            engine::CallBuiltin(builtin, arguments.data(), static_cast<int>(arguments.size()), random, out) !=
                0)
            return std::nullopt;
    } else {
        bool domainError = false;
        engine::MathFunctions math(&domainError);
        std::vector<engine::Value> values;
        for (const double a : arguments)
            values.push_back(engine::Value::Number(a));
        engine::Value result;
        engine::ScriptError error;
        if (!math.CallMember(math.FindMember(row.name), values, result, error) || !result.ToNumber(out) ||
            domainError)
            return std::nullopt;
    }
    if (!std::isfinite(out)) return std::nullopt;
    return out;
}

// Every computed function with a value of its own (not a random number), at the first of a few
// points where it has one.
std::vector<Call> EveryCall() {
    std::vector<Call> calls;
    for (const engine::FunctionName& row : engine::kFunctionRegistry) {
        if (row.computedBy == engine::ComputedBy::Nothing || row.arity == 0 || row.name == "rnd") continue;
        for (const double at : {0.5, 1.5, 3.0}) {
            if (const auto value = Direct(row, at)) {
                calls.push_back({std::string(row.name), row.arity == 2, at, *value});
                break;
            }
        }
        EXPECT_TRUE(!calls.empty() && calls.back().name == row.name) << row.name << " has no value";
    }
    return calls;
}

void ExpectValue(std::optional<double> value, const Call& call, const char* field) {
    ASSERT_TRUE(value.has_value()) << call.name << " in " << field;
    EXPECT_NEAR(*value, call.value, 1e-12 * std::max(1.0, std::abs(call.value)))
        << call.name << " in " << field;
}

// A row's curve: read as the driver reads the row, drawn as the equation drawing evaluates it.
std::optional<double> RowValue(const std::string& markup, double at) {
    const core::PreparedFormula formula = core::PrepareRowFormula(markup, core::ParameterValues());
    EXPECT_EQ(formula.problem, "") << markup;
    EXPECT_EQ(formula.kind, zSolvedFor::SolvedForY) << markup;
    if (!formula.Reads()) return std::nullopt;
    engine::SCForm host;
    const std::string drawn = engine::NormalizeExpression(formula.canonical.substr(2), false);
    return plot::SampleFormula(host, drawn, "x").At(at);
}

}  // namespace

TEST(EveryFunction, ReadsInEveryFieldOfTheMainProgramWithItsValue) {
    for (const Call& call : EveryCall()) {
        // a row typed in the editor, and one written by the insert dialog from its linear box
        ExpectValue(RowValue("y=" + call.In("x"), call.at), call, "a row");
        const std::string linear = "y=" + call.In("x");
        const std::optional<std::string> markup = core::LinearToMarkup(linear);
        ASSERT_TRUE(markup.has_value()) << linear;
        EXPECT_EQ(core::RowFormulaProblem(*markup, linear, core::ParameterValues()), "") << linear;
        ExpectValue(RowValue(*markup, call.at), call, "the insert dialog");

        // the inequality tab: accepted, and its relation's formula prepared as the shading reads it
        const QString relation = QString::fromStdString("y>" + call.In("x"));
        EXPECT_TRUE(core::ReadDrawableInequality(relation, QStringLiteral(">"))) << call.name;
        EXPECT_EQ(core::InequalityFormulaProblem(call.In("x")), "") << call.name;
        engine::SCForm host;
        ExpectValue(plot::SampleFormula(host, engine::PrepareFormula(call.In("x")), "x").At(call.at), call,
                    "the inequality tab");

        // the parametric tab: t becomes x, names spared, products written out
        const std::string parametric = call.In("t");
        EXPECT_EQ(core::ParametricFormulaProblem(parametric, parametric), "") << call.name;
        const std::string inX = engine::PrepareFormula(
            engine::SubstituteVariable(core::TranslateMathText(parametric, true), "t", "x"));
        ExpectValue(plot::SampleFormula(host, inX, "x").At(call.at), call, "the parametric tab");

        // the 3D tab's function z=f(x, y)
        EXPECT_TRUE(core::SurfaceFormulaReads(1, QString::fromStdString("z=" + call.In("x")))) << call.name;
        constexpr std::array<std::string_view, 2> kPlane = {"x", "y"};
        EXPECT_EQ(core::SurfaceFormulaProblem(call.In("x"), kPlane), "") << call.name;
        const surface3d::SurfaceFunction surface(host, surface3d::SurfaceFormulaText(call.In("x")),
                                                 {"x", "y"});
        ExpectValue(surface.At(call.at, 0), call, "the 3D tab");
    }
}

// The tools compute with the programs' copy of the library: a function it lacks (nroot, nlog, loga,
// which the tools reach as xroot, xlog and log) is left out.
TEST(EveryFunction, ReadsInEveryToolWithItsValue) {
    const engine::MathFunctions toolLibrary(nullptr, engine::MathFunctions::MemberSet::Program);
    for (const Call& call : EveryCall()) {
        const engine::FunctionName& row = *engine::FindFunctionName(call.name);
        if (row.computedBy == engine::ComputedBy::MathMember && toolLibrary.FindMember(call.name) < 0)
            continue;
        const std::string typed = call.In("x");

        // Pointwell and Slopewise: normalised as the tools do, read, and evaluated on their engine
        engine::SCForm host{engine::MathFunctions::MemberSet::Program};
        const std::string normalized = engine::NormalizeExpression(typed, false, engine::ToolNormalizer());
        EXPECT_FALSE(tools::UnreadNameOf(normalized, true).has_value()) << typed;
        const double value = host.EvaluateAt(normalized, "x", call.at);
        EXPECT_FALSE(host.EvalErrorFlag()) << typed;
        ExpectValue(value, call, "Pointwell");
        EXPECT_EQ(slopewise::CheckFormula(typed, host).verdict, slopewise::FormulaVerdict::Reads) << typed;

        // Nestwork: f holds the call
        nestwork::CompositeEvaluator nestwork;
        EXPECT_EQ(nestwork.Evaluate("f(" + engine::NumberText(call.at) + ")", {typed, "x", "x", "x"}),
                  engine::RoundedText(call.value, 5))
            << typed;

        // Areamark: the integral over a short stretch where the function has values, against
        // Simpson's rule on the direct values
        const double a = call.at;
        const double b = call.at + 0.25;
        constexpr int kSteps = 2000;
        double reference = 0;
        bool defined = true;
        for (int i = 0; i <= kSteps && defined; ++i) {
            const auto f = Direct(row, a + (b - a) * i / kSteps);
            defined = f.has_value();
            const int weight = i == 0 || i == kSteps ? 1 : i % 2 == 1 ? 4 : 2;
            reference += defined ? weight * *f : 0;
        }
        if (!defined || row.name == "int" || row.name == "fix" || row.name == "sgn") continue;  // steps
        reference *= (b - a) / (3.0 * kSteps);
        areamark::SimpsonIntegral areamark;
        EXPECT_EQ(areamark.Evaluate(typed, engine::NumberText(b), engine::NumberText(a)),
                  engine::RoundedText(reference, 4))
            << typed;
    }
}
