#include "plot/render/picturewriter.h"

#include "platform/savefile/savefile.h"

#include <QImageWriter>

namespace plot {

namespace {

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
            return Write(picture, path, "png", -1, description);
        case PictureFormat::Jpg:
            return Write(picture.convertToFormat(QImage::Format_RGB32), path, "jpg", 100, description);
        case PictureFormat::Bmp:
            return Write(picture.convertToFormat(QImage::Format_RGB32), path, "bmp", -1, description);
    }
    if (description) *description = QStringLiteral("Unknown picture format");
    return false;
}

}  // namespace plot
