// The context menu of the Plot widget: its check marks and its commands.
#include "platform/prompt/prompt.h"
#include "plot/plot.h"
#include "plot/plotcontextmenu.h"

#include <QLabel>
#include <QPointer>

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

void Plot::ContextMenu_Execute(int id, const QString& caption) {
    const QPointer<Plot> self(this);
    PlotContextMenu& menu = *contextMenu_;
    // A check item has already inverted its own mark; the property follows it.
    const bool checked = menu.IsChecked(id);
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
                RePlot();
            }
            break;
        case PlotContextMenu::AxisColor:
            if (const auto color = PickColor(props_.AxisColor)) {
                setAxisColor(*color);
                RePlot();
            }
            break;
        case PlotContextMenu::Transparent:
            setTransparentBackground(checked);
            RePlot();
            break;
        case PlotContextMenu::MouseCordinate:
            setShowMouseCordinate(checked);
            break;
        case PlotContextMenu::ShowAxis:
            setShowAxis(checked);
            RePlot();
            break;
        case PlotContextMenu::ShowNumbers:
            setShowNumbers(checked);
            RePlot();
            break;
        case PlotContextMenu::ShowOuterFrame:
            setShowOuterFrame(checked);
            RePlot();
            break;
        case PlotContextMenu::ShowGrid:
            setShowGrid(checked);
            RePlot();
            break;
        case PlotContextMenu::ShowTips:
            setShowTips(checked);
            RePlot();
            break;
        case PlotContextMenu::ZoomIn:
            ZoomIn();
            break;
        case PlotContextMenu::ZoomOut:
            ZoomOut();
            break;
        case PlotContextMenu::ZoomX:
            ShowZoomChoice(ZoomAxis::ZoomX);
            setZoom(ZoomAxis::ZoomX);
            break;
        case PlotContextMenu::ZoomY:
            ShowZoomChoice(ZoomAxis::ZoomY);
            setZoom(ZoomAxis::ZoomY);
            break;
        case PlotContextMenu::ZoomXY:
            ShowZoomChoice(ZoomAxis::ZoomXandY);
            setZoom(ZoomAxis::ZoomXandY);
            break;
        default:
            break;
    }
    if (!self) return;
    UpdateCommandbars();
    emit PopUpClick(caption);
}

std::optional<OleColor> Plot::PickColor(OleColor current) {
    const std::optional<QColor> picked = platform::prompt().color(this, ToQColor(current), QString());
    if (!picked || !picked->isValid()) return std::nullopt;
    return ToOleColor(*picked);
}
