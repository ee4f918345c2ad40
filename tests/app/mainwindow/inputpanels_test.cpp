/*
 * Checks InputPanels, which fills the pages of a QTabWidget with the inequality, parametric,
 * integral and 3D input fields and reports to an InputPanelsHost. FakePanelsHost counts each host
 * call and logs formula-field entries, and its CanEvaluate rule decides which bound texts are
 * valid. Tests find fields by object name, edit them as the user or as the program would, and
 * check the counters, the box colours, and the records each panel's read and write exchange with
 * core project data. The fixture clears the host after building the panels, and looping tests
 * clear it before each case, so every count starts at zero.
 */
#include "app/mainwindow/inputpanels.h"
#include "app/core/projectdata.h"
#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/surfacepanel.h"
#include "app/mainwindow/zoomrule.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using mainwindow::InputPanels;

namespace {

// The window as the panels see it: a log of what they asked, and a formula rule for bounds.
class FakePanelsHost : public mainwindow::InputPanelsHost {
  public:
    // Counts of MarkModified, ReplotGraph, ReplotGraphSoon and ReplotAll calls since the last
    // Clear.
    int modified = 0;
    int graphReplots = 0;
    int laterReplots = 0;
    int allReplots = 0;
    QStringList entered;  // "kind index"

    void MarkModified() override { ++modified; }
    void ReplotGraph() override { ++graphReplots; }
    void ReplotGraphSoon() override { ++laterReplots; }
    void ReplotAll() override { ++allReplots; }
    // A bound evaluates unless it is empty or ends in an operator.
    bool CanEvaluate(const QString& text) override {
        return !text.isEmpty() && !text.endsWith('+') && !text.endsWith('(');
    }
    // Logs the kind and index as text; kind 3 with index 1 becomes "3 1".
    void FormulaFieldEntered(int kind, int index) override {
        entered << QStringLiteral("%1 %2").arg(kind).arg(index);
    }

    void Clear() {
        modified = graphReplots = laterReplots = allReplots = 0;
        entered.clear();
    }
};

class InputPanelsTest : public ::testing::Test {
  protected:
    // The four pages are added before InputPanels is built so it has pages to fill. Clear then
    // drops any host calls made while it was built.
    InputPanelsTest() {
        for (const char* caption : {"Function", "Inequality", "Parametric", "3D"})
            tabs.addTab(new QWidget, caption);
        panels = std::make_unique<InputPanels>(tabs, host);
        tabs.resize(480, 600);
        host.Clear();
    }

    // Records a failure naming the object when the tab widget has no child of that type and name.
    template <typename T>
    T* Find(const char* name) const {
        T* widget = tabs.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The Base palette colour is the background that the panels set to show whether a box's text
    // is valid.
    static QColor Back(const QWidget* box) { return box->palette().color(QPalette::Base); }
    // Sends FocusIn straight to the widget, so a test can choose the focus reason without real
    // window focus.
    static void Focus(QWidget* widget, Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusIn, reason);
        QApplication::sendEvent(widget, &event);
    }

    // Declared before panels, so panels is destroyed first and never outlives the tab widget or
    // host it was given.
    QTabWidget tabs;
    FakePanelsHost host;
    std::unique_ptr<InputPanels> panels;
};

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

}  // namespace

