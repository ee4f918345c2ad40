#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace platform {

// Writes a file's content to the device. False when it could not, with the cause in `cause` when the
// writer knows one (the device's own error, when it has one, is told in its place).
using ContentWriter = std::function<bool(QIODevice& device, QString& cause)>;

// Puts a file in place in one step. The content goes to a temporary file beside `path`, which is
// written, flushed and checked before it is renamed over the file, with the file's permissions;
// after any failure the temporary file is removed and the file that was at `path` stays byte for
// byte. Where the folder takes no temporary file but the file may be written, the content is
// written into the file itself and flushed and checked the same way. nullopt when the file is in
// place; otherwise the description for the user, naming the path and the cause.
std::optional<QString> SaveFile(const QString& path, const ContentWriter& write);
std::optional<QString> SaveFile(const QString& path, QByteArrayView bytes);

// The description of a file that could not be read: the path and the cause.
QString OpenFailure(const QString& path, const QString& cause);

}  // namespace platform
