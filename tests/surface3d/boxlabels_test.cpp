/*
 * Tests the labels that LayOutBoxLabels places on the box across many camera turns, picture sizes
 * and box shapes. Numbers must be round steps; every label must stay inside the picture and apart
 * from the others; each number must lie nearer its own axis's edges than another axis's; and each
 * axis must be named once. Stretches of edge that are hidden must lose their ticks and labels, and
 * the renderer must paint labels where they were laid out, never over the surface. The helpers
 * project the twelve box edges to screen segments and measure point-to-segment distances, which
 * the geometric checks compare.
 */
#include "surface3d/boxlabels.h"
#include "surface3d/surfacecamera.h"
#include "surface3d/surfacerenderer.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

using surface3d::Box3;
using surface3d::BoxLabel;
using surface3d::SurfaceCamera;
using surface3d::SurfaceProjection;

// The name goes into failure messages; the turn is applied to a freshly built camera.
struct View {
    const char* name;
    std::function<void(SurfaceCamera&)> turn;
};

// The first view turned about the vertical all the way round, tipped both ways, and seen from
// straight above, where the vertical edges stand end-on.
std::vector<View> Views() {
    // There are 24 turns about z in 15-degree steps, each one plain, tipped by 35 degrees and
    // tipped by -80 degrees, followed by the two single views: 74 views in all.
    std::vector<View> views;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        views.push_back({"about z", [degrees](SurfaceCamera& c) { c.TurnAboutZ(degrees); }});
        views.push_back({"about z, tipped", [degrees](SurfaceCamera& c) {
                             c.TurnAboutZ(degrees);
                             c.TurnAboutScreenX(35);
                         }});
        views.push_back({"about z, from below", [degrees](SurfaceCamera& c) {
                             c.TurnAboutZ(degrees);
                             c.TurnAboutScreenX(-80);
                         }});
    }
    views.push_back({"from above", [](SurfaceCamera& c) { c.TurnAboutScreenX(65); }});
    views.push_back({"sideways", [](SurfaceCamera& c) { c.TurnAboutScreenY(90); }});
    return views;
}

// The table covers a symmetric range and a one-sided one, and a range whose round values start
// inside its ends (-1234.5 gives 0 first, since the step there is 20000). It also covers small
// steps written with fixed decimals, large steps written in exponent form, and a range of zero
// width, which gives no steps.
TEST(BoxLabels, NumbersAreRoundStepsWrittenWithTheDecimalsTheyNeed) {
    const struct {
        double low, high;
        int most;
        QStringList texts;
    } cases[] = {
        {-2, 2, 4, {"-2", "-1", "0", "1", "2"}},
        {0, 6.574, 4, {"0", "2", "4", "6"}},
        {-0.8226, 0.8226, 4, {"-0.5", "0", "0.5"}},
        {-1.5, 1.5, 7, {"-1.5", "-1", "-0.5", "0", "0.5", "1", "1.5"}},
        {0.1, 0.4, 3, {"0.1", "0.2", "0.3", "0.4"}},
        {-1234.5, 98765, 5, {"0", "20000", "40000", "60000", "80000"}},
        {0, 1e-5, 2, {"0", "0.000005", "0.00001"}},
        {0, 3e7, 3, {"0", "1e+07", "2e+07", "3e+07"}},
        {2, 2, 4, {}},
    };
    for (const auto& c : cases) {
        // RoundStep picks the step, RoundSteps lists its multiples within the range, and StepText
        // writes each value with as many decimals as the step needs.
        const double step = surface3d::RoundStep(c.low, c.high, c.most);
        QStringList texts;
        for (const double value : surface3d::RoundSteps(c.low, c.high, step))
            texts << surface3d::StepText(value, step);
        EXPECT_EQ(texts, c.texts) << c.low << ".." << c.high;
    }
}

