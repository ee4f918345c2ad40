/*
 * Checks ParseProject against files written by WriteProject, against hand-made function lines and
 * key lines, against the row limit, and against texts it must refuse, where the fault names a line
 * and a problem. Parsed expects success and returns the project, so most cases compare a whole
 * ProjectData. SampleProject usually serves as the current project, so the expected value shows
 * which fields the text changed and which it left alone. Texts are decoded with
 * DecodeProjectBytes, as the reader would take them from disk, when the bytes come from the
 * writer.
 */
#include "app/core/projectparser.h"

#include "app/core/projectencoding.h"
#include "app/core/projectwriter.h"
#include "platform/mathedit/formulalength.h"
#include "tests/app/core/projectsamples.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace core {
namespace {

// A failed parse is reported through a non-fatal expectation with the fault's description, and a
// default ProjectData is returned, so a loop of cases goes on past a failure and the comparison
// that follows fails too.
ProjectData Parsed(const QString& text, const ProjectData& current = {}) {
    const ProjectParse parse = ParseProject(text, current);
    EXPECT_TRUE(parse.project.has_value()) << parse.fault.Description().toStdString();
    return parse.project.value_or(ProjectData{});
}

// A row as read; a file that gives it no note block leaves it the reset note.
ProjectRow Row(std::int32_t color, const char* markup, const char* options, bool noteShown,
               const char* note = kResetNote) {
    // The fields go in aggregate order: colour, markup, options tag, whether the note is shown,
    // and the note's RTF.
    return {color, QString::fromUtf8(markup), QString::fromUtf8(options), noteShown, QString::fromUtf8(note)};
}

TEST(ProjectParser, ReadsBackWhatTheWriterWrote) {
    struct Case {
        const char* name;
        // The change edits the sample before it is written; the first case changes nothing and so
        // round-trips the sample itself.
        std::function<void(ProjectData&)> change;
    };
    const Case cases[] = {
        {"every key, tags of six and eight fields, notes", [](ProjectData&) {}},
        {"defaults", [](ProjectData& p) { p = ProjectData{}; }},
        {"formulas holding colons",
         [](ProjectData& p) {
             // Colons in the markup give a function line more than four parts, and the parser must
             // still find the options tag among them; the third row also carries a seven-field tag
             // ending in "extra".
             p.rows = {Row(255, "f:g", "False,False,False,True,True,0", false),
                       Row(1, "a:b:c:", "True,False,False,True,False,1", true),
                       Row(2, ":", "False,False,False,True,True,0,extra", false)};
         }},
        {"non-ASCII text",
         [](ProjectData& p) {
             p.rows.front().markup = QStringLiteral("y=\u03b8\u00b2+\u20ac");
             p.rows.front().noteRtf = QStringLiteral("{\\rtf1 caf\u00e9 \u4e2d}");
             p.integral.min = QStringLiteral("\u00bd");
         }},
        {"values with separators of the format",
         [](ProjectData& p) {
             p.rows.front().markup = QStringLiteral("[x,y;1,2;3,4]");
             // These values look like the file's own key lines, quote lines and note markers,
             // including a note that holds "[Note](1)" and a whole function line; each must come
             // back as a value and not be read as a key.
             p.parametric.x = QStringLiteral("=[Tab]=3");
             p.surface.zoom = QStringLiteral("\"");
             p.rows.front().noteRtf =
                 QStringLiteral("{\\rtf1\r\n[Note](1)\r\n\r\n[Function](0)=[1:2:3:True]\r\n}");
         }},
        {"a full row list",
         [](ProjectData& p) {
             // Exactly kMaxProjectRows rows, the most the list holds, must all read back.
             p.rows.assign(kMaxProjectRows,
                           Row(65280, "y=sin(x)", "False,False,False,True,True,0", false, "{\\rtf1}"));
             p.rows.back().noteShown = true;
         }},
    };
    for (const Case& c : cases) {
        ProjectData project = SampleProject();
        c.change(project);
        // The writer's bytes go through the same decoding the reader applies to a file.
        const QString text = DecodeProjectBytes(WriteProject(project));
        // With a default current project, every field has to come from the text for the comparison
        // to hold.
        EXPECT_EQ(Parsed(text), project) << c.name;
    }
}

TEST(ProjectParser, ReadsEveryFormOfAFunctionLine) {
    struct Case {
        const char* line;
        ProjectRow row;
    };
    const Case cases[] = {
        {"[Function](0)=[255:y=x:False,True,False,True,True,2:True]",
         Row(255, "y=x", "False,True,False,True,True,2", true)},
        // Four option fields of older files gain the plotted and evaluation fields.
        {"[Function](0)=[255:y=x:False,False,False,True:False]",
         Row(255, "y=x", "False,False,False,True,True,0", false)},
        {"[Function](0)=[7:y=x:a,b,c,d,e,f,g,h:False]", Row(7, "y=x", "a,b,c,d,e,f,g,h", false)},
        // Three loose option fields of the oldest files; the note stays as the reset row has it.
        {"[Function](0)=[255:y=x:True:False:True]", Row(255, "y=x", "True,False,True,True,True,0", false)},
        // A formula holding colons: the options tag is the part with commas.
        {"[Function](0)=[255:f(x)=a:b:False,False,False,True,True,0:True]",
         Row(255, "f(x)=a:b", "False,False,False,True,True,0", true)},
        {"[Function](0)=[255:a:b:c:d:x,y,z,w:False]", Row(255, "a:b:c:d", "x,y,z,w,True,0", false)},
        // Any other count of parts keeps the options and the note as they were.
        {"[Function](0)=[12abc:y=x]", Row(12, "y=x", "False,False,False,True,True,0", false)},
        {"[Function](0)=[255:a:b:c:d:e]", Row(255, "a", "False,False,False,True,True,0", false)},
        // The body is the value without its first and last character, whatever they are.
        {"[Function](0)=x1:y=2x:F,F,F,T,T,0:0z", Row(1, "y=2x", "F,F,F,T,T,0", false)},
    };
    for (const Case& c : cases) {
        // Each line is parsed alone with a default current project, so it must yield exactly one
        // row.
        const ProjectData project = Parsed(QString::fromUtf8(c.line));
        ASSERT_EQ(project.rows.size(), 1u) << c.line;
        EXPECT_EQ(project.rows.front(), c.row) << c.line;
    }
}

// Keys match only at the very start of a line, in their exact case and with "=" right after them;
// lines that do not match are skipped, and fields with no key in the text keep the current
// project's values.
TEST(ProjectParser, KeysMatchExactlyAndOnlyWhatTheFileHoldsChanges) {
    const ProjectData current = SampleProject();
    ProjectData expected = current;
    // With no function line in the text, the rows become one default row, and the note block for
    // row 0 lands on it.
    expected.rows = {ProjectRow{}};
    expected.integral.min = QStringLiteral("a=b");
    expected.quality = 12;  // the number the value begins with, halves to even
    expected.thickness = 0;
    expected.range.xMin = -2.5;
    expected.tab = 7;  // whether the window has such a tab is its business
    expected.surface.tab = current.surface.tab;
    expected.locked = false;
    expected.surface.paraZ = QStringLiteral("w");
    expected.rows.front().noteRtf = QStringLiteral("x\r\n\r\ny");
    // Traced: "[quality]", "[Quality] = 6" and " [Quality]=7" do not match; 12.5 gives 12; "abc"
    // gives 0; the value of IntMin is everything after the first "=", so "a=b"; " -2.5e0x" gives
    // -2.5; a lone CR ends the Lock line and 0 gives false; the stray "[EndNote](0)" before any
    // note is skipped; the note runs to the line starting "[EndNote](0)", its lines joined by CR
    // LF into "x\r\n\r\ny".
    const char* text =
        "any text at all\n"
        "[quality]=5\n"
        "[Quality] = 6\n"
        " [Quality]=7\n"
        "[Quality]=12.5\n"
        "[Thickness]=abc\n"
        "[IntMin]=a=b\n"
        "[Plot][xMin]= -2.5e0x\n"
        "[Tab]=7\n"
        "[3D][Tab]=1e30\n"
        "[Plot][Lock]=0\r"
        "[3D][Para][Z]=w\r\n"
        "[EndNote](0)\n"
        "[Note](0)\n"
        "x\n"
        "\n"
        "y\n"
        "[EndNote](0) and more\n";
    // The test expects "[3D][Tab]=1e30" to leave the surface tab as current has it, while
    // "[Tab]=7" is taken as given.
    EXPECT_EQ(Parsed(QString::fromUtf8(text), current), expected);
}

// An empty text, quote lines alone, and plain words hold no key, so only the row list changes.
TEST(ProjectParser, TextWithoutKeysGivesOneResetRowAndKeepsTheRest) {
    const ProjectData current = SampleProject();
    ProjectData expected = current;
    expected.rows = {ProjectRow{}};
    for (const char* text : {"", "\"\r\n\"\r\n", "hello\nworld"})
        EXPECT_EQ(Parsed(QString::fromUtf8(text), current), expected);
}

// Every "%1" in the form takes the index, for indices 0 to count - 1; the lines are joined by CR
// LF with no break after the last.
QString Repeated(int count, const char* form) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::fromLatin1(form).arg(i);
    return lines.join(QLatin1String("\r\n"));
}

