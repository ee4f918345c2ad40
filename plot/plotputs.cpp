// The property puts of the Plot widget and the host's property bag.
#include "plot/plot.h"

#include "plot/plotcontextmenu.h"

#include <QLabel>
#include <QPointer>

using plot::PlotContextMenu;
namespace PropertyKeys = plot::PropertyKeys;

#define PLOT_PUT(setter, member, type) \
    void Plot::setter(type value) {    \
        props_.member = value;         \
        Changed(PropertyKeys::member); \
    }

PLOT_PUT(setXMin, xMin, double)
PLOT_PUT(setXMax, xMax, double)
PLOT_PUT(setYMin, yMin, double)
PLOT_PUT(setYMax, yMax, double)
PLOT_PUT(setQuality, Quality, std::int16_t)
PLOT_PUT(setAxisColor, AxisColor, OleColor)
PLOT_PUT(setBackgroundColor, BackgroundColor, OleColor)
PLOT_PUT(setShowIntegral, ShowIntegral, bool)
PLOT_PUT(setShowPopUpMenu, ShowPopUpMenu, bool)
PLOT_PUT(setPlotThickness, PlotThickness, std::int16_t)
PLOT_PUT(setZoom, zoom, ZoomAxis)
PLOT_PUT(setTransparentBackground, TransparentBackground, bool)
PLOT_PUT(setXMin_Default, xMin_Default, double)
PLOT_PUT(setXMax_Default, xMax_Default, double)
PLOT_PUT(setYMin_Default, yMin_Default, double)
PLOT_PUT(setYMax_Default, yMax_Default, double)

#undef PLOT_PUT

void Plot::setPanEnabled(bool value) {
    props_.PanEnabled = value;
    Changed(PropertyKeys::Enabled);
}

void Plot::setShows(plot::ViewSwitch which, bool on) {
    props_.view[which] = on;
    if (which == plot::ViewSwitch::Coordinates) {
        coordinateLabel_->setVisible(on);
        contextMenu_->SetChecked(PlotContextMenu::MouseCordinate, on);
    }
    Changed(plot::PropertyKey(which));  // last: its handlers may delete this widget
}

void Plot::setPlotType(LastType value) {
    props_.PlotType = value;
    currentPlotType_ = value;
    Changed(PropertyKeys::PlotType);  // last: its handlers may delete this widget
}

void Plot::InitProperties() {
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
    props_.WriteTo(bag);
    const QPointer<Plot> self(this);
    RePlot();  // its handlers may delete this widget
    if (self) UpdateCommandbars();
}