// The screen segments of the box's edges, per axis.
std::array<std::vector<QLineF>, 3> ScreenEdges(const SurfaceProjection& projection, const Box3& box) {
    // Each edge is counted once, from a corner whose bit for the axis is clear to the same corner
    // with that bit set. Bit 0 selects x, bit 1 y and bit 2 z, so corner 2 paired on axis 0 gives
    // the x edge to corner 3, and each axis ends up with four segments.
    std::array<std::vector<QLineF>, 3> edges;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            if (corner & (1 << axis)) continue;
            // Turns a corner index into its screen point by picking the high or low bound on each
            // axis from that corner's bits.
            const auto at = [&](int c) {
                const surface3d::Point3 p = projection.ToScreen({(c & 1) ? box.high[0] : box.low[0],
                                                                 (c & 2) ? box.high[1] : box.low[1],
                                                                 (c & 4) ? box.high[2] : box.low[2]});
                return QPointF(p.x, p.y);
            };
            edges[static_cast<std::size_t>(axis)].push_back({at(corner), at(corner | (1 << axis))});
        }
    }
    return edges;
}

// Projects p onto the segment's line and clamps the parameter to 0..1, so beyond either end the
// end itself is nearest; a zero-length segment is measured to its first end. For example, p (3,4)
// against (0,0)-(2,0) gives t = 6/4 = 1.5, clamped to 1; the nearest point is (2,0) and the
// distance is hypot(1,4), about 4.12.
double Distance(const QPointF& p, const QLineF& segment) {
    const QPointF d = segment.p2() - segment.p1();
    const double squared = QPointF::dotProduct(d, d);
    const double t =
        squared > 0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / squared, 0.0, 1.0) : 0;
    const QPointF nearest = segment.p1() + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

double Nearest(const QPointF& p, const std::vector<QLineF>& segments) {
    // Starting from infinity means that an empty list is never nearer, so comparing against an
    // empty set of edges still passes.
    double nearest = INFINITY;
    for (const QLineF& segment : segments)
        nearest = std::min(nearest, Distance(p, segment));
    return nearest;
}

// Whether the segment lies on the line of one of `lines`, within a pixel.
bool AlongAny(const QLineF& segment, const std::vector<QLineF>& lines) {
    for (const QLineF& line : lines) {
        // Each end's distance from the infinite line is the cross product divided by the length.
        // Because of the short-circuit, a zero-length line is skipped before the division is ever
        // reached.
        const QPointF d = line.p2() - line.p1();
        const double length = std::hypot(d.x(), d.y());
        const auto off = [&](const QPointF& p) {
            const QPointF e = p - line.p1();
            return std::abs(d.x() * e.y() - d.y() * e.x()) / length;
        };
        if (length > 0 && off(segment.p1()) < 1 && off(segment.p2()) < 1) return true;
    }
    return false;
}

