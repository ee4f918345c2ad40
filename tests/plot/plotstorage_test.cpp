/*
 * These tests check how Plot stores what hosts add. Equations go into slots 1 to 200 and points
 * into slots 1 to 300. There is one record each for the inequality, the parametric curve and the
 * integral, with defaults for left-out arguments. The fixture's ScriptedPrompt records the
 * messages the plot shows. The tests also trace CurrentPlotType through the adders, ClearEquations
 * and setPlotType, and cover colour conversion, default-range reset and GetDerivative.
 */
#include "engine/derivative.h"
#include "engine/scripthost.h"
#include "plot/plot.h"
#include "tests/support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace {

// prompt is declared before plot, so it is constructed first and outlives the widget. The 200×200
// size gives a redraw something to paint, which the ClearEquations test needs for its non-null
// picture.
struct PlotStorageTest : testing::Test {
    ScriptedPrompt prompt;
    Plot plot;
    PlotStorageTest() { plot.resize(200, 200); }
};

// Ids 0, 201 and -5 each raise one warning and store nothing. ClearEquations(false) runs first, so
// the type stays PlotNothing unless a rejected add changed it. Id 200 is then accepted without a
// message and switches the type to yFunction.
TEST_F(PlotStorageTest, EquationIdOutsideOneTo200ShowsInputErrorAndChangesNothing) {
    plot.ClearEquations(false);  // PlotNothing, so that a change of type would show
    for (int id : {0, 201, -5})
        plot.AddEquation(id, "x^2");
    ASSERT_EQ(prompt.messages.size(), 3u);
    EXPECT_EQ(prompt.messages[0].title, "Input Error - [0003]");
    EXPECT_EQ(prompt.messages[0].text, "Equation ID must be posative number and smaller than 200.");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Warning);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::PlotNothing);

    // The positional arguments after the text are colour, asymptote, solved-for, derivative, show
    // point, evaluate and evaluate type. Each is checked against its field below.
    plot.AddEquation(200, "sin(x)", 16711680, true, zSolvedFor::SolvedPolar, true, false, true,
                     EvaluateType::SecondDerivative);
    EXPECT_EQ(prompt.messages.size(), 3u);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::yFunction);
    const plot::EquationRecord& slot = plot.Storage().Equation(200);
    EXPECT_EQ(slot.EqText, "sin(x)");
    EXPECT_EQ(slot.EqColor, 16711680);
    EXPECT_TRUE(slot.EqAsymptote);
    EXPECT_EQ(slot.EqSolvedFor, zSolvedFor::SolvedPolar);
    EXPECT_TRUE(slot.EqDerivative);
    EXPECT_FALSE(slot.EqShowPoint);
    EXPECT_TRUE(slot.EqEvaluate);
    EXPECT_EQ(slot.EqEvaluateType, EvaluateType::SecondDerivative);
}

// With only id and text, colour is 255, show point is on and evaluate type is FirstDerivative.
// Every other flag is off.
TEST_F(PlotStorageTest, AddEquationDefaults) {
    plot.AddEquation(1, "y=x");
    const plot::EquationRecord& slot = plot.Storage().Equation(1);
    EXPECT_EQ(slot.EqText, "y=x");  // stored as given
    EXPECT_EQ(slot.EqColor, 255);
    EXPECT_FALSE(slot.EqAsymptote);
    EXPECT_EQ(slot.EqSolvedFor, zSolvedFor::SolvedForY);
    EXPECT_FALSE(slot.EqDerivative);
    EXPECT_TRUE(slot.EqShowPoint);
    EXPECT_FALSE(slot.EqEvaluate);
    EXPECT_EQ(slot.EqEvaluateType, EvaluateType::FirstDerivative);
}

