#include "app/core/projectencoding.h"

#include "app/core/projectparser.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ProjectEncoding, ReadsUtf8AndFallsBackToWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"plain ASCII\r\n", QStringLiteral("plain ASCII\r\n")},
        {"\xEF\xBB\xBF[IntMin]=1", QStringLiteral("[IntMin]=1")},
        {"y=\xCE\xB8\xC2\xB2 \xE2\x82\xAC", QStringLiteral("y=\u03b8\u00b2 \u20ac")},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", QStringLiteral("\ufeffx")},  // only one mark is skipped
        // Not UTF-8: every byte is a Windows-1252 character, 0x80 the euro sign.
        {"\x80 caf\xE9 \x93q\x94", QStringLiteral("\u20ac caf\u00e9 \u201cq\u201d")},
        {"ok \xCE", QStringLiteral("ok \u00ce")},  // a sequence cut short at the end
        {"\xEF\xBB\xBF\x80", QStringLiteral("\u20ac")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeProjectBytes(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(ProjectEncoding, OlderFilesInWindows1252LoadTheirText) {
    const ProjectParse parse =
        ParseProject(DecodeProjectBytes("[IntMin]=\x80\r\n[Function](0)=[255:y=\xB2:a:False]\r\n"), {});
    ASSERT_TRUE(parse.project);
    EXPECT_EQ(parse.project->integral.min, QStringLiteral("\u20ac"));
    EXPECT_EQ(parse.project->rows.front().markup, QStringLiteral("y=\u00b2"));
}

}  // namespace
}  // namespace core