// A file with more rows than the list holds reads its first rows, their notes with them, and says so.
TEST(ProjectParser, KeepsTheFirstRowsOfALongerFile) {
    // At the limit, one over it, and far over it.
    for (const int rows : {kMaxProjectRows, kMaxProjectRows + 1, 300}) {
        const QString text =
            Repeated(rows, "[Function](%1)=[255:y=x+%1:False,False,False,True,True,0:True]") +
            "\r\n[Quality]=7\r\n[Note](109)\r\nlast "
            "kept\r\n[EndNote](109)\r\n[Note](110)\r\ngone\r\n[EndNote]";
        // At the limit the text is cut before "[Note](110)", since a note naming a row no function
        // line made is a fault; over the limit the rows from index kMaxProjectRows on are dropped,
        // and so is the note of row 110.
        const ProjectParse parse =
            ParseProject(rows > kMaxProjectRows ? text : text.section("[Note](110)", 0, 0), SampleProject());
        ASSERT_TRUE(parse.project.has_value()) << rows << ' ' << parse.fault.Description().toStdString();
        // rowsCut is set only when the file held more rows than the list keeps.
        EXPECT_EQ(parse.rowsCut, rows > kMaxProjectRows) << rows;
        ASSERT_EQ(parse.project->rows.size(), static_cast<std::size_t>(kMaxProjectRows)) << rows;
        // Row 109 is the last one kept and the list holds kMaxProjectRows rows, so the limit here
        // is 110.
        EXPECT_EQ(parse.project->rows.back().markup, "y=x+109");
        EXPECT_EQ(parse.project->rows.back().noteRtf, "last kept");
        EXPECT_EQ(parse.project->quality, 7);  // keys after the rows are read as well
    }
}

