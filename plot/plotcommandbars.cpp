// The context menu of the Plot widget: its check marks and its commands.
#include "platform/prompt/prompt.h"
#include "plot/plot.h"
#include "plot/plotcontextmenu.h"

#include <QLabel>
#include <QPointer>

#include <map>

using plot::PlotContextMenu;

void Plot::UpdateCommandbars() {
    PlotContextMenu& menu = *contextMenu_;
    menu.SetChecked(PlotContextMenu::Transparent, props_.TransparentBackground);
    menu.SetChecked(PlotContextMenu::MouseCordinate, props_.ShowMouseCordinate);
    menu.SetChecked(PlotContextMenu::ShowAxis, props_.ShowAxis);
    menu.SetChecked(PlotContextMenu::ShowTips, props_.ShowTips);
    menu.SetChecked(PlotContextMenu::ShowGrid, props_.ShowGrid);
    menu.SetChecked(PlotContextMenu::ShowNumbers, props_.ShowNumbers);
    menu.SetChecked(PlotContextMenu::ShowOuterFrame, props_.ShowOuterFrame);
    ShowZoomChoice(props_.zoom);
    coordinateLabel_->setVisible(props_.ShowMouseCordinate);
}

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
    for (int id : {PlotContextMenu::ZoomX, PlotContextMenu::ZoomY, PlotContextMenu::ZoomXY}) {
        menu.SetChecked(id, id == checked);
    }
    menu.SetCaption(PlotContextMenu::ZoomCaption, caption);
}

namespace {

// The check items: the property each one puts, and whether the graph is redrawn after it.
struct ToggleCommand {
    void (Plot::*put)(bool);
    bool redraw;
};

const std::map<int, ToggleCommand>& ToggleCommands() {
    static const std::map<int, ToggleCommand> commands = {
        {PlotContextMenu::Transparent, {&Plot::setTransparentBackground, true}},
        {PlotContextMenu::MouseCordinate, {&Plot::setShowMouseCordinate, false}},
        {PlotContextMenu::ShowAxis, {&Plot::setShowAxis, true}},
        {PlotContextMenu::ShowNumbers, {&Plot::setShowNumbers, true}},
        {PlotContextMenu::ShowOuterFrame, {&Plot::setShowOuterFrame, true}},
        {PlotContextMenu::ShowGrid, {&Plot::setShowGrid, true}},
        {PlotContextMenu::ShowTips, {&Plot::setShowTips, true}},
    };
    return commands;
}

const std::map<int, ZoomAxis>& ZoomAxisCommands() {
    static const std::map<int, ZoomAxis> commands = {
        {PlotContextMenu::ZoomX, ZoomAxis::ZoomX},
        {PlotContextMenu::ZoomY, ZoomAxis::ZoomY},
        {PlotContextMenu::ZoomXY, ZoomAxis::ZoomXandY},
    };
    return commands;
}

}  // namespace

void Plot::ContextMenu_Execute(int id, const QString& caption) {
    const QPointer<Plot> self(this);
    if (const auto toggle = ToggleCommands().find(id); toggle != ToggleCommands().end()) {
        // The item has already inverted its own mark; the property follows it.
        (this->*toggle->second.put)(contextMenu_->IsChecked(id));
        if (self && toggle->second.redraw) RePlot();
    } else if (const auto axis = ZoomAxisCommands().find(id); axis != ZoomAxisCommands().end()) {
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
    if (!self) return;
    UpdateCommandbars();
    emit PopUpClick(caption);
}

std::optional<OleColor> Plot::PickColor(OleColor current) {
    const std::optional<QColor> picked = platform::prompt().color(this, plot::ToQColor(current), QString());
    if (!picked || !picked->isValid()) return std::nullopt;
    return plot::ToOleColor(*picked);
}
