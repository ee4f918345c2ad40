/*
 * Tests the main window as a whole: its defaults and stored settings, the status bar's panes and
 * sliders, and the quick access bar and backstage menu. They also cover the row list's limit and
 * colours, and drawing when formulas are typed. Each test opens a shown window over a TempSettings
 * fixture, so stored values come only from what the test writes into its own settings. Program
 * writes such as writeFormula stay quiet, while typing, pane clicks and ribbon clicks draw and
 * mark the document. The drawn picture is then checked by counting pixels near a colour or by
 * tracing ink against known lines.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/core/programstate.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/app/mainwindow/window_fixture.h"
#include "tests/support/curveink.h"
#include "tests/support/scripted_prompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using mainwindow::FunctionRow;
using mainwindow::MainWindow;
using platform::CommandControl;
using platform::ScrollCode;

namespace {

// Keeps the program state that Open hands to the window, and a scripted prompt whose messages and
// answers the tests read and set.
class MainWindowTest : public TempSettings {
  protected:
    std::unique_ptr<MainWindow> Open() { return OpenShownWindow(state); }
    // Reads a status pane's text by id; neither the bars nor the pane are checked for null, so id
    // must name an existing pane.
    static QString Pane(MainWindow& w, int id) { return Bars(w)->statusBar()->pane(id)->text(); }
    core::DocumentState& Document() { return state.document; }

    core::ProgramState state;

    ScriptedPrompt prompt;
};

// Counts the pixels of the image that have the colour, give or take a little for smoothing.
int PixelsOfColour(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must lie within 39 of the target. For a curve drawn at (0,192,0), a
            // smoothed pixel such as (20,180,15) still counts.
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

TEST_F(MainWindowTest, LoadsWithTheDefaultSettingsAndOneEmptyRow) {
    // The flag is set before opening, so the check below shows that loading a fresh window clears
    // it.
    Document().SetFileModified(true);
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Curvetta Plus");
    EXPECT_EQ(MainPlot(*w)->BackgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(MainPlot(*w)->AxisColor(), 0xFF0000u);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 2);
    EXPECT_EQ(MainPlot(*w)->Quality(), 90);
    EXPECT_EQ(Rows(*w)->count(), 1);
    EXPECT_EQ(Rows(*w)->row(0)->tag(), "False,False,False,True,True,0");
    EXPECT_FALSE(Document().FileModified());
    EXPECT_GE(w->width(), 1000);
    EXPECT_GE(w->height(), 600);
}

TEST_F(MainWindowTest, StoredSettingsApplyOverTheGraphsOwn) {
    // Settings are stored as strings, and colours as decimal numbers.
    settings().setValue("Settings/Backcolor", "65280");
    settings().setValue("Settings/Axiscolor", "255");
    settings().setValue("Settings/Thickness", "9");  // past the slider's end, applied as stored
    // A quality that cannot be parsed is not applied, so the graph keeps its own value instead.
    settings().setValue("Settings/Quality", "not a number");
    settings().sync();
    auto w = Open();
    EXPECT_EQ(MainPlot(*w)->BackgroundColor(), 65280u);
    EXPECT_EQ(MainPlot(*w)->AxisColor(), 255u);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 9);
    EXPECT_EQ(MainPlot(*w)->Quality(), Plot().Quality());  // the graph keeps its own quality
    EXPECT_EQ(Pane(*w, 9002), "Thickness: 9");
    // The ribbon shows the graph's colours and switches.
    EXPECT_EQ(Bars(*w)->findControl(1042)->color(), QColor(0, 255, 0));
    EXPECT_EQ(Bars(*w)->findControl(1044)->color(), QColor(255, 0, 0));
    EXPECT_EQ(Bars(*w)->findControl(1087)->checked(), MainPlot(*w)->ShowAxis());
    EXPECT_EQ(Bars(*w)->findControl(1088)->checked(), MainPlot(*w)->ShowGrid());
    EXPECT_EQ(Bars(*w)->findControl(1092)->checked(), MainPlot(*w)->ShowMouseCordinate());
    EXPECT_EQ(Bars(*w)->findControl(1126)->caption(), "Zoom: X and Y");
}

TEST_F(MainWindowTest, StatusBarPanesAndSliders) {
    auto w = Open();
    platform::StatusBar& status = *Bars(*w)->statusBar();
    QStringList texts;
    for (const platform::StatusPane* pane : status.panes())
        texts << QString::number(pane->id()) + " " + pane->text();
    // Pane 9003 is the thickness slider and pane 9005 the quality slider; their values match the
    // labels in 9002 and 9004.
    EXPECT_EQ(texts, (QStringList{"9000 Ready...", "9001 Replot", "9002 Thickness: 2", "9003 ",
                                  "9004 Quality: 90", "9005 "}));
    EXPECT_EQ(status.pane(9001)->toolTip(), "Replot All Functions Again.");
    EXPECT_EQ(status.pane(9003)->minimum(), 1);
    EXPECT_EQ(status.pane(9003)->maximum(), 7);
    EXPECT_EQ(status.pane(9003)->value(), 2);
    EXPECT_EQ(status.pane(9005)->maximum(), 100);
    EXPECT_EQ(status.pane(9005)->value(), 90);

    platform::CommandBars& bars = *Bars(*w);
    // A line step raises quality by 5, from 90 to 95, and the slider and label follow; a page step
    // then stops at the maximum of 100.
    bars.notifySliderPane(*status.pane(9005), ScrollCode::LineRight, 0);
    EXPECT_EQ(MainPlot(*w)->Quality(), 95);
    EXPECT_EQ(Pane(*w, 9004), "Quality: 95");
    EXPECT_EQ(status.pane(9005)->value(), 95);
    bars.notifySliderPane(*status.pane(9005), ScrollCode::PageRight, 0);
    EXPECT_EQ(MainPlot(*w)->Quality(), 100);
    // ThumbTrack applies its position at once, while the position given with EndScroll (3) is
    // ignored and thickness stays at 7.
    bars.notifySliderPane(*status.pane(9003), ScrollCode::ThumbTrack, 7);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 7);
    EXPECT_EQ(Pane(*w, 9002), "Thickness: 7");
    bars.notifySliderPane(*status.pane(9003), ScrollCode::EndScroll, 3);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 7);
    // Together the page step and line step left take thickness from 7 down to 4.
    bars.notifySliderPane(*status.pane(9003), ScrollCode::PageLeft, 0);
    bars.notifySliderPane(*status.pane(9003), ScrollCode::LineLeft, 0);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 4);
    EXPECT_EQ(Pane(*w, 9002), "Thickness: 4");
    // The status bar's sliders are for this session: neither writes a setting.
    EXPECT_FALSE(Stored("Settings/Quality").isValid());
    EXPECT_FALSE(Stored("Settings/Thickness").isValid());

    // The panes are known by id, whatever they read: the replot pane redraws every row, other panes
    // do nothing.
    status.pane(9003)->setToolTip("Plot Quality");
    bars.notifySliderPane(*status.pane(9003), ScrollCode::Left, 0);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 1);
    EXPECT_EQ(MainPlot(*w)->Quality(), 100);
    // The quiet write leaves equation 1 empty. Pane 9000 relabelled Replot does nothing, while
    // pane 9001, whatever its text, draws the row.
    Rows(*w)->row(0)->writeFormula("y=x");
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(1).EqText.isEmpty());
    status.pane(9000)->setText("Replot");
    bars.notifyPaneClick(*status.pane(9000));
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(1).EqText.isEmpty());
    status.pane(9001)->setText("Replot All");
    bars.notifyPaneClick(*status.pane(9001));
    EXPECT_EQ(MainPlot(*w)->Storage().Equation(1).EqText, "y=x");
    EXPECT_EQ(Pane(*w, 9000), "Ready...");
}

TEST_F(MainWindowTest, QuickAccessAndBackstageMenu) {
    auto w = Open();
    QStringList quick;
    for (const CommandControl* c : Bars(*w)->quickAccessBar()->controls()) {
        quick << QString::number(c->id()) + " " + c->caption();
    }
    // The quick access bar reuses the ids of the backstage's New, Open and Save entries, with its
    // own captions.
    EXPECT_EQ(quick, (QStringList{"57600 New", "57601 open", "57603 Save"}));

    platform::BackstageView& backstage = *Bars(*w)->backstage();
    QStringList entries;
    for (const CommandControl* c : backstage.controls())
        entries << QString::number(c->id()) + " " + c->caption();
    EXPECT_EQ(entries, (QStringList{"57600 &New", "57603 &Save", "57604 Save &As", "57601 &Open",
                                    "57602 &Exit", "10011 Save as &picture", "10013 What is new?",
                                    "10010 &Info", "10012 &Samples", "10014 Support Us"}));
    // The backstage opens on its default tab 10010, and showTab switches to another tab by id.
    ASSERT_NE(backstage.defaultTab(), nullptr);
    EXPECT_EQ(backstage.defaultTab()->id(), 10010);
    backstage.open();
    EXPECT_EQ(backstage.currentTab()->id(), 10010);
    backstage.showTab(10012);
    EXPECT_EQ(backstage.currentTab()->id(), 10012);
    backstage.close();

    // Exit closes the window (nothing asks while the project is unchanged).
    Bars(*w)->findControl(57602)->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, RowsAreAddedUpToTheLimit) {
    auto w = Open();
    mainwindow::FunctionRowList& rows = *Rows(*w);
    const qint32 first = rows.row(0)->colorPicker()->color();
    // 109 more rows bring the count to the limit of 110 without any message.
    for (int i = 1; i < 110; ++i)
        w->AddFunction(false);
    ASSERT_EQ(rows.count(), 110);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(rows.row(109)->colorPicker()->text(), "110");
    // Every row number fits beside the picker's square swatch.
    for (int i : {0, 9, 99, 109}) {
        const platform::ColorPicker& picker = *rows.row(i)->colorPicker();
        EXPECT_LE(QFontMetrics(picker.font()).horizontalAdvance(picker.text()),
                  picker.width() - picker.height() - 2)
            << picker.text().toStdString();
    }
    EXPECT_NE(rows.row(1)->colorPicker()->color(), first);
    // Row colours repeat every twelve rows, so row 12 takes the same colour as row 0.
    EXPECT_EQ(rows.row(12)->colorPicker()->color(), rows.row(0)->colorPicker()->color());  // twelve hues
    EXPECT_EQ(rows.row(109)->tag(), "False,False,False,True,True,0");
    EXPECT_FALSE(Document().FileModified());
    EXPECT_TRUE(rows.scrollBar()->isVisible());
    // After adding, the list is scrolled to its end and the new row's editor has focus, so the
    // newest row is in view.
    EXPECT_EQ(rows.scrollBar()->value(), rows.scrollBar()->maximum());
    EXPECT_TRUE(rows.row(109)->editor()->hasFocus());

    rows.scrollBar()->setValue(500);  // scrolling moves the inner container, 120 twips less the value
    // With a value of 500, the container sits at 120 - 500 = -380 twips, converted to pixels.
    EXPECT_EQ(rows.container()->y(), platform::PixelsFromTwips(120 - 500));

    // A 111th row is refused: the count stays at 110 and exactly one warning is shown.
    w->AddFunction(false);
    EXPECT_EQ(rows.count(), 110);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Max Function - [Info-0004]");
    EXPECT_EQ(prompt.messages[0].text, "The maximum number of functions is 110.");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Warning);
    EXPECT_TRUE(Named<QPushButton>(*w, "cmdAddFunction")->hasFocus());  // no new row to type in
}

TEST_F(MainWindowTest, ProgramWritesStayQuietAndOnlyTheSelectedRowIsMarked) {
    auto w = Open();
    w->AddFunction(false);
    // Row 1 maps to equation 2. writeFormula neither marks the document nor draws, so that
    // equation stays empty.
    Rows(*w)->row(1)->writeFormula("y=x");
    EXPECT_FALSE(Document().FileModified());
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(2).EqText.isEmpty());

    Rows(*w)->setActiveFunctionIndex(1);
    EXPECT_FALSE(Rows(*w)->row(0)->highlighted());
    EXPECT_TRUE(Rows(*w)->row(1)->highlighted());
    // An index past the last row takes the mark off row 1 without marking any other row.
    Rows(*w)->setActiveFunctionIndex(5);
    EXPECT_FALSE(Rows(*w)->row(1)->highlighted());
}

TEST_F(MainWindowTest, TypingAFormulaDrawsItsCurve) {
    auto w = Open();
    FunctionRow& row = *Rows(*w)->row(0);
    row.colorPicker()->setColor(0x00C000);  // green
    QTest::mouseClick(row.editor(), Qt::LeftButton);
    row.editor()->setFocus();
    // The tab bar, not the tab widget, is disabled while the graph is drawn.
    bool tabsWhileDrawing = true;
    bool widgetWhileDrawing = false;
    // Progress is signalled while the graph is being drawn, so this captures the enabled state at
    // that moment.
    QObject::connect(MainPlot(*w), &Plot::PlottingProgress, w.get(), [&] {
        tabsWhileDrawing = Tabs(*w)->tabBar()->isEnabled();
        widgetWhileDrawing = Tabs(*w)->isEnabled();
    });
    QTest::keyClicks(row.editor(), "y=x");
    EXPECT_EQ(row.editor()->text(), "y=x");
    EXPECT_TRUE(Document().FileModified());
    EXPECT_EQ(MainPlot(*w)->Storage().Equation(1).EqText, "y=x");
    EXPECT_FALSE(tabsWhileDrawing);
    EXPECT_TRUE(widgetWhileDrawing);
    EXPECT_TRUE(Tabs(*w)->tabBar()->isEnabled());
    EXPECT_EQ(Pane(*w, 9000), "Ready...");
    // More than 100 near-green pixels show that the curve itself reached the picture, not only the
    // stored text.
    EXPECT_GT(PixelsOfColour(MainPlot(*w)->Picture(), QColor(0, 0xC0, 0)), 100);
}

TEST_F(MainWindowTest, PolarRowsTypedWithoutSignsDrawTheirCurve) {
    auto w = Open();
    FunctionRow& row = *Rows(*w)->row(0);
    row.colorPicker()->setColor(0x00C000);  // green
    // Writes the formula quietly, then clicks the Replot control (1023) to draw it, and returns
    // the picture.
    const auto drawn = [&](const QString& formula) {
        row.writeFormula(formula);
        Bars(*w)->findControl(1023)->click();
        return MainPlot(*w)->Picture();
    };
    // the rose r = 5 cos(4 theta), theta from the editor's symbol or typed as a word
    const QImage rose = drawn("r=5*cos(4*q..symb)");
    EXPECT_GT(PixelsOfColour(rose, QColor(0, 0xC0, 0)), 1000);
    // Each spelling is compared to the first picture exactly, so every form must parse to the same
    // curve.
    EXPECT_TRUE(drawn("r=5cos(4q..symb)") == rose);
    EXPECT_TRUE(drawn("r=5cos(4theta)") == rose);
    // a function straight after theta, with or without a blank
    const QImage spiral = drawn("r=q..symb*sin(q..symb)");
    EXPECT_GT(PixelsOfColour(spiral, QColor(0, 0xC0, 0)), 500);
    EXPECT_TRUE(drawn("r=q..symb sin(q..symb)") == spiral);
    EXPECT_TRUE(drawn("r=q..symbsin(q..symb)") == spiral);
    EXPECT_TRUE(drawn("r=thetasin(theta)") == spiral);
}

TEST_F(MainWindowTest, AnImplicitFormulaIsDrawnWholeAtTheWindowsQualityAndSize) {
    // The window draws at its own quality (90 unless stored) and size, coarser than the graph's
    // own default: the crossing arms of sin(x)=cos(y) still make Xs, with no Vs and no gaps.
    auto w = Open();
    FunctionRow& row = *Rows(*w)->row(0);
    row.colorPicker()->setColor(0x0000FF);  // red, as an OLE colour
    QTest::mouseClick(row.editor(), Qt::LeftButton);
    row.editor()->setFocus();
    QTest::keyClicks(row.editor(), "sin(x)=cos(y)");
    const Plot& plot = *MainPlot(*w);
    ASSERT_EQ(plot.Storage().Equation(1).EqText, "sin(x)=cos(y)");
    // The relation is not solved for y, so it takes the implicit path this test is about.
    ASSERT_EQ(plot.Storage().Equation(1).EqSolvedFor, zSolvedFor::SolvedImplicit);
    EXPECT_LT(plot.Quality(), 98);
    const QImage image = plot.Picture();
    const PictureRange picture{plot.Range(), image.width(), image.height()};
    const std::vector<StraightLine> lines = SineCosineLines();
    // A pixel of ink counts as stray when it lies more than 2 pixels from the expected lines.
    // ADD_FAILURE does not stop the test, so stray ink and gaps are both reported.
    const auto away = [&](QPointF p) { return PixelDistance(picture, lines, p) > 2.0; };
    if (const auto stray = StrayInk(image, away)) ADD_FAILURE() << *stray;
    if (const auto gap = GapInInk(image, PointsAlong(picture, lines), 1.5)) ADD_FAILURE() << *gap;
}

TEST_F(MainWindowTest, ViewSwitchesLastThroughEveryRedraw) {
    auto w = Open();
    // The grid switch's checked state and the graph's ShowGrid change together on each click, and
    // a Replot keeps the change.
    CommandControl& grid = *Bars(*w)->findControl(1088);
    const bool before = grid.checked();
    grid.click();
    EXPECT_EQ(grid.checked(), !before);
    EXPECT_EQ(MainPlot(*w)->ShowGrid(), !before);
    Bars(*w)->findControl(1023)->click();  // Replot runs the driver, which copies the switch
    EXPECT_EQ(MainPlot(*w)->ShowGrid(), !before);
    grid.click();
    EXPECT_EQ(MainPlot(*w)->ShowGrid(), before);
}

TEST_F(MainWindowTest, MenuButtonAndNoteRightClickRememberTheirRow) {
    auto w = Open();
    w->AddFunction(false);
    w->AddFunction(true);
    // The row's more button records row 1 for the menu and also makes it the active row; a right
    // press on row 2's note records row 2.
    QTest::mouseClick(Rows(*w)->row(1)->moreButton(), Qt::LeftButton);
    EXPECT_EQ(w->menuRowIndex(), 1);
    EXPECT_EQ(Rows(*w)->ActiveFunctionIndex(), 1);
    QTest::mousePress(Rows(*w)->row(2)->note()->viewport(), Qt::RightButton);
    EXPECT_EQ(w->menuRowIndex(), 2);
}

TEST_F(MainWindowTest, ResetButtonShowsOnceTheGraphLeavesItsDefaultRange) {
    auto w = Open();
    EXPECT_FALSE(Named<QToolButton>(*w, "btnReset")->isVisible());
    // Visibility is checked only when a mouse move is signalled: at the default range the move
    // leaves the button hidden, and after the range change it shows.
    emit MainPlot(*w)->PlotMouseMove(0, 0, 1);
    EXPECT_FALSE(Named<QToolButton>(*w, "btnReset")->isVisible());
    MainPlot(*w)->SetRange(-5, 15, -10, 10);
    emit MainPlot(*w)->PlotMouseMove(0, 0, 1);
    EXPECT_TRUE(Named<QToolButton>(*w, "btnReset")->isVisible());
    // Reset puts the x range back to -10..10 and hides the button again.
    QTest::mouseClick(Named<QToolButton>(*w, "btnReset"), Qt::LeftButton);
    EXPECT_FALSE(Named<QToolButton>(*w, "btnReset")->isVisible());
    EXPECT_EQ(MainPlot(*w)->xMin(), -10);
    EXPECT_EQ(MainPlot(*w)->xMax(), 10);
}

TEST_F(MainWindowTest, EditingANoteMarksTheProjectModifiedWithoutRedrawing) {
    auto w = Open();
    Rows(*w)->row(0)->writeFormula("y=x");
    // The note edit sets the modified flag, but equation 1 stays empty because the quiet formula
    // write drew nothing and the edit does not redraw.
    Rows(*w)->row(0)->note()->insertPlainText("more");
    EXPECT_TRUE(Document().FileModified());
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(1).EqText.isEmpty());
}

TEST_F(MainWindowTest, AFailedDrawingIsReportedAndTheWindowGoesOn) {
    auto w = Open();
    // With no x width, the drawing fails on the first key. The error is prompted, yet the status
    // returns to Ready... and the tab bar is enabled again.
    MainPlot(*w)->SetRange(1, 1, -10, 10);  // no width: the graph cannot be drawn
    FunctionRow& row = *Rows(*w)->row(0);
    row.editor()->setFocus();
    QTest::keyClicks(row.editor(), "y");
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages.back().title, "Ribbon error - [Err-0015]");
    EXPECT_EQ(Pane(*w, 9000), "Ready...");
    EXPECT_TRUE(Tabs(*w)->tabBar()->isEnabled());
}