// Ids 301 and 0 raise no message and mark no slot. The loop checks all PointCount slots to prove
// it. Slot 300 is accepted, with the defaults colour 255 and not filled.
TEST_F(PlotStorageTest, PointsOutsideOneTo300AreIgnoredSilently) {
    plot.AddPoint(301, 1, 2);
    plot.AddPoint(0, 1, 2);
    EXPECT_TRUE(prompt.messages.empty());
    for (int id = 1; id <= plot::PlotStorage::PointCount; ++id)
        EXPECT_FALSE(plot.Storage().Point(id).PointUsed);
    plot.AddPoint(300, 1, 2);
    EXPECT_TRUE(plot.Storage().Point(300).PointUsed);
    EXPECT_EQ(plot.Storage().Point(300).PointColor, 255);
    EXPECT_FALSE(plot.Storage().Point(300).PointFilled);
}

// The polar pair r = 2, θ = π/2 is stored as x = r·cos θ ≈ 0 and y = r·sin θ = 2. ParaType{3}
// converts the same way. Only Cartesian keeps the pair as given.
TEST_F(PlotStorageTest, PolarPointsAreStoredCartesianForAnyGridButOne) {
    plot.AddPoint(1, 2, std::numbers::pi / 2, ParaType::Polar, 65280, true);
    plot.AddPoint(2, 2, std::numbers::pi / 2, ParaType{3});
    plot.AddPoint(3, 2, std::numbers::pi / 2, ParaType::Cartesian);
    for (int id : {1, 2}) {
        // EXPECT_NEAR is needed because cos of the double nearest π/2 is about 6e-17, not 0.
        EXPECT_NEAR(plot.Storage().Point(id).PointX, 0, 1e-12);
        EXPECT_DOUBLE_EQ(plot.Storage().Point(id).PointY, 2);
    }
    EXPECT_EQ(plot.Storage().Point(1).PointColor, 65280);
    EXPECT_TRUE(plot.Storage().Point(1).PointFilled);
    EXPECT_DOUBLE_EQ(plot.Storage().Point(3).PointX, 2);
    EXPECT_DOUBLE_EQ(plot.Storage().Point(3).PointY, std::numbers::pi / 2);
}

// Two adders move the current type: AddParametric to Parametric, and AddInequalityEquation to
// Inequality. AddEquation moves it to yFunction. AddIntegral and AddPoint leave it as it was.
// Clearing everything gives PlotNothing. setPlotType moves both the current type and the property.
// A later adder leaves the property as it is.
TEST_F(PlotStorageTest, CurrentPlotTypeFollowsTheAddersAndThePlotTypeProperty) {
    EXPECT_EQ(plot.CurrentPlotType(), LastType::yFunction);  // at creation
    plot.AddParametric("cos(t)", "sin(t)", 0, 6.28);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::Parametric);
    plot.AddIntegral("x^2", 0, 1, 255);
    plot.AddPoint(1, 0, 0);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::Parametric);
    plot.AddInequalityEquation("y>x", 0, 255);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::Inequality);
    plot.AddEquation(3, "x");
    EXPECT_EQ(plot.CurrentPlotType(), LastType::yFunction);
    plot.AddIntegral("x^2", 0, 1, 255);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::yFunction);
    EXPECT_EQ(plot.PlotType(), LastType::yFunction);  // the property is its own value
    plot.ClearEquations(false, false, false, false, false);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::PlotNothing);
    plot.setPlotType(LastType::Inequality);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::Inequality);
    plot.AddParametric("t", "t", 0, 1);
    EXPECT_EQ(plot.PlotType(), LastType::Inequality);
}

