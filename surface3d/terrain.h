#pragma once

#include "surface3d/surfacecamera.h"
#include "surface3d/surfacemesh.h"
#include "surface3d/surfacerenderer.h"
#include "surface3d/surfacesettings.h"

#include "plot/render/renderguard.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace engine {
class SCForm;
}

// The 3D surface widget. A host sets the properties, calls StartEngine once and PlotSurface to draw; the
// widget builds the surface on its own script engine, draws it shaded in a labelled box, and turns it
// under the mouse (left drag about the screen's x and y axes, right drag about the box's z axis).
// Several may live at once: each keeps its own engine, surface and view.
class Terrain : public QWidget {
    Q_OBJECT

  public:
    explicit Terrain(QWidget* parent = nullptr);
    ~Terrain() override;

    // --- Properties: read back exactly what was set; nothing is checked or drawn when they change. ---
    QString Equation() const { return QString::fromStdString(settings_.Equation); }
    void setEquation(const QString& value) { settings_.Equation = value.toStdString(); }
    int SurfaceKind() const { return settings_.SurfaceKind; }
    void setSurfaceKind(int value) { settings_.SurfaceKind = value; }
    int GridSize() const { return settings_.GridSize; }
    void setGridSize(int value) { settings_.GridSize = value; }
    double Zoom() const { return settings_.Zoom; }
    void setZoom(double value) { settings_.Zoom = value; }
    // The axis box; the drawing puts each side in order (and widens a side without width).
    const surface3d::Box3& Box() const { return settings_.box; }
    void setBox(const surface3d::Box3& value) { settings_.box = value; }
    // The angles a spherical surface is drawn over.
    const surface3d::SphericalRanges& Spherical() const { return settings_.spherical; }
    void setSpherical(const surface3d::SphericalRanges& value) { settings_.spherical = value; }
    // The u and v a parametric surface is drawn over.
    const surface3d::ParametricRanges& Parametric() const { return settings_.parametric; }
    void setParametric(const surface3d::ParametricRanges& value) { settings_.parametric = value; }

    // --- Methods ---
    // Prepares the widget's script engine; later calls do nothing. Until then nothing is drawn.
    void StartEngine();
    // Keeps the properties as they stand and queues a drawing of the surface they describe; returns at
    // once. Calls before the drawing runs come to one drawing with the last settings. The surface is
    // built again only when they describe another one than that shown (a new zoom only redraws it).
    void PlotSurface();
    // Queues a drawing of the kept surface at the widget's size and the current Zoom (building it first
    // when PlotSurface came before StartEngine).
    void RefreshView();
    // Takes the box, the zoom and the turn of another view, so that a drawing of the same surface here
    // shows it as that one does; draws nothing by itself.
    void TakeViewOf(const Terrain& shown);
    // Writes the view shown, at the widget's size: Format 1 PNG, 2 JPG at quality 100, 3 BMP. Returns
    // whether the file was written, with a description of a failure (another format is one).
    bool SaveSurfaceAsPicture(const QString& Path, int Format, QString* description = nullptr);

    // The picture last drawn; a null image before the first.
    QImage Picture() const { return picture_; }
    // How the box is turned, as the mouse has left it.
    const surface3d::SurfaceCamera& Camera() const { return camera_; }

  signals:
    // Percent done while a drawing builds its surface; the last of a drawing is 100.
    void Progress(double Value);
    // The drawing has ended (after its Progress of 100).
    void Finished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    class BuildHost;

    void QueueDrawing();
    void Draw();
    // Builds the kept surface from the settings; false when the drawing was stopped.
    bool Build(plot::RenderGuard& guard);
    surface3d::SurfaceScene Scene() const;
    // The view as it stands, drawn at the widget's size without yielding.
    QImage ShownView();

    surface3d::SurfaceSettings settings_;
    // The settings the kept surface was built from.
    std::optional<surface3d::SurfaceSettings> builtFrom_;
    std::unique_ptr<engine::SCForm> engine_;
    // The kept surface; shared with a drawing that is running.
    std::shared_ptr<const surface3d::SurfaceMesh> mesh_;
    QString message_;
    bool meshStale_ = true;
    bool queued_ = false;
    bool drawing_ = false;
    surface3d::SurfaceCamera camera_;
    surface3d::SurfaceRenderer renderer_;
    QImage picture_;
    plot::RenderSerial serial_;
    QPoint lastMouse_;
};
