#include "platform/savefile/savefile.h"

#include <QDir>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

QString Described(const char* what, const QString& path, const QString& cause) {
    const QString text = QStringLiteral("Could not %1 \"%2\": %3")
                             .arg(QLatin1String(what), QDir::toNativeSeparators(path), cause);
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

bool Meaningful(const QString& cause) {
    return !cause.isEmpty() && cause != QLatin1String("Unknown error");
}

QString DiskFull(const QString& systemText) {
    return QStringLiteral("the disk is full (%1)").arg(systemText);
}

// Why the content did not reach the temporary file. The system reports a full disk as a resource
// error. A write cut short by a full disk or a size limit leaves Qt no cause ("Unknown error"): one
// more byte written straight to the file, which goes anyway, makes the system say it.
QString WriteCause(QSaveFile& file, const QString& writerCause) {
    if (file.error() == QFileDevice::ResourceError) return DiskFull(file.errorString());
    if (file.error() != QFileDevice::NoError && Meaningful(file.errorString())) return file.errorString();
    if (file.handle() >= 0 && ::write(file.handle(), "", 1) < 0) {
        const int error = errno;
        const QString text = QString::fromStdString(std::generic_category().message(error));
        return error == ENOSPC ? DiskFull(text) : text;
    }
    if (Meaningful(writerCause)) return writerCause;
    return QStringLiteral("the file could not be written completely");
}

}  // namespace

std::optional<QString> SaveFile(const QString& path, const ContentWriter& write) {
    QSaveFile file(path);
    // A folder that takes no new file (one the user may not write in) still lets a file in it that
    // the user may write be saved: in place, with the same flush check, though a failure then
    // leaves the file cut short.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return Described("save", path, file.errorString());
    QString writerCause;
    // QSaveFile::commit() renames the temporary file even when the flush inside it failed, so the
    // buffered bytes are flushed and checked here first.
    const bool written = write(file, writerCause) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const QString cause = WriteCause(file, writerCause);
        file.cancelWriting();
        return Described("save", path, cause);
    }
    if (!file.commit()) return Described("save", path, file.errorString());
    return std::nullopt;
}

std::optional<QString> SaveFile(const QString& path, QByteArrayView bytes) {
    return SaveFile(path, [bytes](QIODevice& device, QString&) {
        return device.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

QString OpenFailure(const QString& path, const QString& cause) {
    return Described("open", path, cause);
}

}  // namespace platform
