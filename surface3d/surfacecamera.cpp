/*
 * Keeps the view's rotation as a 3x3 matrix and maps world points to pixels through it. Reset
 * starts the matrix from a turn about z followed by a tilt. Screen turns multiply a new rotation
 * on the left and z turns on the right, and each result is re-orthonormalised. SurfaceProjection
 * moves the box's centre to the origin and scales each axis into block units. It then rotates by a
 * copy of the camera and scales to pixels, flipping y.
 */
#include "surface3d/surfacecamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace surface3d {

namespace {

using Matrix = SurfaceCamera::Matrix;

// Row-by-column product: applied to a column vector, a·b applies b first, then a.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            product[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
    return product;
}

// The rotation by `degrees` about coordinate axis `axis`.
Matrix AxisRotation(int axis, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    switch (axis) {
        case 0:
            // With 90 degrees this maps (0,1,0) to (0,0,1); any axis other than 0 or 1 turns about
            // z.
            return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
        case 1:
            return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
        default:
            return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
    }
}

// Keeps the matrix a rotation when many turns have added their rounding.
Matrix Orthonormal(Matrix m) {
    const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    const auto normalise = [&](std::array<double, 3>& a) {
        const double length = std::sqrt(dot(a, a));
        for (double& v : a)
            v /= length;
    };
    // Gram–Schmidt on the first two rows. The third row is their cross product, so the rows are
    // again orthogonal unit vectors with a right-handed orientation.
    normalise(m[0]);
    const double d = dot(m[0], m[1]);
    for (std::size_t i = 0; i < 3; ++i)
        m[1][i] -= d * m[0][i];
    normalise(m[1]);
    m[2] = {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
            m[0][0] * m[1][1] - m[0][1] * m[1][0]};
    return m;
}

}  // namespace

void SurfaceCamera::Reset() {
    // The box turned 35 degrees about z, then tipped back so that its top shows.
    rotation_ = Multiply(AxisRotation(0, -65), AxisRotation(2, -35));
}

void SurfaceCamera::TurnAboutScreenX(double degrees) {
    // Multiplying on the left turns about the view's axes, so a drag turns the picture about the
    // screen however the box already lies.
    rotation_ = Orthonormal(Multiply(AxisRotation(0, degrees), rotation_));
}

void SurfaceCamera::TurnAboutScreenY(double degrees) {
    rotation_ = Orthonormal(Multiply(AxisRotation(1, degrees), rotation_));
}

void SurfaceCamera::TurnAboutZ(double degrees) {
    // Multiplying on the right applies the turn before the existing rotation, so the spin stays
    // about the box's own z axis.
    rotation_ = Orthonormal(Multiply(rotation_, AxisRotation(2, degrees)));
}

Point3 SurfaceCamera::ToView(const Point3& p) const {
    const Matrix& m = rotation_;
    // View coordinate i is row i of the matrix dotted with the point.
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

SurfaceProjection::SurfaceProjection(const SurfaceCamera& camera, const Box3& box, bool trueProportions,
                                     int width, int height, double zoom)
    : camera_(camera) {
    // For x in 0..10 and y in 0..4, scales are 0.2 and 0.5; with trueProportions both are 0.2, so
    // y spans -0.4..0.4. A zero or non-finite side gets scale 0, flattening that axis onto the
    // centre.
    double longest = 0;
    for (std::size_t axis = 0; axis < 3; ++axis)
        longest = std::max(longest, box.high[axis] - box.low[axis]);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        centre_[axis] = (box.low[axis] + box.high[axis]) / 2;
        const double side = trueProportions ? longest : box.high[axis] - box.low[axis];
        scale_[axis] = side > 0 && std::isfinite(side) ? 2 / side : 0;
    }
    // The block's corners lie within sqrt(3) of its centre whichever way it is turned; a margin is left
    // for the numbers and names of the axes.
    pixels_ = 0.42 * std::min(width, height) / std::sqrt(3.0) * zoom;
    // The block's origin lands at the picture's centre.
    originX_ = width / 2.0;
    originY_ = height / 2.0;
}

Point3 SurfaceProjection::ToBlock(const Point3& world) const {
    return {(world.x - centre_[0]) * scale_[0], (world.y - centre_[1]) * scale_[1],
            (world.z - centre_[2]) * scale_[2]};
}

Point3 SurfaceProjection::NormalToView(const Point3& worldNormal) const {
    // A gradient scales inversely to the coordinates: d/du = d/dx / scale.
    const auto along = [&](int axis) {
        const double scale = scale_[static_cast<std::size_t>(axis)];
        // An axis with scale 0 contributes nothing rather than dividing by zero.
        return scale != 0 ? worldNormal[axis] / scale : 0.0;
    };
    return camera_.ToView({along(0), along(1), along(2)});
}

Point3 SurfaceProjection::ToScreen(const Point3& world) const {
    const Point3 view = camera_.ToView(ToBlock(world));
    // View y points up but pixel y down, hence the subtraction; depth stays in block units.
    return {originX_ + view.x * pixels_, originY_ - view.y * pixels_, view.z};
}

}  // namespace surface3d
