#include "surface3d/terrain.h"

#include "surface3d/surfaceranges.h"

#include "engine/scripthost.h"
#include "plot/render/picturewriter.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// Degrees the surface turns per pixel of a drag.
constexpr double kDegreesPerPixel = 0.5;

// The picture formats by their number: 1 PNG, 2 JPG, 3 BMP.
constexpr std::array<plot::PictureFormat, 3> kPictureFormats = {
    plot::PictureFormat::Png, plot::PictureFormat::Jpg, plot::PictureFormat::Bmp};

}  // namespace

Terrain::Terrain(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Terrain::~Terrain() = default;

void Terrain::StartEngine() {
    if (!engine_) engine_ = std::make_unique<engine::SCForm>();
}

void Terrain::PlotSurface() {
    meshStale_ = true;
    QueueDrawing();
}

void Terrain::RefreshView() {
    QueueDrawing();
}

void Terrain::QueueDrawing() {
    // A drawing that is running stops at its next look at the serial: its picture would be stale.
    serial_.Next();
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &Terrain::Draw, Qt::QueuedConnection);
}

surface3d::SurfaceScene Terrain::Scene() const {
    return {mesh_.get(), message_};
}

QImage Terrain::ShownView() {
    QImage image(size(), QImage::Format_RGB32);
    if (engine_) {
        renderer_.Render(image, Scene(), camera_, surface3d::DrawingZoom(settings_.Zoom));
    } else {
        image.fill(surface3d::SurfaceRenderer::kBackground);
    }
    return image;
}

void Terrain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(surface3d::SurfaceRenderer::kBackground));
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void Terrain::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = event->position().toPoint();
}

void Terrain::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - lastMouse_;
    lastMouse_ = at;
    if (event->buttons() & Qt::LeftButton) {
        camera_.TurnAboutScreenX(moved.y() * kDegreesPerPixel);
        camera_.TurnAboutScreenY(moved.x() * kDegreesPerPixel);
    } else if (event->buttons() & Qt::RightButton) {
        camera_.TurnAboutZ(moved.x() * kDegreesPerPixel);
    } else {
        return;
    }
    // Turning draws the kept surface again and evaluates nothing; a drawing that is running shows the
    // new view when it ends.
    if (drawing_ || !mesh_ || !engine_) return;
    picture_ = ShownView();
    update();
}

void Terrain::TakeViewOf(const Terrain& shown) {
    const surface3d::SurfaceSettings& view = shown.settings_;
    settings_.box = view.box;
    settings_.Zoom = view.Zoom;
    camera_ = shown.camera_;
}

bool Terrain::SaveSurfaceAsPicture(const QString& Path, int Format, QString* description) {
    if (Format < 1 || Format > static_cast<int>(kPictureFormats.size())) {
        if (description) *description = QStringLiteral("Unknown picture format");
        return false;
    }
    return plot::WritePicture(ShownView(), Path, kPictureFormats[static_cast<std::size_t>(Format - 1)],
                              description);
}
