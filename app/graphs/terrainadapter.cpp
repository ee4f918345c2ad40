#include "app/graphs/terrainadapter.h"

#include "surface3d/terrain.h"

namespace graphs {

namespace {

template <typename Value>
void Set(const QPointer<Terrain>& terrain, void (Terrain::*setter)(Value), Value value) {
    if (terrain) (terrain.data()->*setter)(value);
}

double Get(const QPointer<Terrain>& terrain, double (Terrain::*getter)() const) {
    return terrain ? (terrain.data()->*getter)() : 0.0;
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

void TerrainAdapter::SetThetaMin(double value) {
    Set(terrain_, &Terrain::setThetaMin, value);
}
void TerrainAdapter::SetThetaMax(double value) {
    Set(terrain_, &Terrain::setThetaMax, value);
}
void TerrainAdapter::SetPhiMin(double value) {
    Set(terrain_, &Terrain::setPhiMin, value);
}
void TerrainAdapter::SetPhiMax(double value) {
    Set(terrain_, &Terrain::setPhiMax, value);
}
void TerrainAdapter::SetUMin(double value) {
    Set(terrain_, &Terrain::setUMin, value);
}
void TerrainAdapter::SetUMax(double value) {
    Set(terrain_, &Terrain::setUMax, value);
}
void TerrainAdapter::SetVMin(double value) {
    Set(terrain_, &Terrain::setVMin, value);
}
void TerrainAdapter::SetVMax(double value) {
    Set(terrain_, &Terrain::setVMax, value);
}

double TerrainAdapter::xMin() const {
    return Get(terrain_, &Terrain::xMin);
}
double TerrainAdapter::xMax() const {
    return Get(terrain_, &Terrain::xMax);
}
double TerrainAdapter::yMin() const {
    return Get(terrain_, &Terrain::yMin);
}
double TerrainAdapter::yMax() const {
    return Get(terrain_, &Terrain::yMax);
}
double TerrainAdapter::zMin() const {
    return Get(terrain_, &Terrain::zMin);
}
double TerrainAdapter::zMax() const {
    return Get(terrain_, &Terrain::zMax);
}
void TerrainAdapter::SetXMin(double value) {
    Set(terrain_, &Terrain::setXMin, value);
}
void TerrainAdapter::SetXMax(double value) {
    Set(terrain_, &Terrain::setXMax, value);
}
void TerrainAdapter::SetYMin(double value) {
    Set(terrain_, &Terrain::setYMin, value);
}
void TerrainAdapter::SetYMax(double value) {
    Set(terrain_, &Terrain::setYMax, value);
}
void TerrainAdapter::SetZMin(double value) {
    Set(terrain_, &Terrain::setZMin, value);
}
void TerrainAdapter::SetZMax(double value) {
    Set(terrain_, &Terrain::setZMax, value);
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
