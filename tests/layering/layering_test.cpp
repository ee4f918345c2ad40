/*
 * Checks the real source tree against its layering rules and checks the scanner on small cases.
 * The floors come from the architecture page's table, TreeRules adds one rule per floor followed
 * by the hand-written rules, and every breach Violations finds becomes its own test failure. A
 * fixture writes a throwaway tree holding one breach of each kind and checks the exact messages.
 * Two more tests pin down HeaderOf, Matching and AnotherTool case by case.
 */
#include "tests/layering/includescan.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The floors of the house, as docs/ARCHITECTURE.md draws them: the one table of them.
const std::vector<Floor>& TreeFloors() {
    // Static, so the page is read once per test process and every test shares the same table.
    static const std::vector<Floor> floors = FloorsOf(fs::path(CURVETTA_SOURCE_DIR) / "docs/ARCHITECTURE.md");
    return floors;
}

// The layers of the tree: no floor includes one above it, and within the floors these rules. A new
// rule is one more line: the folder, what it must not include, why.
std::vector<IncludeRule> TreeRules() {
    // The floor rules come first and the within-floor rules are appended after them.
    std::vector<IncludeRule> rules = FloorRules(TreeFloors());
    // Each pattern begins with the include's delimiter because Matching anchors at it: "<Q matches
    // any angle include starting with Q, and (?!render/) lets "plot/render/..." through while
    // catching any other "plot/...".
    std::vector<IncludeRule> within = {
        {"engine", "the engine is free of Qt", Matching("<Q")},
        {"plot/render", "drawing code never reaches the widget", Matching(R"("plot/plot\.h")")},
        {"plot/render", "the drawing library stands alone, without the widget's files",
         Matching(R"("plot/(?!render/))")},
        {"plot/curves", "drawing code never reaches the widget", Matching(R"("plot/plot\.h")")},
        {"plot", "the graphs know nothing of the programs or widgets beside them",
         Matching(R"("(app|tools|surface3d)/)")},
        {"surface3d", "the 3D widget stands apart from the Plot widget: of plot it uses the drawing library",
         Matching(R"("plot/(?!render/))")},
        {"app/core", "the core has no widgets", HeaderOf(CURVETTA_QTWIDGETS_INCLUDE_DIR)},
        {"app/core", "the core has no widgets",
         Matching(R"("(plot/plot\.h|app/mainwindow/|app/dialogs/|app/graphs/))")},
        {"app/graphs", "the graphs serve the window and never reach back into it",
         Matching(R"("app/mainwindow/)")},
        {"app/resourcegen", "the generator draws through the graphs, without the window",
         Matching(R"("app/mainwindow/)")},
        {"platform", "the platform layer knows neither engine nor graphs", Matching(R"("(engine|plot)/)")},
        {"platform/savefile", "every writer of files may save through it, the core too: no widgets",
         HeaderOf(CURVETTA_QTWIDGETS_INCLUDE_DIR)},
        {"app/dialogs", "a dialog acts on the window's narrow interfaces, never on the window",
         Matching(R"("app/mainwindow/)")},
        {"tools", "the tools stand on the libraries, never on the main program", Matching(R"("app/)")},
        {"tools", "one tool never includes another; tools/common is shared", AnotherTool()},
    };
    rules.insert(rules.end(), within.begin(), within.end());
    return rules;
}

// Every source folder has its floor in the table, and the table reads as the page draws it.
TEST(Layering, TheFloorsAreThePagesTable) {
    const std::vector<Floor>& floors = TreeFloors();
    // Every direct subfolder of these top-level folders must lie on some floor.
    for (const char* folder : {"engine", "platform", "plot", "surface3d", "tools", "app"}) {
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(CURVETTA_SOURCE_DIR) / folder)) {
            if (!entry.is_directory()) continue;
            // FloorOf only holds paths below a folder, so a file name is appended: plot/render
            // becomes "plot/render/x.h".
            const std::string path =
                fs::relative(entry.path(), CURVETTA_SOURCE_DIR).generic_string() + "/x.h";
            EXPECT_NE(FloorOf(floors, path), nullptr) << path << " stands on no floor";
        }
    }
    // A path on no floor reads as 0.
    const auto floorOf = [&](const char* path) {
        const Floor* floor = FloorOf(floors, path);
        return floor ? floor->floor : 0;
    };
    EXPECT_EQ(floorOf("engine/lexer.h"), 1);
    EXPECT_EQ(floorOf("platform/twips.h"), 1);
    EXPECT_EQ(floorOf("plot/render/axesdrawing.h"), 2);
    // A solver folder named by the page's placeholder row lands on the floor of tools/solvers.
    EXPECT_EQ(floorOf("tools/solvers/vertexa/main.cpp"), 3);
    EXPECT_EQ(floorOf("app/dialogs/rangedialog.h"), 4);
    EXPECT_EQ(floorOf("app/mainwindow/mainwindow.h"), 5);
    // tests/ is on no floor, so files there are never judged by the floor rules.
    EXPECT_EQ(floorOf("tests/support/watchdog.h"), 0);
}

TEST(Layering, EveryFolderKeepsToItsIncludeRules) {
    for (const std::string& violation : Violations(CURVETTA_SOURCE_DIR, TreeRules()))
        ADD_FAILURE() << violation;
}

// A tree of two files, one of them breaking each kind of rule.
struct LayeringFixture : testing::Test {
    // The folder name comes from the run's random seed, so two runs with the same seed use the
    // same folder.
    fs::path root = fs::temp_directory_path() /
                    ("layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    LayeringFixture() {
        fs::create_directories(root / "engine/sub");
        // The second line puts spaces around the # to show that the scanner still sees it.
        std::ofstream(root / "engine/sub/bad.cpp") << "#include \"engine/ok.h\"\n  #  include <QString>\n";
        // engine (floor 1) includes plot/render (floor 2), a floor breach; <string> passes the
        // engine's "<Q" rule.
        std::ofstream(root / "engine/ok.h") << "#include <string>\n#include \"plot/render/axes.h\"\n";
        fs::create_directories(root / "plot/curves");
        // Breaks the plot/curves rule against the widget header.
        std::ofstream(root / "plot/curves/draw.h") << "#include \"plot/plot.h\"\n";
        fs::create_directories(root / "tools/solvers/vertexa");
        // The tools/common include is allowed; the one of another solver breaks the one-tool rule.
        std::ofstream(root / "tools/solvers/vertexa/window.cpp")
            << "#include \"tools/common/toolwindow.h\"\n#include "
               "\"tools/solvers/nestwork/evaluator.h\"\n";
    }
    ~LayeringFixture() override { fs::remove_all(root); }
};

TEST_F(LayeringFixture, ViolationsNameTheFileTheLineAndTheInclude) {
    // The real tree's rules run against the small tree; rule folders it lacks yield no includes
    // and so no findings.
    const std::vector<std::string> found = Violations(root, TreeRules());
    // Exactly four, so no other include is forbidden and no breach is reported twice.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_NE(
        std::find(found.begin(), found.end(),
                  "engine/ok.h:2 includes \"plot/render/axes.h\": a floor includes nothing of the floors "
                  "above it"),
        found.end());
    EXPECT_NE(std::find(found.begin(), found.end(),
                        "engine/sub/bad.cpp:2 includes <QString>: the engine is free of Qt"),
              found.end());
    EXPECT_NE(
        std::find(found.begin(), found.end(),
                  "plot/curves/draw.h:1 includes \"plot/plot.h\": drawing code never reaches the widget"),
        found.end());
    EXPECT_NE(
        std::find(found.begin(), found.end(),
                  "tools/solvers/vertexa/window.cpp:2 includes \"tools/solvers/nestwork/evaluator.h\": one "
                  "tool never includes another; tools/common is shared"),
        found.end());
}

TEST(IncludeRules, WidgetHeadersAreTheModulesOwn) {
    // The headers are read from the real QtWidgets include folder.
    const auto widget = HeaderOf(CURVETTA_QTWIDGETS_INCLUDE_DIR);
    EXPECT_TRUE(widget("", "<QWidget>"));
    EXPECT_TRUE(widget("", "<QLabel>"));
    // Accepted through the "<QtWidgets/" prefix rather than the folder listing.
    EXPECT_TRUE(widget("", "<QtWidgets/QLabel>"));
    // <QString> and <QSettings> are expected to be absent from the widgets folder.
    EXPECT_FALSE(widget("", "<QString>"));
    EXPECT_FALSE(widget("", "<QSettings>"));
    const auto outsideRender = Matching(R"("plot/(?!render/))");
    EXPECT_TRUE(outsideRender("", R"("plot/plotenums.h")"));
    EXPECT_FALSE(outsideRender("", R"("plot/render/plotsurface.h")"));
    // The match must start at the quote, so "plot/ inside "engine/plot/x.h" is not found.
    EXPECT_FALSE(outsideRender("", R"("engine/plot/x.h")"));
}

TEST(IncludeRules, AToolIncludesItsOwnAndTheSharedFilesOnly) {
    struct Case {
        const char* file;
        const char* included;
        bool forbidden;
    };
    // Each case is the including file, the include with its delimiters, and whether AnotherTool
    // forbids it. A tools/common file reaching into a solver is forbidden too.
    const Case cases[] = {
        {"tools/solvers/vertexa/vertexawindow.cpp", R"("tools/solvers/vertexa/trianglesolver.h")", false},
        {"tools/solvers/vertexa/vertexawindow.cpp", R"("tools/common/toolengine.h")", false},
        {"tools/analysis/main.cpp", R"("tools/common/toolengine.h")", false},
        {"tools/solvers/vertexa/vertexawindow.cpp", R"("tools/solvers/nestwork/nestworkwindow.h")", true},
        {"tools/solvers/vertexa/vertexawindow.cpp", R"("tools/analysis/resultlist.h")", true},
        {"tools/analysis/main.cpp", R"("tools/solvers/areamark/simpsonintegral.h")", true},
        {"tools/analysis/main.cpp", R"("tools/common/toolwindow.h")", false},
        {"tools/common/toolwindow.cpp", R"("tools/solvers/slopewise/orderbox.h")", true},
        // Only the tree's own quoted paths name a tool.
        {"tools/analysis/main.cpp", R"("plot/plot.h")", false},
        {"tools/analysis/main.cpp", "<tools/solvers/vertexa/x.h>", false},
    };
    const auto anotherTool = AnotherTool();
    for (const Case& c : cases)
        EXPECT_EQ(anotherTool(c.file, c.included), c.forbidden) << c.file << " includes " << c.included;
}

}  // namespace
