#include "app/core/projectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

namespace {

ProjectFileRead TooLarge(const QString& path) {
    return {std::nullopt,
            QStringLiteral("%1 is larger than %2 MB.").arg(path).arg(kMaxProjectFileBytes >> 20)};
}

}  // namespace

ProjectFileRead ReadProjectFile(const QString& path) {
    if (QFileInfo(path).isDir())
        return {std::nullopt, QStringLiteral("%1 is a folder, not a file.").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
    if (file.size() > kMaxProjectFileBytes) return TooLarge(path);
    // Read one byte past the limit, so that a file that grows meanwhile cannot exceed it.
    QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return {std::nullopt, file.errorString()};
    if (bytes.size() > kMaxProjectFileBytes) return TooLarge(path);
    return {std::move(bytes), {}};
}

std::optional<QString> WriteProjectFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace core
