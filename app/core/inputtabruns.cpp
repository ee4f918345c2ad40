/*
 * Turns the inputs of the inequality, parametric and 3D tabs into calls on their plot targets.
 * Each run checks its formulas with the problem functions and sends the drawing only when they
 * pass; the 3D pages send an empty formula instead. Each run redraws either way and returns the
 * first problem text or the empty text. Range bounds go through the shared WindowEvaluator in the
 * order the project lists them, then are reordered for the target.
 */
#include "app/core/inputtabruns.h"

#include "app/core/mathtexttranslation.h"
#include "app/core/plottarget.h"
#include "app/core/preparedformula.h"
#include "app/core/windowevaluator.h"
#include "engine/colors.h"
#include "engine/numbertext.h"

#include <array>
#include <span>
#include <string>

namespace core {

namespace {

QString Bare(const QString& markup) {
    return QString::fromStdString(TranslateMathText(markup.toStdString(), true));
}

double Evaluate(WindowEvaluator& evaluator, const QString& text) {
    return evaluator.EvaluateExpression(text.toStdString());
}

// The values of four bound texts, evaluated in the order given.
std::array<double, 4> EvaluateInOrder(WindowEvaluator& evaluator,
                                      const std::array<const QString*, 4>& texts) {
    std::array<double, 4> values{};
    // Each result sits at the index of its text, so callers can unpack them by position.
    for (std::size_t i = 0; i < texts.size(); ++i)
        values[i] = Evaluate(evaluator, *texts[i]);
    return values;
}

// The function page: a "z=", "y=" or "x=" prefix names the kind; any other text is an implicit
// equation. Both are built on the grid the box shows.
// The first of the texts that cannot be drawn with these variables: why not; empty when all read.
std::string SurfaceProblem(const QStringList& texts, std::span<const std::string_view> variables) {
    for (const QString& text : texts) {
        // The check stops at the first text with a problem, and later texts are not checked.
        if (std::string problem = SurfaceFormulaProblem(text.toStdString(), variables); !problem.empty())
            return problem;
    }
    return {};
}

// What the 3D view is given to draw: the formula, or an empty one, which it cannot read and says
// so, when a name in it is unknown.
QString Drawn(const QString& f, const std::string& problem) {
    return problem.empty() ? f : QString();
}

std::string FunctionPage(const ProjectSurface& input, SurfaceTarget& surface) {
    static constexpr struct {
        const char* prefix;
        int kind;
        std::array<std::string_view, 2> others;
    } kPrefixes[] = {{"z=", 1, {"x", "y"}}, {"y=", 2, {"x", "z"}}, {"x=", 3, {"y", "z"}}};
    static constexpr std::array<std::string_view, 3> kCoordinates = {"x", "y", "z"};
    QString f = input.function;
    // Kind 4, the implicit equation, holds unless a prefix matches and sets kind 1, 2 or 3.
    int kind = 4;
    std::string problem;
    for (const auto& entry : kPrefixes) {
        if (f.startsWith(QLatin1String(entry.prefix))) {
            kind = entry.kind;
            // Only the two-character prefix is removed, and both the check and the drawn formula
            // use the rest.
            f.remove(0, 2);
            problem = SurfaceProblem({f}, entry.others);
            break;
        }
    }
    // Without a prefix, each side between "=" signs is checked against x, y and z.
    if (kind == 4) problem = SurfaceProblem(f.split(u'='), kCoordinates);  // each side of the equation
    surface.SetGridSize(SurfaceGridIndex(input.grid) + 1);
    surface.SetEquation(Drawn(f, problem));
    surface.SetSurfaceKind(kind);
    return problem;
}

std::string PolarPage(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface) {
    static constexpr std::array<std::string_view, 2> kAngles = {"theta", "phi"};
    surface.SetGridSize(SurfaceGridIndex(input.grid) + 1);
    QString f = input.polar;
    if (f.startsWith(QLatin1String("r="))) f.remove(0, 2);
    f.replace(QLatin1String("q..symb"), QLatin1String("theta"));
    f.replace(QLatin1String("f..var..symb"), QLatin1String("phi"));
    const std::string problem = SurfaceProblem({f}, kAngles);
    surface.SetEquation(Drawn(f, problem));
    surface.SetSurfaceKind(5);
    // Example: the bounds are evaluated as theta min, theta max, phi max, phi min, and passed with
    // phi min before phi max.
    const auto [thetaMin, thetaMax, phiMax, phiMin] =
        EvaluateInOrder(evaluator, {&input.thetaMin, &input.thetaMax, &input.phiMax, &input.phiMin});
    surface.SetSpherical({thetaMin, thetaMax, phiMin, phiMax});
    return problem;
}

std::string ParametricPage(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface) {
    static constexpr std::array<std::string_view, 2> kParameters = {"u", "v"};
    const std::string problem = SurfaceProblem({input.paraX, input.paraY, input.paraZ}, kParameters);
    // This page always uses grid size 1, whatever its grid text says.
    surface.SetGridSize(1);
    // The three components go over as one text joined by ":", for example cos(u):sin(u):v.
    surface.SetEquation(Drawn(input.paraX + ':' + input.paraY + ':' + input.paraZ, problem));
    surface.SetSurfaceKind(6);
    // The v range is evaluated first, then the u range, but the u range is passed first.
    const auto [vMin, vMax, uMin, uMax] =
        EvaluateInOrder(evaluator, {&input.vMin, &input.vMax, &input.uMin, &input.uMax});
    surface.SetParametric({uMin, uMax, vMin, vMax});
    return problem;
}

}  // namespace

std::string PlotInequality(const ProjectInequality& input, PlotTarget& plot) {
    const auto relation = [](const QString& op, const QString& markup) {
        return QLatin1String("y") + op + markup;
    };
    // The integral shading is switched off before anything is added.
    plot.SetShowIntegral(false);
    std::string problem = InequalityFormulaProblem(input.equation1.toStdString());
    // The second equation is checked only when it is switched on and only if the first passed, so
    // at most one problem is returned.
    if (problem.empty() && input.twoEquations != 0)
        problem = InequalityFormulaProblem(input.equation2.toStdString());
    if (problem.empty()) {
        // Example: the operator ">=" and the markup "x^2" give y>=x^2.
        plot.AddInequalityEquation(relation(input.operator1, input.equation1),
                                   engine::OleColorFromDouble(input.lineColor),
                                   engine::OleColorFromDouble(input.color), input.twoEquations != 0,
                                   relation(input.operator2, input.equation2));
    }
    // The redraw runs even when nothing was added.
    plot.RePlot();
    return problem;
}

std::string PlotParametric(const ProjectParametric& input, WindowEvaluator& evaluator, PlotTarget& plot) {
    plot.SetShowIntegral(false);
    // The bounds are evaluated before the check, even when the curve is then not drawn.
    const double tMin = Evaluate(evaluator, input.tMin);
    const double tMax = Evaluate(evaluator, input.tMax);
    // Any type text other than exactly "Cartesian" draws polar.
    const ParaType mode = input.type == QLatin1String("Cartesian") ? ParaType::Cartesian : ParaType::Polar;
    std::string problem;
    for (const QString* markup : {&input.x, &input.y}) {
        // Once one component has a problem, the other is not checked.
        if (problem.empty()) problem = ParametricFormulaProblem(markup->toStdString(), markup->toStdString());
    }
    if (problem.empty()) {
        plot.AddParametric(Bare(input.x), Bare(input.y), tMin, tMax, mode,
                           engine::OleColorFromDouble(input.color));
    }
    plot.RePlot();
    return problem;
}

std::string PlotSurfaceInput(const ProjectSurface& input, WindowEvaluator& evaluator,
                             SurfaceTarget& surface) {
    std::string problem;
    // Any tab other than 0 or 1 is the parametric page.
    switch (input.tab) {
        case 0:
            problem = FunctionPage(input, surface);
            break;
        case 1:
            problem = PolarPage(input, evaluator, surface);
            break;
        default:
            problem = ParametricPage(input, evaluator, surface);
            break;
    }
    surface.SetZoom(engine::LeadingNumber(input.zoom.toStdString()));
    // The surface is drawn even when a problem was found, with its formula sent empty.
    surface.PlotSurface();
    return problem;
}

}  // namespace core
