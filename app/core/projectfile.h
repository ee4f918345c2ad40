#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace core {

// Project files larger than this are refused unread.
inline constexpr qint64 kMaxProjectFileBytes = 64 * 1024 * 1024;

struct ProjectFileRead {
    std::optional<QByteArray> bytes;  // set when the whole file was read
    QString error;                    // the system's description otherwise
};

// Reads the whole file; a folder, a missing or unreadable file or one over 64 MB is an error, told
// with the path.
ProjectFileRead ReadProjectFile(const QString& path);

// Puts the bytes in place of the file at path in one step: a failure at any point leaves the file
// that was there as it was. The description of the failure (the path and the cause), or nullopt on
// success.
std::optional<QString> WriteProjectFile(const QString& path, const QByteArray& bytes);

}  // namespace core
