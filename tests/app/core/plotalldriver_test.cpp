/*
 * Tests core::PlotAll on its function-row, inequality, parametric and 3D paths, using a fake
 * window together with a recording plot and a recording surface. FakeHost supplies the rows, tab
 * inputs and switch states, and logs status and tab messages, row problems and full-screen
 * requests. The tests compare the plot and surface calls as "Name args" strings, with the
 * arguments joined by '|'. Run clears the three call logs and drives one PlotAll. The
 * ProgramState, the problem map and the full-screen count carry over between runs within a test.
 * Sent keeps only the calls that rows cause, and AfterStart drops the fixed opening calls.
 */
#include "app/core/plotalldriver.h"
#include "app/core/programstate.h"
#include "app/core/viewswitchcommands.h"
#include "engine/normalize.h"
#include "engine/scripthost.h"
#include "tests/app/core/recordingplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

using core::ProjectRow;

namespace {

// Option tags as the tests read them: the second field asks for the integral and the fifth decides
// whether the row is plotted. So kIntegralTag differs from the default only in the second field,
// and kHiddenTag only in the fifth.
const QString kDefaultTag = QStringLiteral("False,False,False,True,True,0");
const QString kIntegralTag = QStringLiteral("False,True,False,True,True,0");
const QString kHiddenTag = QStringLiteral("False,False,False,True,False,0");

// Every run starts by clearing the graph, showing the integral, and copying each drawn view switch and
// the transparent background.
const qsizetype kStartCalls =
    3 + std::ranges::count_if(plot::kViewSwitchTable, &plot::ViewSwitchEntry::drawn);

// The window as the driver sees it, with a log of what the driver tells it.
class FakeHost : public core::PlotAllHost {
  public:
    // Rows in the order the driver reads them. A row's index keys its problem, and equation
    // identifiers are that index plus one.
    std::vector<ProjectRow> rows;
    // 0 selects the function rows, 1 the inequality, 2 the parametric inputs and 3 the surface.
    // Later tests show that 4 and -1 draw nothing.
    int tab = 0;
    // The integral bounds stay text and the driver evaluates them: "2*2" reaches AddIntegral as 4,
    // and a bound that fails to evaluate counts as 0.
    QString integralMin = QStringLiteral("0");
    QString integralMax = QStringLiteral("1");
    // The ribbon's switches: all on but the outer frame and the transparent background.
    std::map<int, bool> switches = [] {
        // ViewSwitchChecked uses at(), so asking for an id missing from this map throws
        // std::out_of_range instead of reading false.
        std::map<int, bool> checked{{core::kSwitchTransparentBackground, false}};
        for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands)
            checked[entry.command] = entry.which != plot::ViewSwitch::Frame;
        return checked;
    }();
    // The default inequality has one relation and sends as y>x. The colour test overwrites both
    // colour fields.
    core::ProjectInequality inequality{0, ">", ">", "x", "x", 255, 16711680};
    // Sent unchanged, this is "AddParametric t|t|-3.14159265358979|3.14159265358979|1|32768". The
    // bounds are evaluated, and Cartesian gives the kind 1.
    core::ProjectParametric parametric{"Cartesian", 32768, "t", "t", "-pi", "pi"};
    // Page 0 with the function "z=x+y". The last six texts are bounds: -2*pi..2*pi and 0..pi reach
    // the Spherical call, and 0..2 and 0..2 reach the Parametric call. The zoom test shows that
    // the first of these is theta's minimum and the fourth phi's maximum.
    core::ProjectSurface surface{0,
                                 "1",
                                 "Grid: 100x100",
                                 "z=x+y",
                                 "2*f..var..symb+q..symb",
                                 "u",
                                 "u*v",
                                 "u+v",
                                 {},
                                 "-2*pi",
                                 "2*pi",
                                 "0",
                                 "pi",
                                 "0",
                                 "2",
                                 "0",
                                 "2"};
    // Status and tab messages in call order. Most tests compare this whole list, so any extra
    // message breaks them.
    QStringList told;
    // Run does not reset this count, so a second run shows whether the driver asked for full
    // screen again.
    int fullScreens = 0;

    // Defaults give a plotted row with colour 255 whose note is hidden. With note true, the row
    // sends nothing (row 3 in the identifier test).
    void Add(const QString& text, const QString& tag = kDefaultTag, std::int32_t color = 255,
             bool note = false) {
        ProjectRow& row = rows.emplace_back();
        row.color = color;
        row.markup = text;
        row.options = tag;
        row.noteShown = note;
    }

