// Picture files of the Plot widget.
#include "plot/plot.h"

#include <QImageWriter>
#include <QPointer>
#include <QSaveFile>

namespace {

bool WriteImage(const QImage& image, const QString& path, const char* format, int quality,
                QString* description) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (description) *description = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) {
        if (description) *description = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (description) *description = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool Plot::SaveGraphAsPicture(const QString& Path, ImageFormat Format, QString* description) {
    const bool transparent = props_.TransparentBackground && Format == ImageFormat::PNG;
    QPointer<Plot> self(this);
    QString error;
    const RenderOutcome outcome = RenderGraph(transparent, &error);
    if (!self) return false;
    bool written = false;
    if (outcome == RenderOutcome::Completed) {
        switch (Format) {
            case ImageFormat::PNG:
                written = WriteImage(picture_, Path, "png", -1, &error);
                break;
            case ImageFormat::JPG:
                written =
                    WriteImage(picture_.convertToFormat(QImage::Format_RGB32), Path, "jpg", 100, &error);
                break;
            case ImageFormat::BMP:
                written = WriteImage(picture_.convertToFormat(QImage::Format_RGB32), Path, "bmp", -1, &error);
                break;
            default:
                error = QStringLiteral("Unknown picture format");
                break;
        }
    } else if (outcome == RenderOutcome::Superseded && error.isEmpty()) {
        error = QStringLiteral("The drawing was replaced by a newer one before it was complete");
    }
    // The on-screen picture never stays transparent, whatever happened above.
    if (transparent && self) RenderGraph(false, nullptr);
    if (description) *description = written ? QString() : error;
    return written;
}
