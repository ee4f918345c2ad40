// The queued drawing of the Terrain widget: build when the settings changed, render, publish, report.
#include "surface3d/terrain.h"

#include "surface3d/meshbuilder.h"
#include "surface3d/surfacehost.h"
#include "surface3d/surfaceranges.h"

#include <QPointer>

namespace {

const char* const kUnreadable = "The formula could not be read.";

// Whether two settings describe the same surface: they differ in the zoom at most.
bool SameSurface(surface3d::SurfaceSettings a, const surface3d::SurfaceSettings& b) {
    a.Zoom = b.Zoom;
    return a == b;
}

}  // namespace

// Reports each row of the building and lets the event loop run now and then; says stop once the widget
// is gone or a newer drawing has been asked for.
class Terrain::BuildHost : public surface3d::SurfaceHost {
  public:
    BuildHost(Terrain* terrain, plot::RenderGuard& guard) : terrain_(terrain), guard_(&guard) {}

    bool RowDone(double percent) override {
        if (!guard_->Current()) return false;
        emit terrain_->Progress(percent);
        return guard_->Yield();
    }
    bool MayGoOn() override { return guard_->Yield(); }

  private:
    QPointer<Terrain> terrain_;
    plot::RenderGuard* guard_;
};

bool Terrain::Build(plot::RenderGuard& guard) {
    const surface3d::SurfaceSettings settings = settings_;
    BuildHost host(this, guard);
    surface3d::BuildResult result = surface3d::BuildSurfaceMesh(settings, *engine_, host);
    if (!guard.Current() || result.outcome == surface3d::BuildOutcome::Stopped) return false;
    message_.clear();
    mesh_.reset();
    switch (result.outcome) {
        case surface3d::BuildOutcome::Built:
            mesh_ = std::make_shared<const surface3d::SurfaceMesh>(std::move(result.mesh));
            if (result.coarserSamples > 0) {
                const int grid = surface3d::SamplesPerSide(settings.GridSize);
                message_ = QStringLiteral("Too dense for Grid: %1x%1, drawn at %2x%2.")
                               .arg(grid)
                               .arg(result.coarserSamples);
            }
            break;
        case surface3d::BuildOutcome::Unreadable: {
            message_ = QString::fromLatin1(kUnreadable);
            surface3d::SurfaceMesh box;
            // the box alone
            if (const std::optional<surface3d::Box3> bounds = surface3d::UsableBox(settings.box))
                box.box = *bounds;
            mesh_ = std::make_shared<const surface3d::SurfaceMesh>(std::move(box));
            break;
        }
        default:  // bounds that are not finite draw nothing
            break;
    }
    builtFrom_ = settings;
    meshStale_ = false;
    return true;
}

void Terrain::Draw() {
    queued_ = false;
    const QPointer<Terrain> self(this);
    plot::RenderGuard guard(this, serial_, true);
    drawing_ = true;
    bool drawn = true;
    if (engine_) {
        if (meshStale_ && builtFrom_ && SameSurface(*builtFrom_, settings_)) meshStale_ = false;
        if (meshStale_) drawn = Build(guard);
        if (drawn && self) {
            // The surface and the view are taken as they stand: a yield inside the render may replace
            // the widget's own, and the render then stops.
            const std::shared_ptr<const surface3d::SurfaceMesh> mesh = mesh_;
            const surface3d::SurfaceCamera camera = camera_;
            BuildHost host(this, guard);
            QImage image(size(), QImage::Format_RGB32);
            surface3d::SurfaceRenderer renderer;
            drawn = renderer.Render(image, {mesh.get(), message_}, camera,
                                    surface3d::DrawingZoom(settings_.Zoom), &host) &&
                    guard.Current();
            if (drawn) {
                picture_ = std::move(image);
                update();
            }
        }
    }
    // Before StartEngine nothing shows; the settings are kept for the first drawing after it.
    if (!self) return;
    drawing_ = false;
    if (!drawn || !guard.Current()) return;
    emit Progress(100);
    if (!self) return;
    emit Finished();
}
