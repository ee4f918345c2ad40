#include "platform/savefile/savefile.h"

#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray Filler(qsizetype size) {
    QByteArray bytes(size, 'x');
    for (qsizetype i = 0; i < size; i += 64)
        bytes[i] = '\n';
    return bytes;
}

struct SaveFileTest : testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("graph.cvp"));
    QByteArray old = QByteArrayLiteral("\"\r\nthe project as it was\r\n\"\r\n");

    void SetUp() override {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
};

TEST_F(SaveFileTest, ReplacesTheFileWhole) {
    const QByteArray bytes = Filler(100000);
    EXPECT_EQ(platform::SaveFile(path, bytes), std::nullopt);
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("graph.cvp")});
}

// A file that cannot grow past 4 KiB: a short content fails only when the buffer is flushed, a long
// one already while it is written. Either way the old file stays byte for byte, the temporary file
// goes, and the description names the path and the cause.
TEST_F(SaveFileTest, AShortWriteKeepsTheOldFile) {
    for (const qsizetype size : {qsizetype{6000}, qsizetype{12000}, qsizetype{300000}}) {
        SCOPED_TRACE(size);
        const std::optional<std::string> report = RunWithFileSizeLimit(4096, [&] {
            const auto failure = platform::SaveFile(path, Filler(size));
            return failure ? failure->toStdString() : std::string("saved");
        });
        ASSERT_TRUE(report);
        const QString description = QString::fromStdString(*report);
        EXPECT_TRUE(description.startsWith(QStringLiteral("Could not save \"%1\": ").arg(path))) << *report;
        EXPECT_TRUE(description.contains(QStringLiteral("File too large"))) << *report;
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("graph.cvp")});
    }
}

TEST_F(SaveFileTest, AWriterThatFailsKeepsTheOldFileAndTellsItsCause) {
    struct Case {
        const char* cause;
        const char* told;
    };
    for (const Case& c :
         {Case{"the picture is too large for the format", "the picture is too large for the format"},
          Case{"Unknown error", "the file could not be written completely"},
          Case{"", "the file could not be written completely"}}) {
        SCOPED_TRACE(c.cause);
        const auto failure = platform::SaveFile(path, [&](QIODevice& device, QString& cause) {
            device.write("half a file");
            cause = QString::fromLatin1(c.cause);
            return false;
        });
        EXPECT_EQ(failure, QStringLiteral("Could not save \"%1\": %2.").arg(path, QLatin1String(c.told)));
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("graph.cvp")});
    }
}

TEST_F(SaveFileTest, AFolderThatIsMissingIsNamed) {
    const QString missing = dir.filePath(QStringLiteral("gone/graph.cvp"));
    const auto failure = platform::SaveFile(missing, QByteArrayLiteral("x"));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Could not save \"%1\": ").arg(missing)))
        << failure->toStdString();
    EXPECT_FALSE(failure->endsWith(QStringLiteral(": .")));
    EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace
