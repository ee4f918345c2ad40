#pragma once

#include <QImage>
#include <QString>

namespace plot {

// The picture file formats of the graphs.
enum class PictureFormat { Png, Jpg, Bmp };

// Writes the picture in one step (platform::SaveFile), so that a failure leaves the file as it was: PNG keeps
// the alpha channel, JPG (at quality 100) and BMP are written opaque. Returns whether the file was written,
// with a description of a failure.
bool WritePicture(const QImage& picture, const QString& path, PictureFormat format,
                  QString* description = nullptr);

}  // namespace plot
