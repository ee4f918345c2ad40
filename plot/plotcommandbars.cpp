// The context menu of the Plot widget: its check marks and its commands.
#include "platform/prompt/prompt.h"
#include "plot/plot.h"
#include "plot/plotcontextmenu.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <map>

using plot::PlotContextMenu;

// Brings the menu in line with props_: the transparent mark, the mark of each entry in
// kSwitchItems, the zoom axis marks and caption, and whether the coordinate label shows.
// ContextMenu_Execute calls it after every command, and the right-button release calls it just
// before the menu pops up.
void Plot::UpdateCommandbars() {
    PlotContextMenu& menu = *contextMenu_;
    menu.SetChecked(PlotContextMenu::Transparent, props_.TransparentBackground);
    for (const PlotContextMenu::SwitchItem& item : PlotContextMenu::kSwitchItems)
        menu.SetChecked(item.command, props_.view[item.which]);
    ShowZoomChoice(props_.zoom);
    coordinateLabel_->setVisible(props_.view[plot::ViewSwitch::Coordinates]);
}

// Any axis other than ZoomX or ZoomY shows as x,y, including a value outside the enumeration.
// Example: ZoomY checks ZoomY, unchecks ZoomX and ZoomXY, and titles the submenu "Zoom: y".
void Plot::ShowZoomChoice(ZoomAxis axis) {
    PlotContextMenu& menu = *contextMenu_;
    int checked = PlotContextMenu::ZoomXY;
    QString caption = QStringLiteral("Zoom: x,y");
    if (axis == ZoomAxis::ZoomX) {
        checked = PlotContextMenu::ZoomX;
        caption = QStringLiteral("Zoom: x");
    } else if (axis == ZoomAxis::ZoomY) {
        checked = PlotContextMenu::ZoomY;
        caption = QStringLiteral("Zoom: y");
    }
    // Every one of the three zoom items gets an explicit mark, so the marks match the chosen axis
    // whatever they showed before.
    for (int id : {PlotContextMenu::ZoomX, PlotContextMenu::ZoomY, PlotContextMenu::ZoomXY}) {
        menu.SetChecked(id, id == checked);
    }
    menu.SetCaption(PlotContextMenu::ZoomCaption, caption);
}

namespace {

// The check items: the property each one puts, and whether the graph is redrawn after it (not after
// a switch that is not drawn).
struct ToggleCommand {
    // Writes the item's new checked state into the widget's property.
    std::function<void(Plot&, bool)> put;
    bool redraw;
};

// Built once, on the first call, from the transparent item and every entry of kSwitchItems; the
// static local keeps the table for every later lookup.
const std::map<int, ToggleCommand>& ToggleCommands() {
    static const std::map<int, ToggleCommand> commands = [] {
        std::map<int, ToggleCommand> built{
            {PlotContextMenu::Transparent, {&Plot::setTransparentBackground, true}},
        };
        for (const PlotContextMenu::SwitchItem& item : PlotContextMenu::kSwitchItems) {
            // The switch is captured by value, so each entry writes its own ViewSwitch; whether it
            // redraws comes from the drawn flag of that switch's entry.
            built.emplace(item.command,
                          ToggleCommand{[which = item.which](Plot& p, bool on) { p.setShows(which, on); },
                                        plot::EntryOf(item.which).drawn});
        }
        return built;
    }();
    return commands;
}

// ZoomXY maps to ZoomXandY, the only name that differs between the two.
const std::map<int, ZoomAxis>& ZoomAxisCommands() {
    static const std::map<int, ZoomAxis> commands = {
        {PlotContextMenu::ZoomX, ZoomAxis::ZoomX},
        {PlotContextMenu::ZoomY, ZoomAxis::ZoomY},
        {PlotContextMenu::ZoomXY, ZoomAxis::ZoomXandY},
    };
    return commands;
}

}  // namespace

// Tries the check items first, then the zoom axes, then the plain commands; an unknown id does
// nothing but still refreshes the marks and emits PopUpClick.
void Plot::ContextMenu_Execute(int id, const QString& caption) {
    // Any command below may destroy the widget, for instance while a dialog or a redraw runs; the
    // guard keeps every later step off a deleted object.
    const QPointer<Plot> self(this);
    if (const auto toggle = ToggleCommands().find(id); toggle != ToggleCommands().end()) {
        // The item has already inverted its own mark; the property follows it.
        toggle->second.put(*this, contextMenu_->IsChecked(id));
        if (self && toggle->second.redraw) RePlot();
    } else if (const auto axis = ZoomAxisCommands().find(id); axis != ZoomAxisCommands().end()) {
        // Also renames the submenu to the chosen axis.
        ShowZoomChoice(axis->second);
        setZoom(axis->second);
    } else {
        switch (id) {
            case PlotContextMenu::Replot:
                RePlot();
                break;
            case PlotContextMenu::CopyClipboard:
                CopyToClipboard();
                break;
            case PlotContextMenu::SavePicture:
                SaveDialog();
                break;
            case PlotContextMenu::Reset:
                ResetRangeToDefault();
                break;
            case PlotContextMenu::BackColor:
                // A cancelled or invalid pick gives nullopt and leaves both the colour and the
                // picture as they were.
                if (const auto color = PickColor(props_.BackgroundColor)) {
                    setBackgroundColor(*color);
                    if (self) RePlot();
                }
                break;
            case PlotContextMenu::AxisColor:
                if (const auto color = PickColor(props_.AxisColor)) {
                    setAxisColor(*color);
                    if (self) RePlot();
                }
                break;
            case PlotContextMenu::ZoomIn:
                ZoomIn();
                break;
            case PlotContextMenu::ZoomOut:
                ZoomOut();
                break;
            default:
                break;
        }
    }
    // Once the widget is gone, neither the marks nor the signal are touched.
    if (!self) return;
    UpdateCommandbars();
    emit PopUpClick(caption);
}

// Opens the platform colour prompt seeded with the current colour and converts the answer back to
// an OleColor; nothing comes back when the prompt gives no colour or an invalid one.
std::optional<engine::OleColor> Plot::PickColor(engine::OleColor current) {
    const std::optional<QColor> picked = platform::prompt().color(this, plot::ToQColor(current), QString());
    if (!picked || !picked->isValid()) return std::nullopt;
    return plot::ToOleColor(*picked);
}