TEST(BoxLabels, EachAxisNumbersItsOwnEdgeApartOnThePictureWhicheverWayTheBoxTurns) {
    // A cube, and a box whose sides differ by many orders of magnitude, one of them only 1e-5
    // wide.
    const Box3 boxes[] = {
        {{-2, -2, -2}, {2, 2, 2}},
        {{-1234.5, 0, -0.001}, {98765, 1e-5, 3.14159}},
    };
    const QSize sizes[] = {{400, 300}, {160, 120}};
    const QFont font = QGuiApplication::font();
    for (const Box3& box : boxes) {
        for (const QSize size : sizes) {
            for (const View& view : Views()) {
                SurfaceCamera camera;
                view.turn(camera);
                const SurfaceProjection projection(camera, box, false, size.width(), size.height(), 1);
                const std::array<std::vector<QLineF>, 3> edges = ScreenEdges(projection, box);
                const std::vector<BoxLabel> labels =
                    surface3d::LayOutBoxLabels(projection, box, size, font).labels;
                std::array<int, 3> names{};
                for (std::size_t i = 0; i < labels.size(); ++i) {
                    const BoxLabel& label = labels[i];
                    const std::string what = std::string(view.name) + " " + std::to_string(size.width()) +
                                             ": " + label.text.toStdString();
                    // A tiny slack, so that a rectangle lying on the picture's border still counts
                    // as inside despite rounding.
                    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size))
                                    .adjusted(-1e-9, -1e-9, 1e-9, 1e-9)
                                    .contains(label.rect))
                        << what;
                    // A few pixels apart, so that "2" and "-2" side by side do not read "2-2".
                    for (std::size_t j = i + 1; j < labels.size(); ++j) {
                        // The first rectangle is grown by 4 pixels on each side, so two labels
                        // must be roughly more than 4 pixels apart to pass.
                        EXPECT_FALSE(label.rect.adjusted(-4, -4, 4, 4).intersects(labels[j].rect))
                            << what << " (axis " << label.axis << ") on " << labels[j].text.toStdString()
                            << " (axis " << labels[j].axis << ")";
                    }
                    const auto axis = static_cast<std::size_t>(label.axis);
                    // Names are counted per axis and skipped from the nearness check, which
                    // applies to numbers only.
                    if (label.name) {
                        ++names[axis];
                        continue;
                    }
                    // A number reads as its own axis': no edge of another axis is as near, but for one
                    // that lies along an edge of its axis, as a face seen edge-on shows them.
                    const QPointF centre = label.rect.center();
                    // Edges of the other axis that lie along one of this axis's edges, as the
                    // edges of a face seen edge-on do, are left out. Such an edge is exactly as
                    // near, and with every edge left out the infinite distance passes.
                    for (std::size_t other = 0; other < 3; ++other) {
                        if (other == axis) continue;
                        std::vector<QLineF> apart;
                        for (const QLineF& edge : edges[other]) {
                            if (!AlongAny(edge, edges[axis])) apart.push_back(edge);
                        }
                        EXPECT_LT(Nearest(centre, edges[axis]), Nearest(centre, apart)) << what;
                    }
                }
                // In every view each axis must be named exactly once.
                EXPECT_EQ(names, (std::array<int, 3>{1, 1, 1})) << view.name;
            }
        }
    }
}

// With the cube at 600 by 450 in the first view, every number must be a whole number and each axis
// must carry at least three of them.
TEST(BoxLabels, TheFirstViewNumbersEveryEdgeSeveralTimes) {
    const Box3 box{{-2, -2, -2}, {2, 2, 2}};
    const SurfaceProjection projection(SurfaceCamera(), box, false, 600, 450, 1);
    const surface3d::BoxLabels laidOut =
        surface3d::LayOutBoxLabels(projection, box, QSize(600, 450), QGuiApplication::font());
    std::array<int, 3> numbers{};
    for (const BoxLabel& label : laidOut.labels) {
        if (label.name) continue;
        ++numbers[static_cast<std::size_t>(label.axis)];
        bool whole = false;
        // toInt clears the flag for any text that is not a whole number, such as "0.5".
        label.text.toInt(&whole);
        EXPECT_TRUE(whole) << label.text.toStdString();
    }
    for (const int count : numbers)
        EXPECT_GE(count, 3);
}

