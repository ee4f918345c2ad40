#include "app/core/inputtabruns.h"

#include "app/core/mathtexttranslation.h"
#include "app/core/plottarget.h"
#include "app/core/windowevaluator.h"
#include "engine/colors.h"
#include "engine/numbertext.h"

#include <array>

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
    for (std::size_t i = 0; i < texts.size(); ++i)
        values[i] = Evaluate(evaluator, *texts[i]);
    return values;
}

// The function page: a "z=", "y=" or "x=" prefix names the kind; any other text is an implicit
// equation. Both are built on the grid the box shows.
void FunctionPage(const ProjectSurface& input, SurfaceTarget& surface) {
    static constexpr struct {
        const char* prefix;
        int kind;
    } kPrefixes[] = {{"z=", 1}, {"y=", 2}, {"x=", 3}};
    QString f = input.function;
    int kind = 4;
    for (const auto& entry : kPrefixes) {
        if (f.startsWith(QLatin1String(entry.prefix))) {
            kind = entry.kind;
            f.remove(0, 2);
            break;
        }
    }
    surface.SetGridSize(SurfaceGridIndex(input.grid) + 1);
    surface.SetEquation(f);
    surface.SetSurfaceKind(kind);
}

void PolarPage(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface) {
    surface.SetGridSize(SurfaceGridIndex(input.grid) + 1);
    QString f = input.polar;
    if (f.startsWith(QLatin1String("r="))) f.remove(0, 2);
    f.replace(QLatin1String("q..symb"), QLatin1String("theta"));
    f.replace(QLatin1String("f..var..symb"), QLatin1String("phi"));
    surface.SetEquation(f);
    surface.SetSurfaceKind(5);
    const auto [thetaMin, thetaMax, phiMax, phiMin] =
        EvaluateInOrder(evaluator, {&input.thetaMin, &input.thetaMax, &input.phiMax, &input.phiMin});
    surface.SetSpherical({thetaMin, thetaMax, phiMin, phiMax});
}

void ParametricPage(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface) {
    surface.SetGridSize(1);
    surface.SetEquation(input.paraX + ':' + input.paraY + ':' + input.paraZ);
    surface.SetSurfaceKind(6);
    const auto [vMin, vMax, uMin, uMax] =
        EvaluateInOrder(evaluator, {&input.vMin, &input.vMax, &input.uMin, &input.uMax});
    surface.SetParametric({uMin, uMax, vMin, vMax});
}

}  // namespace

void PlotInequality(const ProjectInequality& input, PlotTarget& plot) {
    const auto relation = [](const QString& op, const QString& markup) {
        return QLatin1String("y") + op + markup;
    };
    plot.SetShowIntegral(false);
    plot.AddInequalityEquation(relation(input.operator1, input.equation1),
                               engine::OleColorFromDouble(input.lineColor),
                               engine::OleColorFromDouble(input.color), input.twoEquations != 0,
                               relation(input.operator2, input.equation2));
    plot.RePlot();
}

void PlotParametric(const ProjectParametric& input, WindowEvaluator& evaluator, PlotTarget& plot) {
    plot.SetShowIntegral(false);
    const double tMin = Evaluate(evaluator, input.tMin);
    const double tMax = Evaluate(evaluator, input.tMax);
    const ParaType mode = input.type == QLatin1String("Cartesian") ? ParaType::Cartesian : ParaType::Polar;
    plot.AddParametric(Bare(input.x), Bare(input.y), tMin, tMax, mode,
                       engine::OleColorFromDouble(input.color));
    plot.RePlot();
}

void PlotSurfaceInput(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface) {
    switch (input.tab) {
        case 0:
            FunctionPage(input, surface);
            break;
        case 1:
            PolarPage(input, evaluator, surface);
            break;
        default:
            ParametricPage(input, evaluator, surface);
            break;
    }
    surface.SetZoom(engine::LeadingNumber(input.zoom.toStdString()));
    surface.PlotSurface();
}

}  // namespace core
