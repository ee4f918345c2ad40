/*
 * Tests how view commands are read from a function row and how a function row's tag is read.
 * ViewCommandWord takes the text after the arrow. ApplyViewCommand turns a known word into one
 * call on the plot, which RecordingPlot lists as text. ParseFunctionRowTag reads comma-separated
 * fields by position.
 */
#include "app/core/viewcommand.h"
#include "app/core/functionrowtag.h"
#include "tests/app/core/recordingplot.h"

#include <gtest/gtest.h>

TEST(ViewCommand, WordIsTheTextAfterTheArrowLessItsBrackets) {
    const struct {
        const char* row;
        std::optional<QString> word;
    } cases[] = {
        {"command==>[showgrid]", QString("showgrid")},
        {"command==>[ hidegrid ]", QString(" hidegrid ")},
        {"command==>showgrid", QString("howgri")},
        {"command==>[]", QString("")},
        {"command==>]", std::nullopt},
        {"command==>", std::nullopt},
        {"command=>[showgrid]", std::nullopt},
    };
    // The word is what follows ==> less its first and last characters, whatever they are; fewer
    // than two characters there, or a shorter arrow, give no word.
    for (const auto& c : cases)
        EXPECT_EQ(core::ViewCommandWord(c.row), c.word) << c.row;
}

TEST(ViewCommand, WordsSetTheirSwitch) {
    const struct {
        const char* word;
        const char* call;
    } cases[] = {
        {"showaxis", "ShowAxis 1"},
        {"hideaxis", "ShowAxis 0"},
        {"showgrid", "ShowGrid 1"},
        {" hidegrid ", "ShowGrid 0"},
        {"shownumbers", "ShowNumbers 1"},
        {"hidenumbers", "ShowNumbers 0"},
        {"showouterframe", "ShowOuterFrame 1"},
        {"hideouterframe", "ShowOuterFrame 0"},
        {"showtips", "ShowTips 1"},
        {"hidetips", "ShowTips 0"},
        {"transparentbackground", "TransparentBackground 1"},
        {"opaquebackground", "TransparentBackground 0"},
    };
    // Each known word sets one switch: show and transparent pass 1, hide and opaque pass 0.
    for (const auto& c : cases) {
        RecordingPlot plot;
        core::ApplyViewCommand(c.word, plot);
        EXPECT_EQ(plot.calls, QStringList{c.call}) << c.word;
    }
    // Only spaces are removed around a word.
    for (const char* word : {"ShowGrid", "enterfullscreen", "", "showgrid!", "\tshowgrid"}) {
        RecordingPlot plot;
        core::ApplyViewCommand(word, plot);
        // Words are case-sensitive, a tab is not trimmed, and an unknown word leaves the plot
        // untouched.
        EXPECT_TRUE(plot.calls.isEmpty()) << word;
    }
}

TEST(FunctionRowTag, FieldsByPositionWithDefaultsForMissingOrBadFields) {
    const struct {
        const char* tag;
        bool derivative, integral, asymptote, points, plotted;
        int evaluate;
    } cases[] = {
        {"False,False,False,True,True,0", false, false, false, true, true, 0},
        {"true,FALSE,False,false,True,1", true, false, false, false, true, 1},
        {"False,True,False,True,False,2", false, true, false, true, false, 2},
        {"False,False,True,True,True,0,extra,fields", false, false, true, true, true, 0},
        {"1,0,0,1,0,5", true, false, false, true, false, 2},
        {"False,False,False,True", false, false, false, true, true, 0},  // an older four-field tag
        {"", false, false, false, true, true, 0},
        {"maybe,False,False,True,nope,x", false, false, false, true, true, 0},
    };
    // Missing fields take the defaults false, false, false, true, true and 0, and so do fields
    // that do not read as a boolean or number. 1 and 0 read as booleans, an evaluate type of 5
    // comes out as 2, and fields past the sixth are ignored.
    for (const auto& c : cases) {
        const auto tag = core::ParseFunctionRowTag(c.tag);
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(tag.plotDerivative, c.derivative);
        EXPECT_EQ(tag.shadeIntegral, c.integral);
        EXPECT_EQ(tag.asymptoteFunction, c.asymptote);
        EXPECT_EQ(tag.showPoint, c.points);
        EXPECT_EQ(tag.plotted, c.plotted);
        EXPECT_EQ(tag.evaluateType, c.evaluate);
    }
}
