#pragma once

#include "surface3d/surfacemesh.h"

#include <array>

namespace surface3d {

// An orthographic view of the unit block around the origin: a rotation, kept as a matrix so that turns
// add up the way the mouse makes them. Screen x runs right, screen y up, depth towards the viewer.
class SurfaceCamera {
  public:
    SurfaceCamera() { Reset(); }

    // The first view: the z axis up, looking down at the box from the front right.
    void Reset();

    // Turns about the screen's horizontal axis (a vertical drag), about its vertical axis (a horizontal
    // drag), and about the box's own z axis (a right drag), in degrees.
    void TurnAboutScreenX(double degrees);
    void TurnAboutScreenY(double degrees);
    void TurnAboutZ(double degrees);

    // The point in view coordinates: (right, up, towards the viewer).
    Point3 ToView(const Point3& p) const;

    using Matrix = std::array<std::array<double, 3>, 3>;
    const Matrix& Rotation() const { return rotation_; }

  private:
    Matrix rotation_{};
};

// How a drawing's box lands on the picture: world points to pixels (x right, y down) with their depth.
class SurfaceProjection {
  public:
    // The box mapped onto a cube of side 2 (or, with trueProportions, a block whose longest side is 2)
    // centred in a width x height picture, scaled by zoom.
    SurfaceProjection(const SurfaceCamera& camera, const Box3& box, bool trueProportions, int width,
                      int height, double zoom);

    // Pixel x, pixel y and depth (larger is nearer).
    Point3 ToScreen(const Point3& world) const;
    // The world point's place in the unit block (each coordinate in -1..1 inside the box).
    Point3 ToBlock(const Point3& world) const;
    // A normal given as a gradient in world units, in view coordinates (not of unit length): it stays
    // normal to the surface however the box is stretched onto the block.
    Point3 NormalToView(const Point3& worldNormal) const;
    const SurfaceCamera& Camera() const { return camera_; }
    // Pixels per unit of the block (and of depth).
    double PixelsPerUnit() const { return pixels_; }

  private:
    SurfaceCamera camera_;
    std::array<double, 3> centre_{};
    std::array<double, 3> scale_{};  // world units to block units, per axis
    double pixels_ = 1;              // block units to pixels
    double originX_ = 0;
    double originY_ = 0;
};

}  // namespace surface3d
