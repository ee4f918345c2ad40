/*
 * Reads a project file whole into memory within kMaxProjectFileBytes, and writes one through
 * platform::SaveFile. Each read failure returns no bytes and a text that platform::OpenFailure
 * builds from the path and the cause. The checks run in order: folder, open, reported size, read
 * error, then the size actually read.
 */
#include "app/core/projectfile.h"

#include "platform/savefile/savefile.h"

#include <QFile>
#include <QFileInfo>

namespace core {

namespace {

ProjectFileRead TooLarge(const QString& path) {
    // The limit is shown in megabytes: 67108864 >> 20 gives 64.
    return {std::nullopt,
            platform::OpenFailure(path,
                                  QStringLiteral("it is larger than %1 MB").arg(kMaxProjectFileBytes >> 20))};
}

}  // namespace

ProjectFileRead ReadProjectFile(const QString& path) {
    if (QFileInfo(path).isDir())
        return {std::nullopt, platform::OpenFailure(path, QStringLiteral("it is a folder, not a file"))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, platform::OpenFailure(path, file.errorString())};
    if (file.size() > kMaxProjectFileBytes) return TooLarge(path);
    // Read one byte past the limit, so that a file that grows meanwhile cannot exceed it.
    QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, platform::OpenFailure(path, file.errorString())};
    // Reached when the file grew after the size check, so the read returned limit + 1 bytes.
    if (bytes.size() > kMaxProjectFileBytes) return TooLarge(path);
    return {std::move(bytes), {}};
}

std::optional<QString> WriteProjectFile(const QString& path, const QByteArray& bytes) {
    return platform::SaveFile(path, bytes);
}

}  // namespace core