// The flat boxes are drawn with true proportions, so their short z side stays short on screen.
TEST(BoxLabels, EveryAxisSeenAlongItsLengthHasTwoNumbersFlatBoxesAndEdgeOnViewsIncluded) {
    struct Shape {
        const char* name;
        Box3 box;
        bool trueProportions;
    };
    // A cube, and the flat boxes fitted round a torus and a strip with a half twist.
    const Shape shapes[] = {{"cube", {{-2, -2, -2}, {2, 2, 2}}, false},
                            {"torus", {{-3, -3, -0.9995}, {3, 3, 0.9995}}, true},
                            {"strip", {{-1.5, -1.4, -0.4997}, {1.5, 1.4, 0.4997}}, true}};
    struct EdgeOn {
        const char* name;
        std::function<void(SurfaceCamera&)> turn;
        bool frontOnly;  // the edges behind the box's middle hidden, as a surface filling it hides them
    };
    // In the lambdas that use a comma, both turns run left to right: first about screen x, then
    // about z.
    const EdgeOn views[] = {
        {"first view", [](SurfaceCamera&) {}, false},
        {"level", [](SurfaceCamera& c) { c.TurnAboutScreenX(-25); }, true},
        {"level, along y", [](SurfaceCamera& c) { c.TurnAboutScreenX(-25), c.TurnAboutZ(35); }, true},
        {"level, along x", [](SurfaceCamera& c) { c.TurnAboutScreenX(-25), c.TurnAboutZ(-55); }, true},
        {"sideways", [](SurfaceCamera& c) { c.TurnAboutScreenY(90); }, false},
        {"from above", [](SurfaceCamera& c) { c.TurnAboutScreenX(65); }, false},
    };
    const QSize size(600, 450);
    for (const Shape& shape : shapes) {
        for (const EdgeOn& view : views) {
            SurfaceCamera camera;
            view.turn(camera);
            const SurfaceProjection projection(camera, shape.box, shape.trueProportions, size.width(),
                                               size.height(), 1);
            // The layout's predicate receives screen points. Front-only views keep the points
            // whose depth is at least that of the box's centre, with a slack for points lying
            // exactly on it.
            const double middle = projection.ToScreen({0, 0, 0}).z;
            const surface3d::BoxLabels laidOut = surface3d::LayOutBoxLabels(
                projection, shape.box, size, QGuiApplication::font(),
                [&](const surface3d::Point3& p) { return !view.frontOnly || p.z >= middle - 1e-9; });
            std::array<int, 3> numbers{};
            for (const BoxLabel& label : laidOut.labels)
                numbers[static_cast<std::size_t>(label.axis)] += label.name ? 0 : 1;
            for (int axis = 0; axis < 3; ++axis) {
                const auto a = static_cast<std::size_t>(axis);
                // The low corner with only this axis moved to its high bound, so that from..to is
                // one edge running along the axis.
                surface3d::Point3 high = {shape.box.low[0], shape.box.low[1], shape.box.low[2]};
                high[axis] = shape.box.high[a];
                const surface3d::Point3 from =
                    projection.ToScreen({shape.box.low[0], shape.box.low[1], shape.box.low[2]});
                const surface3d::Point3 to = projection.ToScreen(high);
                // An axis seen end-on has no length on the picture to number.
                if (std::hypot(to.x - from.x, to.y - from.y) < 40) continue;
                EXPECT_GE(numbers[a], 2) << shape.name << ", " << view.name << ": axis " << axis;
            }
        }
    }
}

TEST(BoxLabels, TicksNumbersAndNamesOfAHiddenStretchOfEdgeAreLeftOut) {
    const Box3 box{{-2, -2, -2}, {2, 2, 2}};
    const QSize size(600, 450);
    const SurfaceProjection projection(SurfaceCamera(), box, false, size.width(), size.height(), 1);
    const QFont font = QGuiApplication::font();
    const surface3d::BoxLabels all = surface3d::LayOutBoxLabels(projection, box, size, font);
    ASSERT_FALSE(all.ticks.empty());
    // A predicate that hides everything must leave no labels, whatever the full layout holds.
    EXPECT_TRUE(surface3d::LayOutBoxLabels(projection, box, size, font, [](const surface3d::Point3&) {
                    return false;
                }).labels.empty());
    // Only the left half of the picture seen: what is laid out there is laid out as before, and nothing
    // of the right half.
    const surface3d::BoxLabels half = surface3d::LayOutBoxLabels(
        projection, box, size, font, [&](const surface3d::Point3& p) { return p.x < size.width() / 2.0; });
    // The half layout must keep exactly as many ticks as the full layout has in the left half.
    // This is checked by count, and the count must also drop below the full total.
    std::size_t leftTicks = 0;
    for (const surface3d::BoxTick& tick : all.ticks)
        leftTicks += tick.at.x < size.width() / 2.0 ? 1 : 0;
    EXPECT_EQ(half.ticks.size(), leftTicks);
    EXPECT_LT(half.ticks.size(), all.ticks.size());
    for (const BoxLabel& label : half.labels) {
        if (label.name) continue;
        // Each number stands beside a tick that is seen.
        double nearest = INFINITY;
        for (const surface3d::BoxTick& tick : half.ticks) {
            if (tick.axis == label.axis)
                nearest = std::min(nearest, std::hypot(label.rect.center().x() - tick.at.x,
                                                       label.rect.center().y() - tick.at.y));
        }
        EXPECT_LT(nearest, 40) << label.text.toStdString();
    }
}

