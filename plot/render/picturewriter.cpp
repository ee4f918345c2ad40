#include "plot/render/picturewriter.h"

#include <QImageWriter>
#include <QSaveFile>

namespace plot {

namespace {

bool Write(const QImage& image, const QString& path, const char* format, int quality, QString* description) {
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