// A left-out parametric colour is stored as 0. The integral's colour after a clear is 255, so
// defaults differ from record to record.
TEST_F(PlotStorageTest, RecordsStoreTheirArgumentsFieldByField) {
    plot.AddInequalityEquation("y>x", 1, 2, true, "y<4");
    EXPECT_EQ(plot.Storage().inequality.InqEquation, "y>x");
    EXPECT_EQ(plot.Storage().inequality.InqEquation2, "y<4");
    EXPECT_EQ(plot.Storage().inequality.InqColorLine, 1);
    EXPECT_EQ(plot.Storage().inequality.InqColorInq, 2);
    EXPECT_TRUE(plot.Storage().inequality.InqDouble);
    plot.AddParametric("1", "t", -1, 2, ParaType::Polar);
    EXPECT_EQ(plot.Storage().parametric.ParaX, "1");
    EXPECT_EQ(plot.Storage().parametric.ParaY, "t");
    EXPECT_EQ(plot.Storage().parametric.ParaTMin, -1);
    EXPECT_EQ(plot.Storage().parametric.ParaTMax, 2);
    EXPECT_EQ(plot.Storage().parametric.ParaColor, 0);  // left out: 0
    EXPECT_EQ(plot.Storage().parametric.ParaMode, ParaType::Polar);
    plot.AddIntegral("x", 0, 1, 7, true, "x^2");
    EXPECT_EQ(plot.Storage().integral.IntegEquation, "x");
    EXPECT_EQ(plot.Storage().integral.IntegEquation2, "x^2");
    EXPECT_EQ(plot.Storage().integral.IntegMin, 0);
    EXPECT_EQ(plot.Storage().integral.IntegMax, 1);
    EXPECT_EQ(plot.Storage().integral.IntegColor, 7);
    EXPECT_TRUE(plot.Storage().integral.IntegTwo);
}

