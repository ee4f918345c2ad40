/*
 * Declares a ribbon group that owns its controls and shows them in the order added, sized large or
 * small. The group keeps two parallel lists: the controls for lookup and the entries, each pairing
 * a control with its laid-out size, for relayout. Every add method funnels into addControl.
 */
#pragma once

#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/controlview.h"

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace platform {

class CommandBars;

// A captioned group of controls on a ribbon tab.
class RibbonGroup : public QWidget {
    Q_OBJECT

  public:
    RibbonGroup(CommandBars& bars, const QString& caption, QWidget* parent);

    QString caption() const;

    // Size defaults to Large; sliders and text are always laid out as Small whatever is passed.
    CommandControl* addControl(ControlKind kind, int id, const QString& caption, const QString& iconName = {},
                               ControlSize size = ControlSize::Large);
    CommandControl* addButton(int id, const QString& caption, const QString& iconName = {},
                              ControlSize size = ControlSize::Large);
    CommandControl* addCheckButton(int id, const QString& caption, const QString& iconName = {},
                                   ControlSize size = ControlSize::Large);
    CommandControl* addSplitButton(int id, const QString& caption, const QString& iconName = {},
                                   ControlSize size = ControlSize::Large);
    CommandControl* addPopupButton(int id, const QString& caption, const QString& iconName = {},
                                   ControlSize size = ControlSize::Large);
    CommandControl* addColorButton(int id, const QString& caption, const QString& iconName = {},
                                   ControlSize size = ControlSize::Large);
    CommandControl* addSlider(int id, const QString& caption, int minimum, int maximum);
    CommandControl* addText(int id, const QString& caption, const QString& text = {});

    // In the order added, hidden controls included.
    const QList<CommandControl*>& controls() const { return controls_; }
    CommandControl* findControl(int id) const;

  private:
    // What relayout needs per control: the control and the size it was given, after any forcing to
    // Small.
    struct Entry {
        CommandControl* control;
        ControlSize size;
    };
    void relayout();

    CommandBars& bars_;
    QLabel* captionLabel_;
    // The horizontal row above the caption that relayout empties and refills.
    QHBoxLayout* row_;
    // Same controls and order as entries_; kept for the public controls() accessor.
    QList<CommandControl*> controls_;
    QList<Entry> entries_;
    QList<QWidget*> scaffolding_;  // columns and separators of the current layout
};

}  // namespace platform
