/*
 * Turns the surface settings into a triangle mesh, with BuildSurfaceMesh choosing a builder by
 * surface kind. Graphs sample the dependent coordinate over a grid spanning the box's intervals on
 * the other two axes and add a sheet cut to the box, with a join test at breaks. Implicit surfaces
 * go to AddImplicitSurface. Spherical and parametric sheets are sampled over their parameter
 * intervals, and the box is then fitted around them. The grid builders share SampleGrid and two
 * closures, RimOf and SurfaceOf, which evaluate the same point function again between samples.
 */
#include "surface3d/meshbuilder.h"

#include "surface3d/continuity.h"
#include "surface3d/gridsheet.h"
#include "surface3d/implicitmesh.h"
#include "surface3d/surfaceformula.h"
#include "surface3d/surfacehost.h"
#include "surface3d/surfaceranges.h"

#include <cmath>

namespace surface3d {

namespace {

// Variable names of the engine per axis.
constexpr std::array<std::string_view, 3> kAxisNames = {"x", "y", "z"};
// Halvings of a grid side in search of the rim: the rim point lies within 2^-24 of the side from where
// the surface ends, far below a pixel.
constexpr int kRimHalvings = 24;

using PointAt = std::function<std::optional<Point3>(double, double)>;

// Samples rows x columns points of `point` over two parameter intervals, reporting each row.
bool SampleGrid(const Interval& rowRange, const Interval& columnRange, int samples, const PointAt& point,
                GridSamples& grid, SurfaceHost& host) {
    grid.rows = samples;
    grid.columns = samples;
    // The grid is square and starts with every sample empty, so a sample that fails stays empty
    // and leaves a hole.
    grid.points.assign(static_cast<std::size_t>(samples) * static_cast<std::size_t>(samples), std::nullopt);
    // Samples are spread evenly over each interval: with 5 samples, row/last is 0, 0.25, 0.5, 0.75
    // and 1.
    const double last = samples - 1;
    for (int row = 0; row < samples; ++row) {
        const double r = rowRange.At(row / last);
        for (int column = 0; column < samples; ++column)
            grid.points[static_cast<std::size_t>(row * samples + column)] =
                point(r, columnRange.At(column / last));
        // Progress reaches 99 on the last row. With 50 samples, row 0 reports 1.98. When the host
        // refuses, the partly filled grid is abandoned and the caller reports Stopped.
        if (!host.RowDone(99.0 * (row + 1) / samples)) return false;
    }
    return true;
}

// The rim of the surface on a side of the grid: bisection between the sample that exists and the one that
// failed, keeping the last point found where the surface is defined.
GridRim RimOf(const Interval& rowRange, const Interval& columnRange, int samples, const PointAt& point) {
    // Ranges and sample count are copied, but `point` is captured by reference, so the closure
    // must not outlive the caller's point function.
    return [=, &point](int row, int column, int row2, int column2) -> std::optional<RimPoint> {
        const double last = samples - 1;
        const double a = rowRange.At(row / last);
        const double b = columnRange.At(column / last);
        const double a2 = rowRange.At(row2 / last);
        const double b2 = columnRange.At(column2 / last);
        double inside = 0;
        double outside = 1;
        std::optional<RimPoint> found;
        // Invariant: `inside` is a share at which the surface exists (0 is the existing sample)
        // and `outside` one where it failed. After 24 halvings they lie 2^-24 apart.
        for (int halving = 0; halving < kRimHalvings; ++halving) {
            const double t = (inside + outside) / 2;
            // The parameters, not the points, are interpolated along the grid side.
            if (std::optional<Point3> p = point(a + t * (a2 - a), b + t * (b2 - b))) {
                inside = t;
                found = RimPoint{*p, t};
            } else {
                outside = t;
            }
        }
        // Empty when every midpoint tried failed.
        return found;
    };
}

// The surface between the samples of the grid, for the normals at its rim.
GridSurface SurfaceOf(const Interval& rowRange, const Interval& columnRange, int samples,
                      const PointAt& point) {
    // Row and column are fractional grid indices, mapped to parameters exactly as the samples
    // were, so 1.5 lies halfway between rows 1 and 2.
    return [=, &point](double row, double column) {
        const double last = samples - 1;
        return point(rowRange.At(row / last), columnRange.At(column / last));
    };
}

// Infinite or NaN coordinates become failed samples, so they leave holes instead of stray
// vertices.
std::optional<Point3> Finite(const Point3& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    return p;
}

// Kinds 1 to 3: the dependent axis as a formula of the two others.
BuildResult BuildGraph(const SurfaceSettings& s, engine::SCForm& engine, SurfaceHost& host, int dependent) {
    BuildResult result;
    // The two free axes in ascending order: dependent 1 gives first 0 and second 2; dependent 0
    // gives 1 and 2; dependent 2 gives 0 and 1.
    const int first = dependent == 0 ? 1 : 0;
    const int second = dependent == 2 ? 1 : 2;
    const SurfaceFunction f(
        engine, SurfaceFormulaText(s.Equation),
        {kAxisNames[static_cast<std::size_t>(first)], kAxisNames[static_cast<std::size_t>(second)]});
    if (!f.Readable()) return {BuildOutcome::Unreadable, {}};
    const std::optional<Box3> box = UsableBox(s.box);
    if (!box) return {BuildOutcome::NoRange, {}};
    result.mesh.box = *box;
    const auto side = [&](int axis) {
        return Interval{box->low[static_cast<std::size_t>(axis)], box->high[static_cast<std::size_t>(axis)]};
    };
    const Interval rows = side(first);
    const Interval columns = side(second);
    const int samples = SamplesPerSide(s.GridSize);
    // Rows run along the first free axis and columns along the second, and the formula's value
    // fills the dependent coordinate.
    const PointAt point = [&](double a, double b) -> std::optional<Point3> {
        const std::optional<double> value = f.At(a, b);
        if (!value) return std::nullopt;
        Point3 p;
        p[first] = a;
        p[second] = b;
        p[dependent] = *value;
        return p;
    };
    GridSamples grid;
    const bool done = SampleGrid(rows, columns, samples, point, grid, host);
    if (!done) return {BuildOutcome::Stopped, {}};
    // Neighbouring samples join unless the formula breaks between them (a pole, a jump).
    const double last = samples - 1;
    // The box's interval on the dependent axis is what the join tests measure a jump against.
    const Interval shown = side(dependent);
    const auto joins = [&](int row, int column, int row2, int column2) {
        // Both samples are dereferenced without a check, since the sheet asks about joins only
        // between samples that exist.
        const double from = (*grid.At(row, column))[dependent];
        const double to = (*grid.At(row2, column2))[dependent];
        // The cheap test comes first. Only when it does not settle the pair is the formula walked
        // again along the straight parameter segment between the two samples, as a function of t
        // from 0 to 1.
        if (PlainlyJoins(from, to, shown)) return true;
        const double a = rows.At(row / last);
        const double b = columns.At(column / last);
        const double a2 = rows.At(row2 / last);
        const double b2 = columns.At(column2 / last);
        return JoinsWithoutBreak([&](double t) { return f.At(a + t * (a2 - a), b + t * (b2 - b)); }, from, to,
                                 shown);
    };
    // The sheet is cut to the box on the dependent axis, since the formula's values may leave the
    // box while the free axes cannot.
    AddGridSheet(grid, result.mesh, dependent, joins, RimOf(rows, columns, samples, point),
                 SurfaceOf(rows, columns, samples, point));
    return result;
}

BuildResult BuildImplicit(const SurfaceSettings& s, engine::SCForm& engine, SurfaceHost& host) {
    BuildResult result;
    const SurfaceFunction f(engine, ImplicitDifference(s.Equation), {"x", "y", "z"});
    if (!f.Readable()) return {BuildOutcome::Unreadable, {}};
    const std::optional<Box3> box = UsableBox(s.box);
    if (!box) return {BuildOutcome::NoRange, {}};
    result.mesh.box = *box;
    const int samples = SamplesPerSide(s.GridSize);
    const std::optional<int> used =
        AddImplicitSurface([&](const Point3& p) { return f.At(p.x, p.y, p.z); }, samples, result.mesh, host);
    if (!used) return {BuildOutcome::Stopped, {}};
    // coarserSamples is set only when the lattice actually used was coarser than asked for.
    if (*used < samples) result.coarserSamples = *used;
    return result;
}

// Kinds 5 and 6: a sheet over two parameters, the box fitted around it.
BuildResult BuildFitted(std::optional<Interval> rows, std::optional<Interval> columns, int gridSize,
                        const PointAt& point, SurfaceHost& host) {
    // A missing parameter interval is reported before any sampling.
    if (!rows || !columns) return {BuildOutcome::NoRange, {}};
    BuildResult result;
    GridSamples grid;
    const int samples = SamplesPerSide(gridSize);
    if (!SampleGrid(*rows, *columns, samples, point, grid, host)) return {BuildOutcome::Stopped, {}};
    // With no cut axis and no join test, only failed samples make holes; the rim closures still
    // let the sheet reach where the surface ends.
    AddGridSheet(grid, result.mesh, -1, {}, RimOf(*rows, *columns, samples, point),
                 SurfaceOf(*rows, *columns, samples, point));
    // The box is fitted to the finished sheet and its proportions are marked true, unlike graph
    // and implicit boxes, which come from the settings.
    result.mesh.box = FittedBox(result.mesh);
    result.mesh.trueProportions = true;
    return result;
}

BuildResult BuildSpherical(const SurfaceSettings& s, engine::SCForm& engine, SurfaceHost& host) {
    const SurfaceFunction r(engine, SurfaceFormulaText(s.Equation), {"theta", "phi"});
    if (!r.Readable()) return {BuildOutcome::Unreadable, {}};
    return BuildFitted(
        UsableInterval(s.spherical.thetaMin, s.spherical.thetaMax),
        UsableInterval(s.spherical.phiMin, s.spherical.phiMax), s.GridSize,
        [&](double theta, double phi) -> std::optional<Point3> {
            const std::optional<double> radius = r.At(theta, phi);
            if (!radius) return std::nullopt;
            // Theta turns about the z axis and phi is measured from it: r = 1, theta = 0, phi =
            // π/2 gives (1, 0, 0).
            return Finite({*radius * std::sin(phi) * std::cos(theta),
                           *radius * std::sin(phi) * std::sin(theta), *radius * std::cos(phi)});
        },
        host);
}

BuildResult BuildParametric(const SurfaceSettings& s, engine::SCForm& engine, SurfaceHost& host) {
    const std::optional<std::array<std::string, 3>> parts = ParametricParts(s.Equation);
    if (!parts) return {BuildOutcome::Unreadable, {}};
    const std::array<SurfaceFunction, 3> f = {SurfaceFunction(engine, (*parts)[0], {"u", "v"}),
                                              SurfaceFunction(engine, (*parts)[1], {"u", "v"}),
                                              SurfaceFunction(engine, (*parts)[2], {"u", "v"})};
    for (const SurfaceFunction& part : f) {
        if (!part.Readable()) return {BuildOutcome::Unreadable, {}};
    }
    return BuildFitted(
        UsableInterval(s.parametric.uMin, s.parametric.uMax),
        UsableInterval(s.parametric.vMin, s.parametric.vMax), s.GridSize,
        [&](double u, double v) -> std::optional<Point3> {
            const std::optional<double> x = f[0].At(u, v);
            // Each coordinate is evaluated only when the one before it succeeded, so one failure
            // ends the point early.
            const std::optional<double> y = x ? f[1].At(u, v) : std::nullopt;
            const std::optional<double> z = y ? f[2].At(u, v) : std::nullopt;
            if (!z) return std::nullopt;
            return Point3{*x, *y, *z};
        },
        host);
}

}  // namespace

BuildResult BuildSurfaceMesh(const SurfaceSettings& settings, engine::SCForm& engine, SurfaceHost& host) {
    switch (static_cast<SurfaceKindId>(settings.SurfaceKind)) {
        case SurfaceKindId::YOfXZ:
            return BuildGraph(settings, engine, host, 1);
        case SurfaceKindId::XOfYZ:
            return BuildGraph(settings, engine, host, 0);
        case SurfaceKindId::Implicit:
            return BuildImplicit(settings, engine, host);
        case SurfaceKindId::Spherical:
            return BuildSpherical(settings, engine, host);
        case SurfaceKindId::Parametric:
            return BuildParametric(settings, engine, host);
        // Any kind not listed, including z as a formula of x and y, becomes a graph along z.
        default:
            return BuildGraph(settings, engine, host, 2);
    }
}

}  // namespace surface3d