    int SelectedInputTab() const override { return tab; }
    // Returns a copy, so nothing the driver does to the rows reaches the host's list.
    std::vector<ProjectRow> FunctionRows() const override { return rows; }
    QString IntegralMinText() const override { return integralMin; }
    QString IntegralMaxText() const override { return integralMax; }
    core::ProjectInequality Inequality() const override { return inequality; }
    core::ProjectParametric Parametric() const override { return parametric; }
    core::ProjectSurface Surface() const override { return surface; }
    bool ViewSwitchChecked(int id) const override { return switches.at(id); }
    void SetStatusText(const QString& text) override { told << "status " + text; }
    void SetInputTabsEnabled(bool enabled) override { told << (enabled ? "tabs on" : "tabs off"); }
    void ShowFullScreen() override { ++fullScreens; }
    // Run never clears this map, so tests that need a fresh one clear it themselves. They read it
    // with operator[], so a row never reported reads as an empty text.
    void SetRowProblem(int row, const QString& problem) override { problems[row] = problem; }
    std::map<int, QString> problems;
};

class PlotAllTest : public ::testing::Test {
  protected:
    // Clears only the call and message logs. Parameters kept in state from an earlier run stay
    // available, as the parametric test relies on.
    void Run() {
        plot.calls.clear();
        surface.calls.clear();
        host.told.clear();
        // The surface view is passed here. The tests that call PlotAll without it cover the path
        // where no 3D view exists.
        core::PlotAll(state, host, plot, &surface);
    }
    // The calls after the start that every run shares.
    QStringList AfterStart() const { return plot.calls.mid(kStartCalls); }
    // The calls that the rows gave rise to, in order.
    QStringList Sent() const {
        // Drops the fixed start, the switch calls, PlotType and RePlot, leaving only what the rows
        // produced.
        QStringList sent;
        for (const QString& call : plot.calls) {
            if (call.startsWith("AddEquation") || call.startsWith("AddPoint") ||
                call.startsWith("AddIntegral")) {
                sent << call;
            }
        }
        return sent;
    }

    // gtest builds a new fixture for each TEST_F, so these start fresh in every test.
    FakeHost host;
    core::ProgramState state;
    RecordingPlot plot;
    RecordingSurface surface;
};

}  // namespace

// The whole fixed sequence: clear, integral shown, one call per drawn switch (the frame off, the
// rest on), transparent background off, then the integral hidden because no row asked for it, and
// RePlot. The host hears Plotting and tabs off before the drawing, and Ready and tabs on after it.
TEST_F(PlotAllTest, OneEmptyRowDrawsNothingAndEndsReady) {
    host.Add("");
    Run();
    EXPECT_EQ(plot.calls, (QStringList{"ClearEquations 1|1|1|1|1", "ShowIntegral 1", "ShowAxis 1",
                                       "ShowGrid 1", "ShowNumbers 1", "ShowOuterFrame 0", "ShowTips 1",
                                       "TransparentBackground 0", "ShowIntegral 0", "RePlot"}));
    EXPECT_EQ(host.told, (QStringList{"status Plotting...", "tabs off", "status Ready...", "tabs on"}));
}

// A declare clause with a plain condition is drawn as the curve it declares, of its kind.
TEST_F(PlotAllTest, DeclareRowsWithAPlainConditionAreDrawn) {
    const struct {
        const char* row;
        const char* start;
        const char* kind;
    } cases[] = {
        {"declare(y=x^2,x>0)", "AddEquation 1|y=x^2", "|1|"},
        {"y=declare(x^2,x>0)", "AddEquation 1|y=x^2", "|1|"},
        {"declare(x=y^2,y>0)", "AddEquation 1|x=y^2", "|2|"},
    };
    for (const auto& c : cases) {
        host.rows.clear();
        host.Add(c.row);
        Run();
        const QStringList sent = Sent();
        ASSERT_EQ(sent.size(), 1) << c.row;
        EXPECT_TRUE(sent[0].startsWith(c.start)) << sent[0].toStdString();
        // Matched with contains because the sent text goes on past the equation. |1| and |2| are
        // the kinds that y= and x= get in the next test.
        EXPECT_TRUE(sent[0].contains(c.kind)) << sent[0].toStdString();
    }
}