// Pixels of the labels' ink (bright and grey: the surface's colours are never grey) over the surface
// of the picture, away from the box's edges, which may cross it where they lie in front.
int LabelInkOverSheet(const QImage& image, const QPolygonF& sheet,
                      const std::array<std::vector<QLineF>, 3>& edges) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            if (!sheet.containsPoint(p, Qt::OddEvenFill)) continue;
            bool nearEdge = false;
            // Pixels within 3 pixels of the sheet's outline or of any box edge are skipped,
            // because edges in front may cross the sheet and its rim blends with the background.
            for (int i = 0; i < sheet.size(); ++i)
                nearEdge = nearEdge || Distance(p, QLineF(sheet[i], sheet[(i + 1) % sheet.size()])) < 3;
            for (const auto& parallel : edges)
                nearEdge = nearEdge || Nearest(p, parallel) < 3;
            if (nearEdge) continue;
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as ink when its channels differ by less than 30 and its grey level is
            // above 110. For example, (200,200,205) has a spread of 5 and a grey of about 200, so
            // it is counted.
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            ink += spread < 30 && qGray(c.rgb()) > 110 ? 1 : 0;
        }
    }
    return ink;
}

TEST(BoxLabels, NoTickOrNumberIsPaintedOverTheSurfaceWhicheverWayTheBoxTurns) {
    // A sheet across the whole box at half height: every edge of the lower half lies behind it from
    // above, every edge of the upper half from below.
    surface3d::SurfaceMesh mesh;
    // The mesh is a square at z = 0 spanning the whole box, split into the triangles 0-1-3 and
    // 0-3-2.
    mesh.box = {{-2, -2, -2}, {2, 2, 2}};
    mesh.vertices = {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};
    mesh.triangles = {{0, 1, 3}, {0, 3, 2}};
    surface3d::SurfaceRenderer renderer;
    QImage image(320, 240, QImage::Format_RGB32);
    for (const View& view : Views()) {
        SurfaceCamera camera;
        view.turn(camera);
        renderer.Render(image, {&mesh, {}}, camera, 1);
        const SurfaceProjection projection(camera, mesh.box, false, image.width(), image.height(), 1);
        QPolygonF sheet;
        // Taking the corners in the order 0, 1, 3, 2 walks the square's outline without crossing
        // itself: (-2,-2), (2,-2), (2,2), (-2,2).
        for (const int corner : {0, 1, 3, 2}) {
            const surface3d::Point3 p = projection.ToScreen(mesh.vertices[static_cast<std::size_t>(corner)]);
            sheet << QPointF(p.x, p.y);
        }
        EXPECT_EQ(LabelInkOverSheet(image, sheet, ScreenEdges(projection, mesh.box)), 0) << view.name;
    }
}

TEST(BoxLabels, TheRendererDrawsEachLabelWhereItIsLaidOut) {
    surface3d::SurfaceMesh mesh;
    // The mesh has a box but no vertices, so only the box, its ticks and its labels are drawn.
    mesh.box = {{-2, -2, -2}, {2, 2, 2}};
    QImage image(400, 300, QImage::Format_RGB32);
    const SurfaceCamera camera;
    surface3d::SurfaceRenderer().Render(image, {&mesh, {}}, camera, 1);
    const SurfaceProjection projection(camera, mesh.box, false, image.width(), image.height(), 1);
    const std::vector<BoxLabel> labels =
        surface3d::LayOutBoxLabels(projection, mesh.box, image.size(), QGuiApplication::font()).labels;
    ASSERT_FALSE(labels.empty());
    for (const BoxLabel& label : labels) {
        int lit = 0;
        // Each label's rectangle is rounded out to whole pixels and clipped to the image, then its
        // bright pixels (grey above 150) are counted; more than 3 must be lit.
        const QRect cells = label.rect.toAlignedRect() & image.rect();
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            for (int x = cells.left(); x <= cells.right(); ++x)
                lit += qGray(image.pixel(x, y)) > 150 ? 1 : 0;
        }
        EXPECT_GT(lit, 3) << label.text.toStdString();
    }
}

}  // namespace
