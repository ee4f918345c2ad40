#pragma once

#include "platform/commandbars/commandcontrol.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QMenu;

namespace platform {

class CommandBars;

// A context menu of the bars. Its entries are controls (buttons, check buttons, colour buttons,
// and popup buttons whose items form a sub-menu); a choice runs the bars' execute handler.
class ContextMenu : public QObject {
    Q_OBJECT

  public:
    ContextMenu(CommandBars& bars, QObject* parent);
    ~ContextMenu() override;

    CommandControl* addControl(ControlKind kind, int id, const QString& caption,
                               const QString& iconName = {});
    CommandControl* addButton(int id, const QString& caption, const QString& iconName = {});
    CommandControl* addCheckButton(int id, const QString& caption, const QString& iconName = {});

    const QList<CommandControl*>& controls() const { return controls_; }
    CommandControl* findControl(int id) const;

    // Shows the menu at the pointer (or at globalPos) and returns at once; a choice arrives later
    // through the execute handler.
    void popup();
    void popup(const QPoint& globalPos);
    QMenu* menu() const { return menu_; }

  private:
    CommandBars& bars_;
    QMenu* menu_;
    QList<CommandControl*> controls_;
};

}  // namespace platform
