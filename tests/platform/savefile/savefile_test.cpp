#include "platform/savefile/savefile.h"

#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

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

// Runs `save` in a child process with no more rights than a user has: root leaves its own user
// namespace, where files go by their permission bits alone. The child's exit code is what `save`
// returns, or 2 when the rights could not be given up.
int AsAUser(const std::function<int()>& save) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(2);
        _exit(save());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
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

// A folder the user may not write in: a file there that the user may write is saved in place (the
// same file, no temporary beside it); one the user may not write, or a new one, is not, and says why.
TEST_F(SaveFileTest, AFolderWithoutWriteRightsStillTakesAWritableFile) {
    const QString locked = dir.filePath(QStringLiteral("locked.cvp"));
    const QString fresh = dir.filePath(QStringLiteral("new.cvp"));
    ASSERT_TRUE(QFile::copy(path, locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    const ino_t inode = Inode(path);
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    struct Case {
        QString path;
        bool saved;
    };
    for (const Case& c : {Case{path, true}, Case{locked, false}, Case{fresh, false}}) {
        // 0 saved; 1 refused with a message naming the file; 3 anything else.
        const int result = AsAUser([&] {
            const auto failure = platform::SaveFile(c.path, QByteArrayLiteral("the new project\r\n"));
            if (!failure) return 0;
            return failure->startsWith(QStringLiteral("Could not save \"%1\": ").arg(c.path)) ? 1 : 3;
        });
        if (result == 2) GTEST_SKIP() << "no user namespace to give up root's rights in";
        EXPECT_EQ(result, c.saved ? 0 : 1) << c.path.toStdString();
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Contents(path), QByteArrayLiteral("the new project\r\n"));
    EXPECT_EQ(Inode(path), inode);
    EXPECT_EQ(Contents(locked), old);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("graph.cvp"), QStringLiteral("locked.cvp")}));
}

TEST_F(SaveFileTest, AReplacedFileKeepsItsPermissions) {
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    ASSERT_EQ(platform::SaveFile(path, QByteArrayLiteral("new")), std::nullopt);
    EXPECT_EQ(Contents(path), QByteArrayLiteral("new"));
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);
}

}  // namespace