// Every editor, bound box, combo and label starts with its default, and each panel's read returns
// a record built from those same defaults.
TEST_F(InputPanelsTest, FieldsStartWithTheirDefaults) {
    const struct {
        const char* name;
        const char* text;
    } editors[] = {
        {"mthInequality0", "x"}, {"mthInequality1", "x"},      {"mthParametricX", "t"},
        {"mthParametricY", "t"}, {"mth_3D_Function", "z=x+y"}, {"mth_3D_Polar", "2*f..var..symb+q..symb"},
        {"mth_3D_Para_x", "u"},  {"mth_3D_Para_y", "u*v"},     {"mth_3D_Para_z", "u+v"},
    };
    for (const auto& e : editors)
        EXPECT_EQ(Find<platform::MathEdit>(e.name)->text(), e.text) << e.name;
    const struct {
        const char* name;
        const char* text;
    } boxes[] = {
        {"mnu_Integral_min", "-1"}, {"mnu_Integral_max", "1"}, {"txtThetaMin", "-pi"}, {"txtThetaMax", "pi"},
        {"txt_thetaMin", "-2*pi"},  {"txt_thetaMax", "2*pi"},  {"txt_phiMin", "0"},    {"txt_phiMax", "pi"},
        {"txt_3D_uMin", "0"},       {"txt_3D_uMax", "2"},      {"txt_3D_vMin", "0"},   {"txt_3D_vMax", "2"},
        {"txt3DZoom", "1"},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(Find<QLineEdit>(b.name)->text(), b.text) << b.name;

    EXPECT_EQ(Find<QGroupBox>("grp_IntegralRange")->title(), "Integral Range:");
    EXPECT_EQ(Find<QLineEdit>("mnu_Integral_min")->toolTip(), "Lower value for definite integral.");
    EXPECT_EQ(Find<QLineEdit>("mnu_Integral_max")->toolTip(), "Upper value for definite integral.");
    EXPECT_EQ(Find<QComboBox>("cmb3DGrid")->currentText(), "Grid: 100x100");
    // The grid combo holds exactly the entries of core::SurfaceGridTexts.
    EXPECT_EQ(Find<QComboBox>("cmb3DGrid")->count(), core::SurfaceGridTexts().size());
    EXPECT_EQ(Find<QComboBox>("cmb3DGrid")->itemText(5), "Grid: 200x200");
    EXPECT_EQ(Find<QComboBox>("cmbInequality1")->itemText(3), "<=");
    EXPECT_EQ(Find<QComboBox>("cmbParametricType")->currentText(), "Cartesian");
    EXPECT_EQ(Find<QLabel>("lbl_Parametric_X")->text(), "x=");
    EXPECT_EQ(Find<QLabel>("lbl_Parametric_Y")->text(), "y=");
    EXPECT_EQ(Find<QTabWidget>("Tab_3D")->tabText(0), "Function");
    EXPECT_EQ(Find<QTabWidget>("Tab_3D")->tabText(1), "Polar");
    EXPECT_EQ(Find<QTabWidget>("Tab_3D")->tabText(2), "Parametric");
    EXPECT_EQ(Find<QPushButton>("btnOK")->text(), "&OK");
    EXPECT_TRUE(Find<QPushButton>("btnOK")->isHidden());
    EXPECT_EQ(Find<QLabel>("lbl_3D_Tip")->text(),
              "Tip: Use Left Click to Rotate on x,y axis, and Right Click to rotate on z axis.");
    EXPECT_EQ(Find<platform::ColorPicker>("InequalityLineColor")->text(), "Line Color");
    EXPECT_EQ(Find<platform::ColorPicker>("mnuInequalityColor")->text(), "Inequality Color");
    EXPECT_EQ(Find<QCheckBox>("chkInequalityTwoEquation")->text(), "and:");
    EXPECT_FALSE(Find<QCheckBox>("chkInequalityTwoEquation")->isChecked());
    // The second relation's sign stays disabled until the two-equation box is ticked.
    EXPECT_FALSE(Find<QComboBox>("cmbInequality1")->isEnabled());

    // What the driver reads is what the fields show.
    const core::ProjectSurface surface = panels->surface().read();
    EXPECT_EQ(surface.tab, 0);
    EXPECT_EQ(surface.grid, "Grid: 100x100");
    EXPECT_EQ(surface.polar, "2*f..var..symb+q..symb");
    EXPECT_EQ(surface.zoom, "1");
    const core::ProjectParametric parametric = panels->parametric().read();
    EXPECT_EQ(parametric.type, "Cartesian");
    EXPECT_EQ(parametric.tMin, "-pi");
    EXPECT_EQ(panels->inequality().read().operator1, ">");
    EXPECT_EQ(panels->inequality().read().twoEquations, 0);
}

// Each case makes one edit as the user would and expects exactly one MarkModified. Curve formulas
// add one ReplotGraph, 3D formulas and the grid add one ReplotAll, and signs, colours and bounds
// redraw nothing.
TEST_F(InputPanelsTest, EditsMarkTheProjectAndTheCurveAnd3DFieldsRedraw) {
    const struct {
        const char* what;
        std::function<void()> edit;
        int graphReplots;
        int allReplots;  // with the 3D view
    } cases[] = {
        {"first relation", [this] { Find<platform::MathEdit>("mthInequality0")->setText("x^2"); }, 1, 0},
        {"parametric x", [this] { Find<platform::MathEdit>("mthParametricX")->setText("cos(t)"); }, 1, 0},
        {"parametric y", [this] { Find<platform::MathEdit>("mthParametricY")->setText("sin(t)"); }, 1, 0},
        {"relation sign", [this] { Find<QComboBox>("cmbInequality0")->setCurrentIndex(2); }, 0, 0},
        {"line colour", [this] { Find<platform::ColorPicker>("InequalityLineColor")->setColor(0x123456); }, 0,
         0},
        {"shade colour", [this] { Find<platform::ColorPicker>("mnuInequalityColor")->setColor(0x123456); }, 0,
         0},
        {"curve colour", [this] { Find<platform::ColorPicker>("colrParametric")->setColor(0x123456); }, 0, 0},
        {"t bound", [this] { Find<QLineEdit>("txtThetaMax")->setText("2*pi"); }, 0, 0},
        {"3D function", [this] { Find<platform::MathEdit>("mth_3D_Function")->setText("z=x*y"); }, 0, 1},
        {"3D polar", [this] { Find<platform::MathEdit>("mth_3D_Polar")->setText("1"); }, 0, 1},
        {"3D z", [this] { Find<platform::MathEdit>("mth_3D_Para_z")->setText("v"); }, 0, 1},
        {"angle bound", [this] { Find<QLineEdit>("txt_phiMax")->setText("pi/2"); }, 0, 0},
        {"parameter bound", [this] { Find<QLineEdit>("txt_3D_vMax")->setText("3"); }, 0, 0},
        {"grid", [this] { Find<QComboBox>("cmb3DGrid")->setCurrentIndex(5); }, 0, 1},
    };
    for (const auto& c : cases) {
        host.Clear();
        c.edit();
        EXPECT_EQ(host.modified, 1) << c.what;
        EXPECT_EQ(host.graphReplots, c.graphReplots) << c.what;
        EXPECT_EQ(host.allReplots, c.allReplots) << c.what;
    }

    // The program writing an editor marks the project but draws nothing.
    for (platform::MathEdit* editor :
         {Find<platform::MathEdit>("mthInequality0"), Find<platform::MathEdit>("mth_3D_Function")}) {
        host.Clear();
        // Setting the tag "NOT" before the text marks the write as the program's: the project is
        // still marked modified, but neither replot is called.
        editor->setTag("NOT");
        editor->setText("2*x");
        EXPECT_EQ(host.modified, 1);
        EXPECT_EQ(host.graphReplots + host.allReplots, 0);
    }
}

// Switching the 3D page calls ReplotAll each time even with the formula tagged "NOT", and read
// reports the page index as tab.
TEST_F(InputPanelsTest, ChangingTheThreeDPageAlwaysRedrawsWithTheView) {
    Find<platform::MathEdit>("mth_3D_Function")->setTag("NOT");
    Find<QTabWidget>("Tab_3D")->setCurrentIndex(1);
    Find<QTabWidget>("Tab_3D")->setCurrentIndex(2);
    EXPECT_EQ(host.allReplots, 2);
    EXPECT_EQ(panels->surface().read().tab, 2);
}

// Ticking enables the second sign and formula and turns the formula blue; unticking makes it
// read-only and grey. Each click marks the project and replots once, giving two of each.
TEST_F(InputPanelsTest, SecondRelationIsSwitchedOnAndOffAndEachClickRedraws) {
    Find<QCheckBox>("chkInequalityTwoEquation")->click();
    EXPECT_TRUE(Find<QComboBox>("cmbInequality1")->isEnabled());
    EXPECT_TRUE(Find<platform::MathEdit>("mthInequality1")->isEnabled());
    EXPECT_FALSE(Find<platform::MathEdit>("mthInequality1")->isReadOnly());
    EXPECT_EQ(Find<platform::MathEdit>("mthInequality1")->foreColor(), QColor(0, 0, 255));
    EXPECT_EQ(panels->inequality().read().twoEquations, 1);
    Find<QCheckBox>("chkInequalityTwoEquation")->click();
    EXPECT_FALSE(Find<QComboBox>("cmbInequality1")->isEnabled());
    EXPECT_TRUE(Find<platform::MathEdit>("mthInequality1")->isReadOnly());
    EXPECT_EQ(Find<platform::MathEdit>("mthInequality1")->foreColor(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(host.graphReplots, 2);
    EXPECT_EQ(host.modified, 2);
}

// Choosing Polar relabels the two fields "r=" and "θ=" and replots; choosing Cartesian restores
// "y=".
TEST_F(InputPanelsTest, ParametricKindSetsTheLabelsAndRedrawsUnlessTheProgramWritesIt) {
    Find<QComboBox>("cmbParametricType")->setCurrentText("Polar");
    EXPECT_EQ(Find<QLabel>("lbl_Parametric_X")->text(), "r=");
    EXPECT_EQ(Find<QLabel>("lbl_Parametric_Y")->text(), QString::fromUtf8("θ="));
    EXPECT_EQ(host.graphReplots, 1);
    EXPECT_EQ(host.modified, 1);
    Find<QComboBox>("cmbParametricType")->setCurrentText("Cartesian");
    EXPECT_EQ(Find<QLabel>("lbl_Parametric_Y")->text(), "y=");

    // Opening a project: the labels follow the kind, nothing is marked or drawn.
    host.Clear();
    // write also relabels the fields for the Polar kind, but marks nothing and redraws nothing.
    panels->parametric().write(core::ProjectParametric{"Polar", 255, "cos(t)", "2", "0", "pi"});
    EXPECT_EQ(Find<QLabel>("lbl_Parametric_X")->text(), "r=");
    EXPECT_EQ(host.graphReplots, 0);
    EXPECT_EQ(panels->parametric().read().x, "cos(t)");
    EXPECT_EQ(panels->parametric().read().color, 255);
}

// Each panel shows the record of its tab and reads back the same record, every field; nothing
// redraws while the program writes.
TEST_F(InputPanelsTest, EachPanelWritesAndReadsItsTabsRecordWithoutRedrawing) {
    const core::ProjectIntegral integral{"-2", "pi"};
    const core::ProjectInequality inequality{1, "<", ">=", "sin(x)", "x-1", 1, 2};
    const core::ProjectParametric parametric{"Polar", 255, "cos(t)", "2", "0", "pi"};
    // Values follow core::ProjectSurface's field order, and the box is left at its default.
    core::ProjectSurface surface{1,     "2", "Grid: 150x150",
                                 "x=y", "1", "a",
                                 "b",   "c", core::ProjectSurface{}.box,
                                 "0",   "1", "2",
                                 "3",   "4", "5",
                                 "6",   "7"};
    panels->function().write(integral);
    panels->inequality().write(inequality);
    panels->parametric().write(parametric);
    panels->surface().write(surface);
    EXPECT_TRUE(panels->function().read() == integral);
    EXPECT_TRUE(panels->inequality().read() == inequality);
    EXPECT_TRUE(panels->parametric().read() == parametric);
    EXPECT_TRUE(panels->surface().read() == surface);
    EXPECT_TRUE(Find<QComboBox>("cmbInequality1")->isEnabled());
    // "Grid: 150x150" is item 4 of the grid list.
    EXPECT_EQ(Find<QComboBox>("cmb3DGrid")->currentIndex(), 4);
    // The 3D page shown is the program's choice too, and redraws nothing either.
    EXPECT_EQ(host.graphReplots, 0);
    EXPECT_EQ(host.allReplots, 0);

    // A grid the list lacks leaves the grid as it was.
    surface.grid = QStringLiteral("Grid: 60x60");
    panels->surface().write(surface);
    EXPECT_EQ(panels->surface().read().grid, "Grid: 150x150");
}

// The cases put valid zooms between 0.25 and 3 after trimming spaces, "1e0" included. The leaving
// rule rewrites a valid text plainly ("2.50" gives "2.5"), turns most invalid text into "1", and
// turns "2x" into "2".
TEST_F(InputPanelsTest, ZoomRule) {
    const struct {
        const char* text;
        bool valid;
        const char* onLeaving;
    } cases[] = {
        {"1", true, "1"},       {"0.25", true, "0.25"}, {"3", true, "3"},    {"2.50", true, "2.5"},
        {" 1.5 ", true, "1.5"}, {"3.01", false, "1"},   {"0.2", false, "1"}, {"", false, "1"},
        {"abc", false, "1"},    {"2x", false, "2"},     {"-1", false, "1"},  {"1e0", true, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mainwindow::ZoomTextValid(c.text), c.valid) << c.text;
        EXPECT_EQ(mainwindow::ZoomTextOnLeaving(c.text), c.onLeaving) << c.text;
    }

    // An invalid zoom turns the box red and hides btnOK; a valid one restores white and shows it.
    // Each setText marks the project once.
    Find<QLineEdit>("txt3DZoom")->setText("3.01");
    EXPECT_EQ(Back(Find<QLineEdit>("txt3DZoom")), kRed);
    EXPECT_TRUE(Find<QPushButton>("btnOK")->isHidden());
    Find<QLineEdit>("txt3DZoom")->setText("0.25");
    EXPECT_EQ(Back(Find<QLineEdit>("txt3DZoom")), kWhite);
    EXPECT_FALSE(Find<QPushButton>("btnOK")->isHidden());
    EXPECT_EQ(host.modified, 2);
}

// With the fake's CanEvaluate, "1+" and "" turn the box red and "pi/2" restores its original Base
// colour. Bound edits mark the project but never replot.
TEST_F(InputPanelsTest, IntegralBoundsTurnRedWhenTheyDoNotEvaluate) {
    const QColor window = Find<QLineEdit>("mnu_Integral_min")->palette().color(QPalette::Base);
    Find<QLineEdit>("mnu_Integral_min")->setText("1+");
    EXPECT_EQ(Back(Find<QLineEdit>("mnu_Integral_min")), kRed);
    Find<QLineEdit>("mnu_Integral_min")->setText("pi/2");
    EXPECT_EQ(Back(Find<QLineEdit>("mnu_Integral_min")), window);
    Find<QLineEdit>("mnu_Integral_max")->setText("");
    EXPECT_EQ(Back(Find<QLineEdit>("mnu_Integral_max")), kRed);
    EXPECT_EQ(host.modified, 3);
    EXPECT_EQ(host.graphReplots, 0);
}

// The tab widget is shown and activated, because holding the focus is only seen with real focus
// moves.
TEST_F(InputPanelsTest, BadBoxesHoldTheFocusOnlyAgainstTabAndClicksInTheWindow) {
    tabs.setCurrentIndex(3);
    tabs.show();
    QApplication::setActiveWindow(&tabs);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));

    // Tab out of a bad zoom: the focus comes back and the text stays.
    Find<QLineEdit>("txt3DZoom")->setFocus(Qt::OtherFocusReason);
    Find<QLineEdit>("txt3DZoom")->setText("9");
    // Tab out of an invalid "9" leaves both the focus and the text in place.
    QTest::keyClick(Find<QLineEdit>("txt3DZoom"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find<QLineEdit>("txt3DZoom")->hasFocus());
    EXPECT_EQ(Find<QLineEdit>("txt3DZoom")->text(), "9");

    // Switching the page away is never held: the leaving rule gives 1 on white.
    tabs.setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Find<QLineEdit>("txt3DZoom")->hasFocus());
    EXPECT_EQ(Find<QLineEdit>("txt3DZoom")->text(), "1");
    EXPECT_EQ(Back(Find<QLineEdit>("txt3DZoom")), kWhite);

    // A valid zoom is written plainly when the focus leaves.
    tabs.setCurrentIndex(3);
    Find<QLineEdit>("txt3DZoom")->setFocus(Qt::OtherFocusReason);
    Find<QLineEdit>("txt3DZoom")->setText("2.50");
    // Focus leaving by tab applies the leaving rule, which rewrites "2.50" as "2.5".
    Find<QComboBox>("cmb3DGrid")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(Find<QLineEdit>("txt3DZoom")->text(), "2.5");

    // A bad integral bound holds the focus against a click elsewhere in the window.
    tabs.setCurrentIndex(0);
    Find<QLineEdit>("mnu_Integral_min")->setFocus(Qt::OtherFocusReason);
    Find<QLineEdit>("mnu_Integral_min")->setText("(");
    // A mouse-reason focus change stands for a click elsewhere in the window; the bad bound keeps
    // the focus.
    Find<QLineEdit>("mnu_Integral_max")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find<QLineEdit>("mnu_Integral_min")->hasFocus());
}

