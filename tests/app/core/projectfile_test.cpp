/*
 * Tests the project file writer and reader on real files in a temporary folder. WriteProjectFile
 * returns no value on success and an error text on failure. It must replace an existing file
 * whole, leave no other file beside it, and leave nothing when it cannot write. ReadProjectFile
 * gives bytes or an error text. It refuses folders, missing files and files over
 * kMaxProjectFileBytes.
 */
#include "app/core/projectfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace core {
namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    // Returns a marker instead of failing, so an unreadable file shows up in the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ProjectFile, WritesReplacingTheOldFileAndReadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.cvp"));
    ASSERT_EQ(WriteProjectFile(path, "first, and longer\r\n"), std::nullopt);
    ASSERT_EQ(WriteProjectFile(path, "second\r\n"), std::nullopt);
    EXPECT_EQ(Contents(path), "second\r\n");
    EXPECT_EQ(ReadProjectFile(path).bytes, QByteArray("second\r\n"));
    // Only the target is left, so no temporary file from either write remains in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("graph.cvp")});
}

TEST(ProjectFile, AFailedWriteLeavesNoFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    Write(blocker, "x");
    // A folder that cannot be written, even by a privileged user: a path beneath a file.
    const QString path = blocker + QStringLiteral("/graph.cvp");
    const auto error = WriteProjectFile(path, "text");
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // The failed write leaves the file blocking the path untouched.
    EXPECT_EQ(Contents(blocker), "x");
}

TEST(ProjectFile, RefusesWhatCannotBeAProject) {
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.cvp"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxProjectFileBytes + 1));  // sparse: no time spent writing it
    }
    const QString limit = dir.filePath(QStringLiteral("limit.cvp"));
    {
        QFile file(limit);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxProjectFileBytes));
    }
    for (const QString& path : {dir.path(), dir.filePath(QStringLiteral("missing.cvp")), large}) {
        const ProjectFileRead read = ReadProjectFile(path);
        EXPECT_FALSE(read.bytes.has_value()) << path.toStdString();
        EXPECT_FALSE(read.error.isEmpty()) << path.toStdString();
    }
    // A file of exactly the limit is read whole, so only sizes above kMaxProjectFileBytes are
    // refused.
    EXPECT_EQ(ReadProjectFile(limit).bytes.value_or(QByteArray()).size(), kMaxProjectFileBytes);
}

}  // namespace
}  // namespace core
