#include "app/core/projectrecognition.h"

#include "app/core/projectencoding.h"
#include "app/core/projectwriter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace core {
namespace {

// The bytes of a file as the reader takes them, and what refuses them (empty: a project).
TEST(ProjectRecognition, TellsProjectsFromOtherFiles) {
    struct Case {
        QByteArray bytes;
        QString refusal;
    };
    const QString noLine =
        QStringLiteral("it is not a project: none of its lines holds a setting, a function or a note");
    const Case cases[] = {
        {"", QStringLiteral("it is empty")},
        {"\xEF\xBB\xBF", QStringLiteral("it is empty")},
        {QByteArray("\x7F"
                    "ELF\x02\x01\x01\0\0",
                    9),
         QStringLiteral("it is not a text file (line 1 holds the control character U+007F)")},
        {QByteArray("[Quality]=50\r\n\r\nx\0y", 19),
         QStringLiteral("it is not a text file (line 3 holds the control character U+0000)")},
        {"[Tab]=1\r\x1B[0m",
         QStringLiteral("it is not a text file (line 2 holds the control character U+001B)")},
        // Windows-1252 leaves 0x81 undefined: no text in that code page holds it.
        {"[Tab]=1\n\x81",
         QStringLiteral("it is not a text file (line 2 holds the control character U+0081)")},
        {"Dear reader,\r\nthis is a letter = no project.\r\n", noLine},
        {"[quality]=50\r\n [Tab]=1\r\n[Note]\r\n", {}},  // the note block counts, the others do not
        {"[quality]=50\r\n [Tab]=1\r\n", noLine},
        {"\"\r\n{</[File] <Start>}\r\nCurvetta Project File.    DO NOT EDIT!\r\n", noLine},
        {"[Plot][Lock]=perhaps", {}},  // a project, though one the reader then fails on
        {"\tindented\f\r\n[Function](0)=[255:y=x:False,False,False,True,True,0:False]\r\n", {}},
        {"[3D][Para][Z]=u*v", {}},
        {"caf\xE9\r\n[IntMax]=\xE9", {}},
        {WriteProject(ProjectData{}), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotAProject(DecodeProjectBytes(c.bytes)).value_or(QString()), c.refusal)
            << c.bytes.left(40).toHex().toStdString();
    }
}

TEST(ProjectRecognition, EverySampleIsAProject) {
    const QDir samples(QStringLiteral(CURVETTA_SAMPLES_DIR));
    const QStringList names = samples.entryList({QStringLiteral("*.kwad")});
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(samples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(NotAProject(DecodeProjectBytes(file.readAll())), std::nullopt) << name.toStdString();
    }
}

}  // namespace
}  // namespace core