// Any fault makes the whole parse fail: no project is returned, and the fault carries the 1-based
// line and the exact problem text.
TEST(ProjectParser, FailsWholeNamingLineAndProblem) {
    struct Case {
        QString text;
        int line;
        const char* problem;
    };
    // Traced: 1e999 overflows and is refused like nan; 40000 is past the 16-bit range of Quality;
    // 3000000000 is past 2147483647; after row 0, row 2 is out of order because row 1 comes next;
    // the text expects no fault on a first row of 1 and then asks for row 2 after it; an unclosed
    // note is reported on the line of its "[Note]"; and the malformed row past the limit is
    // reported on line kMaxProjectRows + 2, right after the 111 rows.
    const Case cases[] = {
        {"[Quality]=1\r\n[3D][xMin]=abc", 2, "[3D][xMin] \"abc\" is not a number."},
        {"[3D][zMax]=1e999", 1, "[3D][zMax] \"1e999\" is not a number."},
        {"[3D][zMax]=nan", 1, "[3D][zMax] \"nan\" is not a number."},
        {"[Plot][Lock]=maybe", 1, "[Plot][Lock] \"maybe\" is neither True, False nor a number."},
        {"[Quality]=40000", 1, "[Quality] \"40000\" is no whole number from -32768 to 32767."},
        {"[Plot][AxisColor]=3000000000", 1,
         "[Plot][AxisColor] \"3000000000\" is no whole number of 32 bits."},
        {"[Function](0)=[1:a]\r\n[Function](2)=[1:b]", 2,
         "function row 2 is out of order: row 1 was expected."},
        {"[Function](1)=[1:a]\r\n[Function](1)=[1:b]", 2,
         "function row 1 is out of order: row 2 was expected."},
        {"[Function](70000)=[1:a]", 1, "the row index of \"[Function](70000)\" is out of range."},
        {"[Function](0)=", 1, "the function line has no value."},
        {"[Function](0)=[255]", 1, "the function line has no colour and formula."},
        {"[Function](0)=[99999999999:a]", 1, "\"99999999999\" is no whole number of 32 bits."},
        {"[Function](0)=[255:y=x:False,False,False,True,True,0:yes]", 1,
         "\"yes\" is neither True, False nor a number."},
        {"\r\n[Note](0)\r\n{\\rtf1\r\n[EndNot](0)", 2, "the note of row 0 has no [EndNote] line."},
        {"[Note](3)\r\n[EndNote](3)", 1, "the note names row 3, which no function line made."},
        {"[Function](0)=[255:y=x:False,False,False,True,True,0:False]\r\n[Note](1)\r\n[EndNote](1)", 2,
         "the note names row 1, which no function line made."},
        // past the row limit a malformed row still fails the text
        {Repeated(kMaxProjectRows + 1, "[Function](%1)=[255:y=x:False,False,False,True,True,0:False]") +
             "\r\n[Function](111)=[255]",
         kMaxProjectRows + 2, "the function line has no colour and formula."},
    };
    for (const Case& c : cases) {
        const ProjectParse parse = ParseProject(c.text, SampleProject());
        EXPECT_FALSE(parse.project.has_value()) << c.text.toStdString();
        EXPECT_EQ(parse.fault.line, c.line) << c.text.toStdString();
        EXPECT_EQ(parse.fault.problem.toStdString(), c.problem) << c.text.toStdString();
    }
    EXPECT_EQ(ParseProject(QStringLiteral("\n[Quality]=1e9"), {}).fault.Description().toStdString(),
              "Line 2: [Quality] \"1e9\" is no whole number from -32768 to 32767.");
}

