#pragma once

#include <Qt>

class QToolButton;
class QWidget;

namespace platform {

class CommandControl;

// Large controls take a column of their own (a 32-pixel icon above the caption); small ones are
// stacked three to a column (a 16-pixel icon beside the caption). Sliders and text items are
// always small.
enum class ControlSize { Large, Small };

// The widgets that show a control in a bar. Each follows the control's state and becomes the
// control's view (its place on screen).
class ControlView {
  public:
    static QWidget* create(CommandControl& control, ControlSize size, QWidget* parent);
    static QToolButton* toolButton(CommandControl& control, Qt::ToolButtonStyle style, int iconSize,
                                   QWidget* parent);
};

}  // namespace platform
