/*
 * Forwards the driver's and the window's 3D calls to a Terrain held through a QPointer, which Qt
 * nulls when the widget is destroyed. Each call then checks the pointer and does nothing, and Box
 * returns a zero box. The Set and Run helpers do that check for one-argument setters and for
 * no-argument methods. The calls taking references check inline.
 */
#include "app/graphs/terrainadapter.h"

#include "surface3d/terrain.h"

namespace graphs {

namespace {

// Value is deduced from both the setter and the value and must match, for example int for
// setGridSize.
template <typename Value>
void Set(const QPointer<Terrain>& terrain, void (Terrain::*setter)(Value), Value value) {
    if (terrain) (terrain.data()->*setter)(value);
}

void Run(const QPointer<Terrain>& terrain, void (Terrain::*method)()) {
    if (terrain) (terrain.data()->*method)();
}

}  // namespace

TerrainAdapter::TerrainAdapter(Terrain* terrain) : terrain_(terrain) {}

TerrainAdapter::~TerrainAdapter() = default;

void TerrainAdapter::SetEquation(const QString& equation) {
    if (terrain_) terrain_->setEquation(equation);
}
void TerrainAdapter::SetSurfaceKind(int kind) {
    Set(terrain_, &Terrain::setSurfaceKind, kind);
}
void TerrainAdapter::SetGridSize(int size) {
    Set(terrain_, &Terrain::setGridSize, size);
}
void TerrainAdapter::SetZoom(double zoom) {
    Set(terrain_, &Terrain::setZoom, zoom);
}

void TerrainAdapter::SetSpherical(const surface3d::SphericalRanges& ranges) {
    if (terrain_) terrain_->setSpherical(ranges);
}
void TerrainAdapter::SetParametric(const surface3d::ParametricRanges& ranges) {
    if (terrain_) terrain_->setParametric(ranges);
}

surface3d::Box3 TerrainAdapter::Box() const {
    // A destroyed widget reads as a box with both corners at the origin.
    return terrain_ ? terrain_->Box() : surface3d::Box3{{0, 0, 0}, {0, 0, 0}};
}
void TerrainAdapter::SetBox(const surface3d::Box3& box) {
    if (terrain_) terrain_->setBox(box);
}

void TerrainAdapter::StartEngine() {
    Run(terrain_, &Terrain::StartEngine);
}
void TerrainAdapter::PlotSurface() {
    Run(terrain_, &Terrain::PlotSurface);
}
void TerrainAdapter::RefreshView() {
    Run(terrain_, &Terrain::RefreshView);
}

}  // namespace graphs