// The adders take colours as doubles and store the OLE colour drawing uses: rounded halves to
// even, black for what is not finite or lies outside 32 bits.
TEST_F(PlotStorageTest, AddersStoreEveryColourAsTheOleColourItDraws) {
    // 2.5 rounds to 2 and 3.5 to 4. -0.4 rounds to 0. Negatives give 0. 4294967295.4 rounds to
    // 2^32−1, which fits. 2^32 overflows to 0. NaN and infinity give 0.
    const struct {
        double given;
        engine::OleColor stored;
    } cases[] = {
        {65280, 65280},
        {2.5, 2},
        {3.5, 4},
        {-0.4, 0},
        {-1, 0},
        {-2147483648.0, 0},
        {4294967295.4, 4294967295u},
        {4294967296.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    // Each value goes through all five adders, so all six colour fields must share one conversion.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        plot.AddEquation(1, "x", c.given);
        plot.AddPoint(1, 0, 0, ParaType::Cartesian, c.given);
        plot.AddInequalityEquation("y>x", c.given, c.given);
        plot.AddParametric("t", "t", 0, 1, ParaType::Cartesian, c.given);
        plot.AddIntegral("x", 0, 1, c.given);
        const plot::PlotStorage& stored = plot.Storage();
        EXPECT_EQ(stored.Equation(1).EqColor, c.stored);
        EXPECT_EQ(stored.Point(1).PointColor, c.stored);
        EXPECT_EQ(stored.inequality.InqColorLine, c.stored);
        EXPECT_EQ(stored.inequality.InqColorInq, c.stored);
        EXPECT_EQ(stored.parametric.ParaColor, c.stored);
        EXPECT_EQ(stored.integral.IntegColor, c.stored);
    }
}

// Some equation fields are cleared: text, colour, asymptote, solved-for and derivative. Show
// point, evaluate and evaluate type keep their values, and the other stores are untouched. The
// type becomes PlotNothing, and the sized widget redraws. The second call resets points to colour
// 255, parametric to Cartesian with colour 0, and the integral to colour 255 with one equation.
TEST_F(PlotStorageTest, ClearEquationsClearsTheChosenStoresOnly) {
    plot.AddEquation(5, "x", 99, true, zSolvedFor::SolvedForX, true, false, true,
                     EvaluateType::SecondDerivative);
    plot.AddPoint(7, 1, 1, ParaType::Cartesian, 5, true);
    plot.AddIntegral("x", 0, 1, 7, true, "x^2");
    plot.AddParametric("t", "t", 0, 1, ParaType::Polar, 3);
    plot.AddInequalityEquation("y>x", 1, 2, true, "y<4");

    plot.ClearEquations(true);
    const plot::EquationRecord& slot = plot.Storage().Equation(5);
    EXPECT_TRUE(slot.EqText.isEmpty());
    EXPECT_EQ(slot.EqColor, 0);
    EXPECT_FALSE(slot.EqAsymptote);
    EXPECT_EQ(slot.EqSolvedFor, zSolvedFor{0});
    EXPECT_FALSE(slot.EqDerivative);
    EXPECT_FALSE(slot.EqShowPoint);  // kept as it was
    EXPECT_TRUE(slot.EqEvaluate);
    EXPECT_EQ(slot.EqEvaluateType, EvaluateType::SecondDerivative);
    EXPECT_TRUE(plot.Storage().Point(7).PointUsed);
    EXPECT_EQ(plot.Storage().integral.IntegEquation, "x");
    EXPECT_EQ(plot.CurrentPlotType(), LastType::PlotNothing);
    EXPECT_FALSE(plot.Picture().isNull());  // it redrew

    plot.ClearEquations(false, true, true, true, true);
    EXPECT_FALSE(plot.Storage().Point(7).PointUsed);
    EXPECT_EQ(plot.Storage().Point(7).PointColor, 255);
    EXPECT_TRUE(plot.Storage().inequality.InqEquation.isEmpty());
    EXPECT_FALSE(plot.Storage().inequality.InqDouble);
    EXPECT_EQ(plot.Storage().parametric.ParaMode, ParaType::Cartesian);
    EXPECT_EQ(plot.Storage().parametric.ParaColor, 0);
    EXPECT_EQ(plot.Storage().integral.IntegColor, 255);
    EXPECT_FALSE(plot.Storage().integral.IntegTwo);
}

// SetDefaultRange changes only the defaults. The view stays at ±10 until ResetRangeToDefault
// copies the four bounds into it.
TEST_F(PlotStorageTest, DefaultRangeAndReset) {
    plot.SetDefaultRange(-5, 5, -2, 2);
    EXPECT_EQ(plot.xMin_Default(), -5);
    EXPECT_EQ(plot.yMax_Default(), 2);
    EXPECT_EQ(plot.xMin(), -10);  // no change of the view yet
    plot.ResetRangeToDefault();
    EXPECT_EQ(plot.xMin(), -5);
    EXPECT_EQ(plot.xMax(), 5);
    EXPECT_EQ(plot.yMin(), -2);
    EXPECT_EQ(plot.yMax(), 2);
}

// Defaults read from a bag show through their getters. Yet ResetRangeToDefault still gives ±10 and
// overwrites the Xmin of 0 that was read. A reset uses defaults set through SetDefaultRange, not
// persisted ones.
TEST_F(PlotStorageTest, PersistedDefaultRangeDoesNotMoveTheResetRange) {
    plot.ReadProperties({{"xMin_Default", -3.0}, {"xMax_Default", 3.0}, {"Xmin", 0.0}});
    EXPECT_EQ(plot.xMin_Default(), -3);
    plot.ResetRangeToDefault();
    EXPECT_EQ(plot.xMin(), -10);
    EXPECT_EQ(plot.xMax(), 10);
}

// The four-argument SetRange emits each max before its min and does not draw.
TEST_F(PlotStorageTest, SetRangePutsInItsOrderWithoutRedrawing) {
    QStringList keys;
    QObject::connect(&plot, &Plot::PropertyChanged, [&](const QString& key) { keys << key; });
    plot.SetRange(-1, 2, -3, 4);
    EXPECT_EQ(keys, QStringList({"Xmax", "Xmin", "yMax", "yMin"}));
    EXPECT_EQ(plot.xMin(), -1);
    EXPECT_EQ(plot.xMax(), 2);
    EXPECT_EQ(plot.yMin(), -3);
    EXPECT_EQ(plot.yMax(), 4);
    EXPECT_TRUE(plot.Picture().isNull());
}

}  // namespace

namespace {

// For each text, GetDerivative must equal engine::Derivative run with a fresh engine::SCForm host.
// "x" gives "1". Equation slot 1 stays empty, so nothing is stored.
TEST(PlotDerivative, GetDerivativeIsTheEnginesDerivativeAndStoresNothing) {
    Plot plot;
    engine::SCForm host;
    for (const char* text : {"x", "x^2", "sin(x)", "3"}) {
        EXPECT_EQ(plot.GetDerivative(text).toStdString(), engine::Derivative(text, host)) << text;
    }
    EXPECT_EQ(plot.GetDerivative("x"), "1");
    EXPECT_TRUE(plot.Storage().Equation(1).EqText.isEmpty());
}

}  // namespace