// Entering a formula field by mouse or tab calls FormulaFieldEntered with a kind and an index: 1
// for the inequality fields, 2 for the parametric fields, and 3 for the five 3D fields in turn.
// Activation, popup and program focus reasons log nothing.
TEST_F(InputPanelsTest, FormulaFieldsRecordThemselvesWhenTheUserEntersThem) {
    const struct {
        const char* editor;
        const char* record;
    } cases[] = {
        {"mthParametricX", "2 1"}, {"mthParametricY", "2 2"}, {"mth_3D_Function", "3 1"},
        {"mth_3D_Polar", "3 2"},   {"mth_3D_Para_x", "3 3"},  {"mth_3D_Para_y", "3 4"},
        {"mth_3D_Para_z", "3 5"},
    };
    for (const auto& c : cases) {
        host.Clear();
        Focus(Find<platform::MathEdit>(c.editor), Qt::MouseFocusReason);
        EXPECT_EQ(host.entered, QStringList{c.record});
    }
    host.Clear();
    Focus(Find<platform::MathEdit>("mthInequality0"), Qt::TabFocusReason);
    Focus(Find<platform::MathEdit>("mthInequality1"), Qt::MouseFocusReason);
    EXPECT_EQ(host.entered, (QStringList{"1 0", "1 1"}));

    // Focus coming back with the window's activation or after a popup, or moved by the program,
    // opens nothing.
    host.Clear();
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::OtherFocusReason})
        Focus(Find<platform::MathEdit>("mthParametricX"), reason);
    EXPECT_TRUE(host.entered.isEmpty());
}

// A valid zoom shows btnOK; clicking it calls ReplotAll once and hides the button again.
TEST_F(InputPanelsTest, ZoomButtonDrawsThePanelWithTheViewAndHidesItself) {
    Find<QLineEdit>("txt3DZoom")->setText("2");
    ASSERT_FALSE(Find<QPushButton>("btnOK")->isHidden());
    host.Clear();
    Find<QPushButton>("btnOK")->click();
    EXPECT_EQ(host.allReplots, 1);
    EXPECT_TRUE(Find<QPushButton>("btnOK")->isHidden());
}
