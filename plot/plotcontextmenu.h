#pragma once

#include "plot/render/viewswitches.h"

#include <QObject>
#include <QString>

#include <map>

class QAction;
class QMenu;
class QWidget;

namespace plot {

// The Plot widget's right-click menu. Every item carries its command id; the widget keeps the
// check marks and the zoom caption in line with its properties and acts on Executed.
class PlotContextMenu : public QObject {
    Q_OBJECT

  public:
    enum Command : int {
        Replot = 1021,
        CopyClipboard = 1022,
        SavePicture = 1023,
        Reset = 1024,
        BackColor = 1026,
        AxisColor = 1028,
        Transparent = 1029,
        MouseCordinate = 1031,
        ShowAxis = 1033,
        ShowNumbers = 1034,
        ShowOuterFrame = 1035,
        ZoomIn = 1037,
        ZoomOut = 1038,
        ZoomCaption = 1039,
        ZoomX = 1040,
        ZoomY = 1041,
        ZoomXY = 1042,
        ShowGrid = 1043,
        ShowTips = 1052,
    };

    // The item of a view switch.
    struct SwitchItem {
        ViewSwitch which;
        Command command;
        const char* caption;
    };
    // In the order of the menu.
    static constexpr SwitchItem kSwitchItems[] = {
        {ViewSwitch::Coordinates, MouseCordinate, "Show mouse cordinate"},
        {ViewSwitch::Grid, ShowGrid, "Show &Grid"},
        {ViewSwitch::Axes, ShowAxis, "Show Axis"},
        {ViewSwitch::Numbers, ShowNumbers, "Show Numbers"},
        {ViewSwitch::Frame, ShowOuterFrame, "Show Outer Frame"},
        {ViewSwitch::Ticks, ShowTips, "Show Tips"},
    };

    explicit PlotContextMenu(QWidget* parent);

    QMenu* Menu() const { return menu_; }
    // The item of a command id; nullptr for an id the menu does not have.
    QAction* Action(int id) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void SetCaption(int id, const QString& caption);

  signals:
    // A command was chosen: its id and its caption.
    void Executed(int id, const QString& caption);

  private:
    QAction* Add(QMenu* menu, int id, const QString& caption, bool checkable = false);

    QMenu* menu_;
    std::map<int, QAction*> actions_;
};

}  // namespace plot
