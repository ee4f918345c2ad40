#include "app/core/projectwriter.h"

#include "app/core/projectencoding.h"
#include "app/core/projectformat.h"
#include "app/core/projectparser.h"
#include "tests/app/core/projectsamples.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

// Lines of a file, each ended by CR LF.
QByteArray Lines(const QStringList& lines) {
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

TEST(ProjectWriter, WritesTheFileLineByLine) {
    EXPECT_EQ(WriteProject(SampleProject()).toStdString(),
              Lines({
                        "\"",
                        "{</[File] <Start>}",
                        "Curvetta Project File.    DO NOT EDIT!",
                        "File Version: 1.3",
                        "",
                        "[Setting]",
                        "[Quality]=100",
                        "[Thickness]=3",
                        "[IntMin]=-1",
                        "[IntMax]=2.5",
                        "",
                        "[Plot]",
                        "[Plot][xMin]=-6.25",
                        "[Plot][xMax]=1E+20",
                        "[Plot][yMin]=-1E-05",
                        "[Plot][yMax]=7.125",
                        "[Plot][AxisColor]=16711680",
                        "[Plot][BackColor]=-2147483643",
                        "[Plot][Lock]=True",
                        "",
                        "[Tabs]",
                        "[Tab]=2",
                        "",
                        "[Tabs][Function]",
                        "[Function](0)=[255:y=x^2:False,False,False,True,True,0:False]",
                        "[Function](1)=[33023::False,True,False,True,True,0,x,y:True]",
                        "[Note](0)",
                        "{\\rtf1 a}",
                        "[EndNote](0)",
                        "[Note](1)",
                        "{\\rtf1",
                        "b\\par",
                        "}",
                        "[EndNote](1)",
                        "",
                        "[Tabs][Inequality]",
                        "[Inq][Two]=1",
                        "[Inq][Op][1]=>=",
                        "[Inq][Op][2]=<",
                        "[Inq][Equ][1]=y=x",
                        "[Inq][Equ][2]=y=\"q\"",
                        "[Inq][Color][Line]=0",
                        "[Inq][Color]=65280",
                        "",
                        "[Tabs][Parametric]",
                        "[Para][Type]=Polar",
                        "[Para][Color]=16711935",
                        "[Para][X]=cos(t)",
                        "[Para][Y]=sin(t)",
                        "[Para][tMin]=0",
                        "[Para][tMax]=2*pi",
                        "",
                        "[Tabs][3D]",
                        "[3D][Tab]=1",
                        "[3D][Zoom]=1.5",
                        "[3D][Grid]=Grid: 75x75",
                        "[3D][Function]=z=x*y",
                        "[3D][Polar]=r=1",
                        "[3D][Para][X]=u",
                        "[3D][Para][Y]=v",
                        "[3D][Para][Z]=u*v",
                        "[3D][zMin]=-1",
                        "[3D][zMax]=1",
                        "[3D][yMin]=-2",
                        "[3D][yMax]=2",
                        "[3D][xMin]=-3",
                        "[3D][xMax]=3.5",
                        "[3D][thetaMin]=0",
                        "[3D][thetaMax]=pi",
                        "[3D][phiMin]=-pi",
                        "[3D][phiMax]=pi",
                        "[3D][uMin]=-1",
                        "[3D][uMax]=1",
                        "[3D][vMin]=-2",
                        "[3D][vMax]=2",
                        "{[File]>/ <end>}",
                        "\"",
                    })
                  .toStdString());
}

TEST(ProjectWriter, KeepsEveryValueOnItsLineAndWritesUtf8WithoutMark) {
    ProjectData project;
    project.integral.min = QStringLiteral("1\r\n2");
    project.parametric.x = QStringLiteral("a\nb\rc");
    project.rows.front().markup = QStringLiteral("y=\u03b8\r\n");
    project.rows.front().noteRtf = QStringLiteral("{\\rtf1\rx\ny}");  // lone breaks become CR LF
    project.range.yMax = 1.0 / 3;
    project.range.xMin = std::numeric_limits<double>::infinity();
    project.surface.box.high[0] = -std::numeric_limits<double>::max();

    const QByteArray bytes = WriteProject(project);
    EXPECT_TRUE(bytes.startsWith("\"\r\n{</[File]"));
    EXPECT_TRUE(bytes.contains("\r\n[IntMin]=1  2\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[Para][X]=a b c\r\n"));
    EXPECT_TRUE(
        bytes.contains("\r\n[Function](0)=[255:y=\xCE\xB8  :False,False,False,True,True,0:False]\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[Note](0)\r\n{\\rtf1\r\nx\r\ny}\r\n[EndNote](0)\r\n"));
    // Numbers that have no 15-digit text are written as the nearest that reads back.
    EXPECT_TRUE(bytes.contains("\r\n[Plot][yMax]=0.333333333333333\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[Plot][xMin]=0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[3D][xMax]=-1.79769313486231E+308\r\n"));
    // No bare CR or LF anywhere: every line break is CR LF.
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

TEST(ProjectWriter, EmptyNoteLeavesNoEmptyLine) {
    ProjectData project;
    ProjectRow row;
    row.noteRtf.clear();
    project.rows = {row, row};
    const QByteArray bytes = WriteProject(project);
    EXPECT_TRUE(
        bytes.contains(":False]\r\n[Note](0)\r\n[EndNote](0)\r\n[Note](1)\r\n[EndNote](1)\r\n\r\n[Tabs]["));
    EXPECT_EQ(bytes.count("\r\n\r\n"), 7);  // before the seven section headers only
}

// The projects we ship were written by the writer: read and written again, each gives its own bytes.
TEST(ProjectWriter, WritesTheSampleProjectsByteForByte) {
    const QDir samples(QStringLiteral(CURVETTA_SAMPLES_DIR));
    const QStringList names = samples.entryList({QStringLiteral("*.kwad")}, QDir::Files);
    ASSERT_GE(names.size(), 24);
    for (const QString& name : names) {
        QFile file(samples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        const ProjectParse parse = ParseProject(DecodeProjectBytes(bytes), ProjectData{});
        ASSERT_TRUE(parse.project) << name.toStdString() << ": " << parse.fault.Description().toStdString();
        EXPECT_EQ(WriteProject(*parse.project).toStdString(), bytes.toStdString()) << name.toStdString();
    }
}

// The section headers and the keys with their "=", as the format lists them.
struct FormatNames {
    QStringList names;
    void Section(const char* header) { names << QString::fromLatin1(header); }
    template <typename Field>
    void Key(const ProjectKey& key, const Field&) {
        names << QString::fromLatin1(key.name) + QLatin1Char('=');
    }
    void Rows(const std::vector<ProjectRow>&) {}
};

// The reader's fuzz target finds its way into the keys through its dictionary, which names them all.
TEST(ProjectFormat, TheFuzzDictionaryNamesEveryKey) {
    QFile file(QStringLiteral(CURVETTA_PROJECT_DICTIONARY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dictionary = file.readAll();
    FormatNames keys;
    const ProjectData project;
    VisitProjectFormat(project, keys);
    ASSERT_FALSE(keys.names.isEmpty());
    for (const QString& name : keys.names)
        EXPECT_TRUE(dictionary.contains('"' + name.toLatin1() + "\"\n")) << name.toStdString();
}

}  // namespace
}  // namespace core
