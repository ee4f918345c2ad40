#include "plot/render/picturewriter.h"

#include "platform/savefile/savefile.h"

#include <QImageWriter>

namespace plot {

namespace {

// The PNG writer's quality, which sets its compression: at 60 a graph's file is about a tenth larger
// than at the strongest settings and is written a quarter faster than at Qt's default (zlib level 3
// against 6); stronger settings save little space and cost much time.
constexpr int kPngQuality = 60;

bool Write(const QImage& image, const QString& path, const char* format, int quality, QString* description) {
    const auto failure = platform::SaveFile(path, [&](QIODevice& device, QString& cause) {
        QImageWriter writer(&device, format);
        if (quality >= 0) writer.setQuality(quality);
        if (writer.write(image)) return true;
        cause = writer.errorString();
        return false;
    });
    if (failure && description) *description = *failure;
    return !failure;
}

}  // namespace

bool WritePicture(const QImage& picture, const QString& path, PictureFormat format, QString* description) {
    switch (format) {
        case PictureFormat::Png:
            return Write(picture, path, "png", kPngQuality, description);
        case PictureFormat::Jpg:
            return Write(picture.convertToFormat(QImage::Format_RGB32), path, "jpg", 100, description);
        case PictureFormat::Bmp:
            return Write(picture.convertToFormat(QImage::Format_RGB32), path, "bmp", -1, description);
    }
    if (description) *description = QStringLiteral("Unknown picture format");
    return false;
}

}  // namespace plot