// What no field could take is refused with its line: a formula over the length limit, anywhere a
// formula is read, and a range that the Range dialog refuses.
TEST(ProjectParser, RefusesFormulasOverTheLimitAndRangesWithoutWidth) {
    // A formula of exactly kMaxFormulaLength characters, the most allowed; the expected message
    // below puts this length at 100000.
    const QString longest(platform::kMaxFormulaLength, QLatin1Char('x'));
    const QString over = longest + QLatin1Char('x');
    // The count in the message is the limit plus one.
    const QString tooLong =
        QStringLiteral("the formula holds 100001 characters, more than the 100000 a formula may hold.");
    // The formula goes in place of %1, with the options and note flag as a current writer writes
    // them.
    const QString row = QStringLiteral("[Function](0)=[255:%1:False,False,False,True,True,0:False]");
    struct Case {
        QString text;
        int line;
        QString problem;
    };
    // The problem a refused range gives, naming the axis and the range as it stands after the
    // text's keys are applied, with the defaults in place of keys the text does not give.
    const auto flat = [](const char* axis, const char* from, const char* to) {
        return QStringLiteral(
                   "the range of %1 from %2 to %3 has no width, runs backwards, or it or its width is not "
                   "finite.")
            .arg(QLatin1String(axis), QLatin1String(from), QLatin1String(to));
    };
    // Traced: yMax -20 against the default yMin of -10 runs backwards; xMin 20 against the default
    // xMax of 10 does too; nan reads as 0 for all four keys, so x spans 0 to 0; -1e308 to 1e308
    // has a width of 2e308, which overflows a double. In each case the fault falls on the line of
    // the last range key the text sets, not on a later line such as [Quality] or [Tab].
    const Case cases[] = {
        {QStringLiteral("[Quality]=90\r\n") + row.arg(over), 2, tooLong},
        {QStringLiteral("[Para][X]=") + over, 1, QStringLiteral("[Para][X] ") + tooLong},
        {QStringLiteral("[Inq][Equ][2]=") + over, 1, QStringLiteral("[Inq][Equ][2] ") + tooLong},
        {QStringLiteral("[Plot][xMin]=1\r\n[Plot][xMax]=1\r\n[Quality]=9"), 2, flat("x", "1", "1")},
        {QStringLiteral("[Plot][yMax]=-20"), 1, flat("y", "-10", "-20")},
        {QStringLiteral("[Plot][xMin]=nan\r\n[Plot][xMax]=nan\r\n[Plot][yMin]=nan\r\n[Plot][yMax]=nan"), 4,
         flat("x", "0", "0")},  // a text that is no number reads as 0
        {QStringLiteral("[Plot][xMin]=20"), 1, flat("x", "20", "10")},
        // a width that overflows, and one whose scale on a picture would
        {QStringLiteral("[Plot][xMin]=-1e308\r\n[Plot][xMax]=1e308"), 2, flat("x", "-1e+308", "1e+308")},
        {QStringLiteral("[Plot][yMin]=0\r\n[Plot][yMax]=1e-303\r\n[Tab]=0"), 2, flat("y", "0", "1e-303")},
    };
    for (const Case& c : cases) {
        // A default current project, so ranges the text leaves out take their default values.
        const ProjectParse parse = ParseProject(c.text, {});
        EXPECT_FALSE(parse.project.has_value()) << c.text.left(40).toStdString();
        EXPECT_EQ(parse.fault.line, c.line) << c.text.left(40).toStdString();
        EXPECT_EQ(parse.fault.problem, c.problem) << c.text.left(40).toStdString();
    }
    // ranges at the ends of the numbers whose widths the drawing can use
    for (const char* text :
         {"[Plot][xMin]=1e-300\r\n[Plot][xMax]=2e-300", "[Plot][yMin]=-8e307\r\n[Plot][yMax]=8e307"})
        EXPECT_TRUE(ParseProject(QString::fromLatin1(text), {}).project.has_value()) << text;
    // the longest formula reads in every place
    ProjectData project = SampleProject();
    // The longest formula both as a row's markup and as a parametric x, written and read back
    // whole.
    project.rows.front().markup = longest;
    project.parametric.x = longest;
    EXPECT_EQ(Parsed(DecodeProjectBytes(WriteProject(project))), project);
}

}  // namespace
}  // namespace core