TEST_F(PlotAllTest, RowsBecomeEquationsOfTheirKind) {
    // row text, what AddEquation receives (id|text|colour|asymptote|kind|derivative|points|evaluate|type)
    const struct {
        const char* row;
        const char* sent;
    } cases[] = {
        {"y=x", "AddEquation 1|y=x|255|0|1|0|1|0|2"},
        {"x=y^2", "AddEquation 1|x=y^2|255|0|2|0|1|0|2"},
        {"r=2", "AddEquation 1|r=2|255|0|3|0|1|0|2"},
        {"x^2+y^2=9", "AddEquation 1|x^2+y^2=9|255|0|4|0|1|0|2"},
        {"declare(y=x,domain(x>0))", nullptr},  // checked below: translated, kind 1
        {"r=q..symb", "AddEquation 1|r=theta|255|0|3|0|1|0|2"},
        {"x", "AddEquation 1|x|255|0|1|0|1|0|2"},
        {"r^2=9", ""},
        {"a=2", ""},
        {"A=x", ""},
        {"b..symb=x", ""},  // the Greek parameter beta, whose value reads x
        {"5=3", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        host.rows.clear();
        host.Add(c.row);
        Run();
        const QStringList sent = Sent();
        // The null case has its translated condition after a ';' following y=x, so only the two
        // ends are checked.
        if (!c.sent) {
            ASSERT_EQ(sent.size(), 1) << c.row;
            EXPECT_TRUE(sent[0].startsWith("AddEquation 1|y=x;")) << sent[0].toStdString();
            EXPECT_TRUE(sent[0].endsWith("|255|0|1|0|1|0|2")) << sent[0].toStdString();
        } else if (*c.sent) {
            EXPECT_EQ(sent, QStringList{c.sent}) << c.row;
        } else {
            EXPECT_TRUE(sent.isEmpty()) << c.row << ": " << sent.join(' ').toStdString();
        }
    }
}

// Rows and tabs keep a project file's signed 32-bit colour; it reaches the graph as the OLE colour
// drawing uses, black where it is negative.
TEST_F(PlotAllTest, RowAndTabColoursReachTheGraphAsOleColours) {
    // Each colour goes through all three 2D paths: a function row, both inequality colours, and
    // the parametric colour that ends the AddParametric call.
    const struct {
        std::int32_t given;
        const char* sent;
    } cases[] = {{65280, "65280"},
                 {16777215, "16777215"},
                 {std::numeric_limits<std::int32_t>::max(), "2147483647"},
                 {-16777216, "0"},
                 {-1, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        host.tab = 0;
        host.rows.clear();
        host.Add("y=x", kDefaultTag, c.given);
        Run();
        EXPECT_EQ(Sent(), QStringList{QStringLiteral("AddEquation 1|y=x|%1|0|1|0|1|0|2").arg(c.sent)});

        // The y=x row stays in host.rows, but the inequality tab does not send it.
        host.tab = 1;
        host.inequality.lineColor = c.given;
        host.inequality.color = c.given;
        Run();
        EXPECT_EQ(plot.Only("AddInequalityEquation"),
                  QStringList{QStringLiteral("AddInequalityEquation y>x|%1|%1|0|y>x").arg(c.sent)});

        host.tab = 2;
        host.parametric.color = c.given;
        Run();
        const QStringList parametric = plot.Only("AddParametric");
        ASSERT_EQ(parametric.size(), 1);
        EXPECT_TRUE(parametric[0].endsWith(QStringLiteral("|%1").arg(c.sent))) << parametric[0].toStdString();
    }
}

TEST_F(PlotAllTest, OptionsMapToTheEquationArguments) {
    // Read against the default tag: a first field of True sets the derivative argument. A third
    // field of True with a fourth of False sets the asymptote argument and clears points. A last
    // field of 1 sets evaluate and type 1, while 2 sets evaluate and keeps type 2. A fifth field
    // of False drops the row.
    const struct {
        const char* tag;
        const char* sent;
    } cases[] = {
        {"True,False,False,True,True,0", "AddEquation 1|y=x|8421376|0|1|1|1|0|2"},
        {"False,False,True,False,True,0", "AddEquation 1|y=x|8421376|1|1|0|0|0|2"},
        {"False,False,False,True,True,1", "AddEquation 1|y=x|8421376|0|1|0|1|1|1"},
        {"False,False,False,True,True,2", "AddEquation 1|y=x|8421376|0|1|0|1|1|2"},
        {"False,False", "AddEquation 1|y=x|8421376|0|1|0|1|0|2"},  // missing fields take the defaults
        {"False,False,False,True,False,0", nullptr},               // not plotted
    };
    for (const auto& c : cases) {
        host.rows.clear();
        host.Add("y=x", c.tag, 8421376);
        Run();
        EXPECT_EQ(Sent(), c.sent ? QStringList{c.sent} : QStringList{}) << c.tag;
    }
}

TEST_F(PlotAllTest, IdentifiersFollowTheRowsAndNotesAndCommandsAreNotSent) {
    // Row 1 is empty, so y=2*x in row 2 gets identifier 3. The note row 3 and the command row 4
    // send no equation.
    host.Add("y=x");
    host.Add("");
    host.Add("y=2*x");
    host.Add("y=3*x", kDefaultTag, 255, true);
    host.Add("command==>[hidegrid]");
    Run();
    EXPECT_EQ(plot.Only("AddEquation"),
              (QStringList{"AddEquation 1|y=x|255|0|1|0|1|0|2", "AddEquation 3|y=2*x|255|0|1|0|1|0|2"}));
}

TEST_F(PlotAllTest, ParametersComeFromTheRowsOfThisRun) {
    host.Add("a=2");
    host.Add("y=a*x");
    host.Add("y=a");
    host.Add("x=b");
    Run();
    // The value is put in brackets where it is substituted. Row 3, x=b, reads b, which no row
    // stores, so it is not sent and says why.
    EXPECT_EQ(Sent(),
              (QStringList{"AddEquation 2|y=(2)*x|255|0|1|0|1|0|2", "AddEquation 3|y=(2)|255|0|1|0|1|0|2"}));
    EXPECT_EQ(host.problems[3], "unknown name \"b\"");

    // A row without "=" is translated and substituted like the others.
    host.rows = {};
    host.Add("a=3");
    host.Add("a*x");
    Run();
    // a*x is row 1, so its identifier is 2.
    EXPECT_EQ(Sent(), QStringList{"AddEquation 2|(3)*x|255|0|1|0|1|0|2"});

    // Once the row a=3 is gone, a has no value any more: the row is not drawn, and says why.
    host.rows.erase(host.rows.begin());
    Run();
    EXPECT_EQ(Sent(), QStringList{});
    EXPECT_EQ(host.problems[0], "unknown name \"a\"");

    // A value keeps its own precedence: a=1+1 and y=2a draw y=4, not y=2*1+1.
    host.rows = {};
    host.Add("a=1+1");
    host.Add("y=2a");
    Run();
    EXPECT_EQ(Sent(), QStringList{"AddEquation 2|y=2(1+1)|255|0|1|0|1|0|2"});
    // Evaluating the sent text at x=0 gives 4, which shows the brackets keep 1+1 together.
    EXPECT_EQ(engine::SCForm().EvaluateAt(engine::NormalizeExpression("2(1+1)", false), "x", 0), 4);

    // A parameter name in capitals counts as a parameter row but stores nothing.
    host.rows = {};
    host.Add("A=2");
    host.Add("y=a+1");
    Run();
    EXPECT_EQ(Sent(), QStringList{});
    EXPECT_EQ(host.problems[1], "unknown name \"a\"");
}

// A row reading a name nothing gives a value to or computes is not drawn and tells why; every
// other row draws, and a row that reads again loses its mark.
TEST_F(PlotAllTest, RowsWithUnreadNamesAreNotDrawnAndSayWhy) {
    const struct {
        const char* row;
        const char* problem;
    } cases[] = {
        {"y=floor(x)", "unknown function \"floor\""},
        {"y=abs(sinx)", "unknown name \"sinx\""},
        {"y=cosech(x)+atn(x)+nroot(x,3)+xroot(x,3)", ""},
        {"y=max(x,1)", "unknown function \"max\""},
        {"y=k*x", "unknown name \"k\""},
        {"y=t*x", "unknown name \"t\""},
        {"x^2+z^2=1", "unknown name \"z\""},
        {"y=x;0<x<w", "unknown name \"w\""},
        {"y=a*x", "parameter \"b\" is defined through itself"},
    };
    for (const auto& c : cases) {
        host.rows.clear();
        host.problems.clear();
        // Rows 0 and 1 define a and b through each other, so any row reading a reports the cycle.
        // Row 3 is a control that must always draw.
        host.Add("a=b");
        host.Add("b=a");
        host.Add(c.row);
        host.Add("y=x+1");
        Run();
        EXPECT_EQ(host.problems[2], c.problem) << c.row;
        // The case that draws expects an empty problem. Its Sent holds two equations, so only the
        // failing cases check that row 3 alone is sent.
        if (!*c.problem) continue;
        EXPECT_EQ(Sent(), QStringList{"AddEquation 4|y=x+1|255|0|1|0|1|0|2"}) << c.row;
        EXPECT_EQ(host.problems[3], "") << c.row;
    }
    // The rows of the last case remain. Replacing the y=a*x row with a readable one clears its
    // problem and lets both rows draw.
    host.rows[2].markup = QStringLiteral("y=2x+sin(x)");
    Run();
    EXPECT_EQ(host.problems[2], "");
    EXPECT_EQ(Sent().size(), 2);

    // A value naming a parameter whose own value is substituted before it (a=c+1, c=2) is left
    // unread as well: the engine would read c as 0.
    host.rows = {};
    host.Add("a=c+1");
    host.Add("c=2");
    host.Add("y=a*x");
    Run();
    EXPECT_EQ(host.problems[2], "parameter \"c\" is used in another parameter's value");
}

TEST_F(PlotAllTest, PointListsSendTheirPointsWithRunningIdentifiers) {
    // The point arguments are id|x|y|kind|colour|points. The y,x list is swapped to 6,5, and its
    // tag has the fourth field off, so the last argument is 0.
    host.Add("[x,y;1,2;3,4]", kDefaultTag, 100);
    host.Add("[y,x;5,6]", QStringLiteral("False,False,False,False,True,0"), 200);
    Run();
    EXPECT_EQ(Sent(),
              (QStringList{"AddPoint 1|1|2|1|100|1", "AddPoint 2|3|4|1|100|1", "AddPoint 3|6|5|1|200|0"}));

    // Identifiers start again at 1 in each run. The polar lists take kind 2, the parameter a is
    // substituted as 2, and the theta,r header is swapped to put r first.
    host.rows = {};
    host.Add("a=2");
    host.Add("[r,q..symb;a,0]");
    host.Add("[theta,r;0,1]");
    Run();
    EXPECT_EQ(Sent(), (QStringList{"AddPoint 1|2|0|2|255|1", "AddPoint 2|1|0|2|255|1"}));
}

TEST_F(PlotAllTest, TheDriverSetsNoLimitOnPoints) {
    QString list = "[x,y";
    for (int i = 1; i <= 301; ++i)
        list += ";" + QString::number(i) + ",0";
    host.Add(list + "]");
    Run();
    const QStringList points = plot.Only("AddPoint");
    // All 301 points are sent, with identifiers running to 301.
    ASSERT_EQ(points.size(), 301);
    EXPECT_EQ(points.last(), "AddPoint 301|301|0|1|255|1");
}

TEST_F(PlotAllTest, BadPointsAndListsSkipOnlyThemselves) {
    const struct {
        const char* row;
        QStringList sent;
    } cases[] = {
        {"[x,y;1,2;1,sqrt(-1);5,6]", {"AddPoint 1|1|2|1|255|1", "AddPoint 3|5|6|1|255|1"}},
        {"[x,y;1,2;7;3,4]", {"AddPoint 1|1|2|1|255|1", "AddPoint 3|3|4|1|255|1"}},
        {"[x,y;]", {}},
        {"[x,y]", {}},
        {"[]", {}},
        {"[u,v;1,2]", {}},
    };
    // Each bad list sits before a good row, which must still send its one equation, and the run
    // must still end with RePlot. A skipped point still uses up its identifier, so the third point
    // is sent as 3.
    for (const auto& c : cases) {
        host.rows.clear();
        host.Add(c.row);
        host.Add("y=x");
        Run();
        EXPECT_EQ(plot.Only("AddPoint"), c.sent) << c.row;
        EXPECT_EQ(plot.Only("AddEquation").size(), 1) << c.row;
        EXPECT_EQ(plot.calls.last(), "RePlot") << c.row;
    }

    host.rows.clear();
    host.Add("[x,y;1,2]", kHiddenTag);
    Run();
    EXPECT_TRUE(Sent().isEmpty());

    // A list with a name nothing gives a value to is not drawn and says why; the next list keeps
    // its identifiers.
    host.rows.clear();
    // 2b reads b, which nothing defines, so this list sends nothing. Its two points still take
    // identifiers 1 and 2, so the next list's point is 3.
    host.Add("[x,y;1,2;2b,3]");
    host.Add("[x,y;5,6]");
    Run();
    EXPECT_EQ(Sent(), QStringList{"AddPoint 3|5|6|1|255|1"});
    EXPECT_EQ(host.problems[0], "unknown name \"b\"");
    EXPECT_EQ(host.problems[1], "");
}

TEST_F(PlotAllTest, IntegralTakesTheFirstAndLastIntegralRows) {
    host.integralMin = "-1";
    host.integralMax = "2*2";
    host.Add("y=x", kIntegralTag, 10);
    host.Add("y=x^2");
    host.Add("y=2*x", kIntegralTag, 20);
    host.Add("y=3*x", kIntegralTag, 30);
    Run();
    // Integral rows are not sent as equations. The first integral row (x, colour 10) and the last
    // (3*x) form the AddIntegral call, the middle one is passed over, and PlotType 1 follows it.
    EXPECT_EQ(Sent(), (QStringList{"AddEquation 2|y=x^2|255|0|1|0|1|0|2", "AddIntegral x|-1|4|10|1|3*x"}));
    EXPECT_EQ(plot.calls.mid(plot.calls.size() - 3),
              (QStringList{"AddIntegral x|-1|4|10|1|3*x", "PlotType 1", "RePlot"}));

    // One integral row: the second curve is formed from row 0; a failed bound counts as 0.
    host.rows.clear();
    // sqrt(-4) fails, so the upper bound is 0. The angle in the integral row reaches the graph as
    // x.
    host.integralMax = "sqrt(-4)";
    host.Add("y=x^2");
    host.Add("y=sin(q..symb)", kIntegralTag, 10);
    Run();
    EXPECT_EQ(plot.Only("AddIntegral"), QStringList{"AddIntegral sin(x)|-1|0|10|0|x^2"});

    // An integral of a curve with a name nothing gives a value to is not shaded, and its row says
    // why; as the last of two integral rows, it keeps the first from being shaded too.
    for (const char* first : {"y=k*x", "y=x"}) {
        host.rows.clear();
        host.problems.clear();
        host.Add(first, kIntegralTag);
        host.Add("y=floor(x)", kIntegralTag);
        Run();
        EXPECT_TRUE(plot.Only("AddIntegral").isEmpty()) << first;
        EXPECT_EQ(host.problems[1], "unknown function \"floor\"");
        host.rows.pop_back();
        Run();
        EXPECT_EQ(plot.Only("AddIntegral").isEmpty(), first[2] == 'k') << first;
        EXPECT_EQ(host.problems[0], first[2] == 'k' ? "unknown name \"k\"" : "") << first;
    }

    // An integral row that is not plotted still sets the plot type.
    host.rows.clear();
    // The fifth field is False, so the row is not plotted and no AddIntegral is sent, yet PlotType
    // 1 still comes before RePlot.
    host.Add("y=x", QStringLiteral("False,True,False,True,False,0"));
    Run();
    EXPECT_TRUE(plot.Only("AddIntegral").isEmpty());
    EXPECT_EQ(plot.calls.mid(plot.calls.size() - 2), (QStringList{"PlotType 1", "RePlot"}));
}

TEST_F(PlotAllTest, ViewCommandsFollowTheSwitchesAndTheLastDecidesFullScreen) {
    // Each command row adds one more switch call after the fixed start. Spaces inside the brackets
    // are trimmed for the switch commands, and the short row does not cancel a request that comes
    // after it.
    host.Add("command==>[hidegrid]");
    host.Add("command==>[ showouterframe ]");
    host.Add("command==>]");  // too short: skipped
    host.Add("command==>[enterfullscreen]");
    Run();
    const QStringList grid = plot.Only("ShowGrid");
    EXPECT_EQ(grid, (QStringList{"ShowGrid 1", "ShowGrid 0"}));
    EXPECT_EQ(plot.Only("ShowOuterFrame"), (QStringList{"ShowOuterFrame 0", "ShowOuterFrame 1"}));
    EXPECT_EQ(host.fullScreens, 1);

    // enterfullscreen is no longer the last command, so this run asks for nothing and the count
    // stays at 1 from the first run.
    host.Add("command==>[hideaxis]");
    Run();
    EXPECT_EQ(host.fullScreens, 1);
    EXPECT_EQ(plot.Only("ShowAxis"), (QStringList{"ShowAxis 1", "ShowAxis 0"}));
}

TEST_F(PlotAllTest, OtherTabsSendNoRows) {
    host.Add("y=x");
    // On the inequality tab the y=x row is ignored, and the tabs are still switched back on at the
    // end.
    host.tab = 1;
    Run();
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_EQ(host.told.last(), "tabs on");
}

TEST_F(PlotAllTest, AFailingDrawingStillEndsTheRunReady) {
    class FailingPlot : public RecordingPlot {
      public:
        // Thrown from the last drawing step, after all the rows have been sent.
        void RePlot() override { throw std::runtime_error("Division by zero"); }
    } failing;
    host.Add("y=x");
    // The exception reaches the caller, yet the last two messages show that the driver still
    // restored Ready and the tabs.
    EXPECT_THROW(core::PlotAll(state, host, failing), std::runtime_error);
    EXPECT_EQ(host.told.mid(host.told.size() - 2), (QStringList{"status Ready...", "tabs on"}));
}

TEST_F(PlotAllTest, InequalityTabSendsTheRelationsAsTyped) {
    host.tab = 1;
    const struct {
        core::ProjectInequality input;
        const char* sent;
    } cases[] = {
        {{0, ">", "<", "x", "x^2", 255, 65280}, "AddInequalityEquation y>x|255|65280|0|y<x^2"},
        {{1, "<=", ">=", "2*x", "x/2", 0, 16711680}, "AddInequalityEquation y<=2*x|0|16711680|1|y>=x/2"},
        // Markup is handed over untranslated; a second relation switched off is sent as it stands.
        {{0, ">", ">", "x^2", "a", 1, 2}, "AddInequalityEquation y>x^2|1|2|0|y>a"},
        // The shading reads a side without its y and its signs: "y=x" shades as x.
        {{1, ">=", "<", "y=x", "y=2", 0, 3}, "AddInequalityEquation y>=y=x|0|3|1|y<y=2"},
    };
    // a=3 is a function row. The third case sends y>a as typed, so row parameters do not reach
    // this tab.
    host.Add("a=3");
    for (const auto& c : cases) {
        host.inequality = c.input;
        Run();
        // After the start, only ShowIntegral 0, the one inequality call and RePlot follow, and the
        // surface gets nothing.
        EXPECT_EQ(AfterStart(), (QStringList{"ShowIntegral 0", c.sent, "RePlot"}));
        EXPECT_TRUE(surface.calls.isEmpty());
        EXPECT_EQ(host.told, (QStringList{"status Plotting...", "tabs off", "status Ready...", "tabs on"}));
    }
}

TEST_F(PlotAllTest, ParametricTabTranslatesTheCurveAndEvaluatesItsBounds) {
    // An earlier function-tab run stores a parameter: it counts in the bounds, not in the curve.
    host.Add("a=2");
    // Run on the function tab, this stores a=2 in state. The second case's upper bound "a" then
    // evaluates to 2, while its curve is only translated.
    Run();
    host.tab = 2;
    const struct {
        core::ProjectParametric input;
        const char* sent;
    } cases[] = {
        {{"Cartesian", 32768, "t", "t", "-pi", "pi"},
         "AddParametric t|t|-3.14159265358979|3.14159265358979|1|32768"},
        {{"Cartesian", 1, "x=cos(q..symb)", "y=2*t", "0", "a"}, "AddParametric cos(x)|2*t|0|2|1|1"},
        {{"Polar", 5, "r=2", "q..symb", "sqrt(-1)", "1+"}, "AddParametric 2|x|0|0|2|5"},
        {{"cartesian", 0, "t", "t", "0", "1"}, "AddParametric t|t|0|1|2|0"},
    };
    // The angle name becomes x, and "r=" and "x=" are stripped. Unreadable bounds such as sqrt(-1)
    // and "1+" count as 0. Polar and the lowercase "cartesian" both get the kind 2.
    for (const auto& c : cases) {
        host.parametric = c.input;
        Run();
        EXPECT_EQ(AfterStart(), (QStringList{"ShowIntegral 0", c.sent, "RePlot"}));
    }
}

TEST_F(PlotAllTest, ThreeDTabSetsTheSelectedPageThenZoomsAndDraws) {
    host.tab = 3;
    const struct {
        int page;
        const char* text;
        int grid;
        QStringList set;
    } cases[] = {
        {0, "z=x*y", 2, {"GridSize 3", "Equation x*y", "SurfaceKind 1"}},
        {0, "y=x-z", 5, {"GridSize 6", "Equation x-z", "SurfaceKind 2"}},
        {0, "x=y^2", 0, {"GridSize 1", "Equation y^2", "SurfaceKind 3"}},
        // An implicit equation is built on the grid chosen too.
        {0, "x^2+y^2+z^2=1", 4, {"GridSize 5", "Equation x^2+y^2+z^2=1", "SurfaceKind 4"}},
        {0, "Z=x", 1, {"GridSize 2", "Equation Z=x", "SurfaceKind 4"}},
        {1,
         "r=q..symb",
         2,
         {"GridSize 3", "Equation theta", "SurfaceKind 5",
          "Spherical -6.28318530717958|6.28318530717958|0|3.14159265358979"}},
        {1,
         "2*f..var..symb+q..symb",
         1,
         {"GridSize 2", "Equation 2*phi+theta", "SurfaceKind 5",
          "Spherical -6.28318530717958|6.28318530717958|0|3.14159265358979"}},
        {2, "", 5, {"GridSize 1", "Equation u:u*v:u+v", "SurfaceKind 6", "Parametric 0|2|0|2"}},
        {7, "", 2, {"GridSize 1", "Equation u:u*v:u+v", "SurfaceKind 6", "Parametric 0|2|0|2"}},
    };
    // Pages 0 and 1 send GridSize as the grid index plus one. Page 2, and the unknown page 7, send
    // the parametric texts with GridSize 1. Every case then zooms to 1 and plots.
    for (const auto& c : cases) {
        host.surface.tab = c.page;
        // Both texts are set alike, so whichever field the selected page reads holds the case's
        // text.
        host.surface.function = c.text;
        host.surface.polar = c.text;
        host.surface.grid = core::SurfaceGridTexts()[c.grid];
        Run();
        EXPECT_EQ(surface.calls, c.set + QStringList({"Zoom 1", "PlotSurface"})) << c.text;
        EXPECT_EQ(AfterStart(), QStringList{}) << "nothing more on the graph";
    }
}

TEST_F(PlotAllTest, TabInputsWithUnknownNamesAreNotDrawnAndTheStatusSaysWhy) {
    host.Add("a=2");  // a parameter of the rows gives these tabs no value
    Run();
    const struct {
        int tab;
        void (*set)(FakeHost&);
        const char* why;
    } cases[] = {
        {1, [](FakeHost& h) { h.inequality.equation1 = "foo(x)"; }, "unknown function \"foo\""},
        {1, [](FakeHost& h) { h.inequality.equation1 = "a*x"; }, "unknown name \"a\""},
        {1, [](FakeHost& h) { h.inequality.equation1 = "sin(q..symb)"; }, "unknown name \"theta\""},
        {1,
         [](FakeHost& h) {
             h.inequality.twoEquations = 1;
             h.inequality.equation2 = "x+qq";
         },
         "unknown name \"qq\""},
        {2, [](FakeHost& h) { h.parametric.y = "y=qq*t"; }, "unknown name \"qq\""},
        {2, [](FakeHost& h) { h.parametric.x = "floor(t)"; }, "unknown function \"floor\""},
        {3, [](FakeHost& h) { h.surface.function = "z=foo(x)+y"; }, "unknown function \"foo\""},
        {3, [](FakeHost& h) { h.surface.function = "y=x+y"; }, "unknown name \"y\""},
        {3, [](FakeHost& h) { h.surface.function = "x^2+y^2=qq"; }, "unknown name \"qq\""},
        {3,
         [](FakeHost& h) {
             h.surface.tab = 1;
             h.surface.polar = "r=q..symb*k";
         },
         "unknown name \"k\""},
        {3,
         [](FakeHost& h) {
             h.surface.tab = 2;
             h.surface.paraZ = "w";
         },
         "unknown name \"w\""},
    };
    // Each case takes its tab inputs from a fresh FakeHost, so no earlier case's change leaks in,
    // while the rows and state keep a=2.
    for (const auto& c : cases) {
        FakeHost fresh;
        fresh.tab = c.tab;
        c.set(fresh);
        host.tab = fresh.tab;
        host.inequality = fresh.inequality;
        host.parametric = fresh.parametric;
        host.surface = fresh.surface;
        Run();
        const QString why = QString::fromUtf8(c.why);
        EXPECT_EQ(host.told,
                  (QStringList{"status Plotting...", "tabs off", "status Not drawn: " + why, "tabs on"}));
        // An unreadable surface is still set up with an empty equation, zoomed and plotted. An
        // unreadable 2D input sends nothing between ShowIntegral 0 and RePlot.
        if (c.tab == 3) {
            EXPECT_TRUE(surface.calls.contains("Equation ")) << c.why;
            EXPECT_EQ(surface.calls.last(), "PlotSurface");
        } else {
            EXPECT_EQ(AfterStart(), (QStringList{"ShowIntegral 0", "RePlot"})) << c.why;
        }
    }
}

TEST_F(PlotAllTest, ThreeDZoomIsTheLeadingNumberAndBadBoundsCountAsZero) {
    host.tab = 3;
    host.surface.tab = 1;
    host.surface.thetaMin = "1/0";
    host.surface.phiMax = "nonsense(";
    const struct {
        const char* zoom;
        const char* sent;
    } zooms[] = {
        {"1.5", "Zoom 1.5"}, {"", "Zoom 0"}, {"2x", "Zoom 2"}, {"pi", "Zoom 0"}, {" 0.25", "Zoom 0.25"}};
    // mid(3) skips GridSize, Equation and SurfaceKind. "1/0" and "nonsense(" both count as 0,
    // giving Spherical 0|6.28318530717958|0|0. The zoom is the leading number: "2x" gives 2, "
    // 0.25" gives 0.25, and "pi" and "" give 0.
    for (const auto& z : zooms) {
        host.surface.zoom = z.zoom;
        Run();
        EXPECT_EQ(surface.calls.mid(3),
                  (QStringList{"Spherical 0|6.28318530717958|0|0", z.sent, "PlotSurface"}))
            << z.zoom;
    }
}

TEST_F(PlotAllTest, ThreeDTabWithoutAViewEndsReadyAndOtherTabsDrawNothing) {
    for (int tab : {3, 4, -1}) {
        host.tab = tab;
        plot.calls.clear();
        host.told.clear();
        // Called without a surface view, tab 3 behaves like the unknown tabs 4 and -1: only the
        // start, then Ready.
        core::PlotAll(state, host, plot);
        EXPECT_EQ(plot.calls.size(), kStartCalls) << "only the start of the run";
        EXPECT_EQ(host.told, (QStringList{"status Plotting...", "tabs off", "status Ready...", "tabs on"}));
    }
}

TEST_F(PlotAllTest, AShortCommandRowAfterTheFullScreenRequestCancelsIt) {
    host.Add("command==>[enterfullscreen]");
    host.Add("command==>]");
    // The short row is the last command, so enterfullscreen is not last and no full screen is
    // requested.
    Run();
    EXPECT_EQ(host.fullScreens, 0);
    host.rows.clear();
    host.Add("command==>[ enterfullscreen]");
    Run();
    EXPECT_EQ(host.fullScreens, 0) << "spaces are not removed for the request";
}
