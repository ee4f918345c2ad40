// The property puts of the Plot widget and the host's property bag.
#include "plot/plot.h"

#include "plot/plotcontextmenu.h"

#include <QLabel>
#include <QPointer>

using plot::PlotContextMenu;
namespace PropertyKeys = plot::PropertyKeys;

// Each generated setter stores the value in props_ before calling Changed, so whatever Changed
// runs reads the new value; nothing follows Changed in the setter.
#define PLOT_PUT_AT(setter, member, key, type) \
    void Plot::setter(type value) {            \
        props_.member = value;                 \
        Changed(PropertyKeys::key);            \
    }
// PLOT_PUT is for properties whose props_ member and PropertyKeys key have one name; PLOT_PUT_AT
// names them apart, so setXMin stores range.xMin but announces the key xMin.
#define PLOT_PUT(setter, member, type) PLOT_PUT_AT(setter, member, member, type)

PLOT_PUT_AT(setXMin, range.xMin, xMin, double)
PLOT_PUT_AT(setXMax, range.xMax, xMax, double)
PLOT_PUT_AT(setYMin, range.yMin, yMin, double)
PLOT_PUT_AT(setYMax, range.yMax, yMax, double)
PLOT_PUT(setQuality, Quality, std::int16_t)
PLOT_PUT(setAxisColor, AxisColor, engine::OleColor)
PLOT_PUT(setBackgroundColor, BackgroundColor, engine::OleColor)
PLOT_PUT(setShowIntegral, ShowIntegral, bool)
PLOT_PUT(setShowPopUpMenu, ShowPopUpMenu, bool)
PLOT_PUT(setPlotThickness, PlotThickness, std::int16_t)
PLOT_PUT(setZoom, zoom, ZoomAxis)
PLOT_PUT(setTransparentBackground, TransparentBackground, bool)
PLOT_PUT_AT(setXMin_Default, defaultRange.xMin, xMin_Default, double)
PLOT_PUT_AT(setXMax_Default, defaultRange.xMax, xMax_Default, double)
PLOT_PUT_AT(setYMin_Default, defaultRange.yMin, yMin_Default, double)
PLOT_PUT_AT(setYMax_Default, defaultRange.yMax, yMax_Default, double)

#undef PLOT_PUT
#undef PLOT_PUT_AT

void Plot::setPanEnabled(bool value) {
    props_.PanEnabled = value;
    // PanEnabled is announced under the Enabled key, not a key of its own name.
    Changed(PropertyKeys::Enabled);
}

void Plot::setShows(plot::ViewSwitch which, bool on) {
    props_.view[which] = on;
    // Only the Coordinates switch has widget state of its own: the coordinate label's visibility
    // and the check mark of the menu's MouseCordinate item follow it.
    if (which == plot::ViewSwitch::Coordinates) {
        coordinateLabel_->setVisible(on);
        contextMenu_->SetChecked(PlotContextMenu::MouseCordinate, on);
    }
    Changed(plot::PropertyKey(which));  // last: its handlers may delete this widget
}

void Plot::setPlotType(LastType value) {
    props_.PlotType = value;
    // currentPlotType_ is kept equal to the stored property.
    currentPlotType_ = value;
    Changed(PropertyKeys::PlotType);  // last: its handlers may delete this widget
}

void Plot::InitProperties() {
    // This resets every property to the PlotProperties defaults, while ReadProperties replaces
    // them from the bag; both mark the properties as loaded and refresh the command bars.
    props_ = plot::PlotProperties{};
    propsLoaded_ = true;
    UpdateCommandbars();
}

void Plot::ReadProperties(const QVariantMap& bag) {
    propsLoaded_ = true;
    props_ = plot::PlotProperties::FromBag(bag);
    UpdateCommandbars();
}

void Plot::WriteProperties(QVariantMap& bag) {
    propsLoaded_ = true;
    // The bag receives the properties as they stand, before the redraw.
    props_.WriteTo(bag);
    // The QPointer turns null if RePlot's handlers destroy the widget, and then UpdateCommandbars
    // is skipped.
    const QPointer<Plot> self(this);
    RePlot();  // its handlers may delete this widget
    if (self) UpdateCommandbars();
}
