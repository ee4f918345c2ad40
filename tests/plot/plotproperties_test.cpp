/*
 * These tests check how a Plot widget writes and reads its property bag, a QVariantMap of named
 * keys. They cover each key's default and stored type, a full round trip between two widgets, and
 * the six view switches against their keys, getters and table rows. Each setter emits
 * PropertyChanged with its own key and draws nothing. Unreadable values fall back to their
 * defaults, and the persisted PlotType stays apart from the type being drawn. InitProperties
 * resets without notices, and the coordinate label follows ShowMouseCordinate at once.
 */
#include "plot/plot.h"
#include "tests/support/plotchildren.h"

#include <QLabel>
#include <QMetaType>

#include <gtest/gtest.h>

namespace {

// One expected row of the bag. The QMetaType id is checked on its own, not only the value, so a
// default stored under another numeric type still fails.
struct KeyDefault {
    const char* key;
    QVariant value;
    int type;
};

// Every key of the property bag with its default and stored type.
const std::vector<KeyDefault> kKeys = {
    {"Xmin", -10.0, QMetaType::Double},
    {"Xmax", 10.0, QMetaType::Double},
    {"yMin", -10.0, QMetaType::Double},
    {"yMax", 10.0, QMetaType::Double},
    {"Quality", QVariant::fromValue<qint16>(98), QMetaType::Short},
    {"AxisColor", QVariant::fromValue<quint32>(0xFF0000), QMetaType::UInt},
    {"BackgroundColor", QVariant::fromValue<quint32>(0xFFFFFF), QMetaType::UInt},
    {"PlotThickness", QVariant::fromValue<qint16>(1), QMetaType::Short},
    {"Zoom", 3, QMetaType::Int},
    {"ShowGrid", true, QMetaType::Bool},
    {"ShowIntegral", false, QMetaType::Bool},
    {"ShowMouseCordinate", true, QMetaType::Bool},
    {"ShowPopUpMenu", true, QMetaType::Bool},
    {"ShowAxis", true, QMetaType::Bool},
    {"ShowTips", true, QMetaType::Bool},
    {"ShowNumbers", true, QMetaType::Bool},
    {"ShowOuterFrame", true, QMetaType::Bool},
    {"TransparentBackground", false, QMetaType::Bool},
    {"xMin_Default", -10.0, QMetaType::Double},
    {"xMax_Default", 10.0, QMetaType::Double},
    {"yMin_Default", -10.0, QMetaType::Double},
    {"yMax_Default", 10.0, QMetaType::Double},
    {"PlotType", 1, QMetaType::Int},
    {"Enabled", true, QMetaType::Bool},
};

// The size check comes first, so an extra key fails even when every listed key matches.
// SCOPED_TRACE then names the key behind any failing type or value check.
TEST(PlotProperties, EmptyBagReadsExactlyTheDefaults) {
    Plot plot;
    plot.ReadProperties({});
    EXPECT_TRUE(plot.PropsLoaded());
    QVariantMap written;
    plot.WriteProperties(written);
    ASSERT_EQ(written.size(), static_cast<qsizetype>(kKeys.size()));
    for (const KeyDefault& expected : kKeys) {
        SCOPED_TRACE(expected.key);
        ASSERT_TRUE(written.contains(expected.key));
        const QVariant& value = written[expected.key];
        EXPECT_EQ(value.typeId(), expected.type);
        EXPECT_EQ(value, expected.value);
    }
}

// Every property is set away from its default and written to a bag. A fresh widget reads that bag
// and writes a second one, and the two bags must be equal.
TEST(PlotProperties, BagRoundTripsEveryProperty) {
    Plot source;
    source.setXMin(-1.5);
    source.setXMax(2.5);
    source.setYMin(-3.25);
    source.setYMax(4);
    source.setQuality(50);
    source.setAxisColor(0x123456);
    source.setBackgroundColor(0x00FF00);
    source.setPlotThickness(7);
    source.setZoom(ZoomAxis::ZoomY);
    source.setShowGrid(false);
    source.setShowIntegral(true);
    source.setShowMouseCordinate(false);
    source.setShowPopUpMenu(false);
    source.setShowAxis(false);
    source.setShowTips(false);
    source.setShowNumbers(false);
    source.setShowOuterFrame(false);
    source.setTransparentBackground(true);
    source.setXMin_Default(-1);
    source.setXMax_Default(1);
    source.setYMin_Default(-2);
    source.setYMax_Default(2);
    source.setPlotType(LastType::Parametric);
    source.setPanEnabled(false);
    QVariantMap bag;
    source.WriteProperties(bag);
    // The bag keeps a setter's value as given, and ZoomY is stored as the plain int 2.
    EXPECT_EQ(bag["Xmin"], -1.5);
    EXPECT_EQ(bag["Zoom"], 2);

    Plot copy;
    copy.ReadProperties(bag);
    QVariantMap again;
    copy.WriteProperties(again);
    EXPECT_EQ(again, bag);
    EXPECT_EQ(copy.zoom(), ZoomAxis::ZoomY);
    // setPanEnabled writes the "Enabled" key, and the copy reads it back as pan state.
    EXPECT_FALSE(copy.PanEnabled());
    EXPECT_TRUE(copy.isEnabled());  // the widget itself stays enabled
    EXPECT_EQ(copy.Quality(), 50);
}

// Each view switch turned off alone: its own key, its own named property and nothing else follow, in
// the bag written and in a widget that reads it.
TEST(PlotProperties, EachViewSwitchHasItsOwnKeyAndProperty) {
    using plot::ViewSwitch;
    // Each case pairs a switch with its bag key and the Plot getter for it. The getter is a
    // member-function pointer, called as (source.*c.named)().
    struct Case {
        ViewSwitch which;
        const char* key;
        bool (Plot::*named)() const;
    };
    const Case cases[] = {
        {ViewSwitch::Axes, "ShowAxis", &Plot::ShowAxis},
        {ViewSwitch::Grid, "ShowGrid", &Plot::ShowGrid},
        {ViewSwitch::Numbers, "ShowNumbers", &Plot::ShowNumbers},
        {ViewSwitch::Frame, "ShowOuterFrame", &Plot::ShowOuterFrame},
        {ViewSwitch::Ticks, "ShowTips", &Plot::ShowTips},
        {ViewSwitch::Coordinates, "ShowMouseCordinate", &Plot::ShowMouseCordinate},
    };
    // Only one switch is turned off per pass. Exactly one PropertyChanged must fire, carrying that
    // key. Every other switch must still be on in the bag, in the source's getters and in the
    // copy's Shows.
    for (const Case& off : cases) {
        SCOPED_TRACE(off.key);
        Plot source;
        QStringList keys;
        QObject::connect(&source, &Plot::PropertyChanged, [&](const QString& key) { keys << key; });
        source.setShows(off.which, false);
        EXPECT_EQ(keys, QStringList{off.key});
        QVariantMap bag;
        source.WriteProperties(bag);
        Plot copy;
        copy.ReadProperties(bag);
        for (const Case& c : cases) {
            const bool on = c.which != off.which;
            EXPECT_EQ(bag[c.key], on) << c.key;
            EXPECT_EQ((source.*c.named)(), on) << c.key;
            EXPECT_EQ(copy.Shows(c.which), on) << c.key;
        }
    }
}

// A new graph, and a bag without the switch's key, start each switch as its table row says.
TEST(PlotProperties, EachViewSwitchStartsAsItsTableRowSays) {
    // The table's initial value must match three sources. These are a default-constructed
    // ViewSwitches, a new Plot, and a Plot that read an empty bag.
    const plot::ViewSwitches fresh;
    Plot plot;
    Plot read;
    read.ReadProperties({});
    for (const plot::ViewSwitchEntry& entry : plot::kViewSwitchTable) {
        SCOPED_TRACE(entry.propertyKey);
        EXPECT_EQ(fresh[entry.which], entry.initial);
        EXPECT_EQ(plot.Shows(entry.which), entry.initial);
        EXPECT_EQ(read.Shows(entry.which), entry.initial);
    }
}

// 100000 does not fit the qint16 Quality (at most 32767), so Quality keeps 98. "left" is not a
// number, so Xmin stays -10. The string "5.5" converts to a double and is taken.
TEST(PlotProperties, UnreadableValuesReadAsTheirDefaults) {
    Plot plot;
    plot.ReadProperties({{"Quality", 100000}, {"Xmin", "left"}, {"Xmax", "5.5"}});
    EXPECT_EQ(plot.Quality(), 98);
    EXPECT_EQ(plot.xMin(), -10);
    EXPECT_EQ(plot.xMax(), 5.5);
}

// The bag sets the PlotType property to Parametric. CurrentPlotType, the type being drawn, keeps
// the yFunction it has from creation.
TEST(PlotProperties, PersistedPlotTypeDoesNotChangeWhatIsDrawn) {
    Plot plot;
    plot.ReadProperties({{"PlotType", 3}});
    EXPECT_EQ(plot.PlotType(), LastType::Parametric);
    EXPECT_EQ(plot.CurrentPlotType(), LastType::yFunction);
}

// The widget has a size, yet Picture stays null, so none of these setters draws. Each setter emits
// its key once, in call order. setPanEnabled emits "Enabled".
TEST(PlotProperties, PutsNameTheirKeyAndNeverRedraw) {
    Plot plot;
    plot.resize(100, 100);
    QStringList keys;
    QObject::connect(&plot, &Plot::PropertyChanged, [&](const QString& key) { keys << key; });
    plot.setXMin(1);
    plot.setZoom(ZoomAxis::ZoomX);
    plot.setPanEnabled(false);
    plot.setShowGrid(false);
    plot.setXMin_Default(0);
    EXPECT_EQ(keys, QStringList({"Xmin", "Zoom", "Enabled", "ShowGrid", "xMin_Default"}));
    EXPECT_TRUE(plot.Picture().isNull());
}

// A whole range is put bound by bound, in the order in which the hosts have always put them.
TEST(PlotProperties, WholeRangesArePutInTheirOrder) {
    // SetRange emits each max before its min. SetDefaultRange emits xMin, xMax, yMin, yMax in that
    // order. Both getters return the ranges as set.
    Plot plot;
    QStringList keys;
    QObject::connect(&plot, &Plot::PropertyChanged, [&](const QString& key) { keys << key; });
    plot.SetRange(plot::ViewRange{-1, 2, -3, 4});
    plot.SetDefaultRange(plot::ViewRange{-5, 6, -7, 8});
    EXPECT_EQ(keys, QStringList({"Xmax", "Xmin", "yMax", "yMin", "xMin_Default", "xMax_Default",
                                 "yMin_Default", "yMax_Default"}));
    EXPECT_EQ(plot.Range(), (plot::ViewRange{-1, 2, -3, 4}));
    EXPECT_EQ(plot.DefaultRange(), (plot::ViewRange{-5, 6, -7, 8}));
}

// The counter is connected after setQuality, so only notices from InitProperties would count. The
// lambda takes no argument, which Qt accepts for a signal that carries one.
TEST(PlotProperties, InitialiseRestoresDefaultsWithoutNotices) {
    Plot plot;
    plot.setQuality(3);
    int notices = 0;
    QObject::connect(&plot, &Plot::PropertyChanged, [&] { ++notices; });
    plot.InitProperties();
    EXPECT_EQ(plot.Quality(), 98);
    EXPECT_TRUE(plot.PropsLoaded());
    EXPECT_EQ(notices, 0);
}

// The widget is shown because a label is only visible inside a shown widget. The cacheKey taken
// here lets the test tell whether the picture was replaced. Reading true from a bag shows the
// label again.
TEST(PlotProperties, ShowMouseCordinateShowsOrHidesTheLabelAtOnce) {
    Plot plot;
    plot.resize(100, 100);
    plot.show();
    ASSERT_TRUE(CoordinateLabelOf(plot)->isVisible());
    const qint64 picture = plot.Picture().cacheKey();
    plot.setShowMouseCordinate(false);
    EXPECT_FALSE(CoordinateLabelOf(plot)->isVisible());
    EXPECT_EQ(plot.Picture().cacheKey(), picture);  // the put does not redraw
    plot.ReadProperties({{"ShowMouseCordinate", true}});
    EXPECT_TRUE(CoordinateLabelOf(plot)->isVisible());
}

}  // namespace
