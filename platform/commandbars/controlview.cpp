/*
 * Builds the widget that shows one control in a bar: a slider with its label, a text label, or a
 * tool button driven by the control's action. Each widget refreshes itself from the control on
 * every changed signal. The connection uses the widget as its context, so it ends when the widget
 * is destroyed. Each widget is also registered as the control's view, so screenRect can find it.
 */
#include "platform/commandbars/controlview.h"

#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace platform {
namespace {

QWidget* sliderView(CommandControl& control, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("RibbonSlider");
    auto* label = new QLabel(view);
    auto* slider = new QSlider(Qt::Horizontal, view);
    // A fixed width keeps the slider from growing with the row.
    slider->setFixedWidth(110);
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(label);
    layout->addWidget(slider);

    auto show = [&control, view, label, slider] {
        // Signals are blocked while the slider is updated from the control; otherwise setValue
        // would emit valueChanged and run the command for a change the program made itself.
        const QSignalBlocker blocker(slider);
        label->setText(control.caption());
        // An empty caption hides the label, so no blank space stands before the slider.
        label->setVisible(!control.caption().isEmpty());
        slider->setRange(control.minimum(), control.maximum());
        slider->setValue(control.pos());
        view->setEnabled(control.enabled());
        view->setToolTip(control.toolTip());
    };
    show();
    QObject::connect(&control, &CommandControl::changed, view, show);
    QObject::connect(slider, &QSlider::valueChanged, view, [&control](int value) {
        // The new value is stored, clamped, before click, so the execute handler reads the new
        // pos(); click runs it only while the control is enabled.
        control.setPos(value);
        control.click();
    });
    return view;
}

QWidget* textView(CommandControl& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName("RibbonText");
    auto show = [&control, label] {
        const QString caption = control.caption();
        // Caption and text are joined by a space, e.g. caption Zoom and text 150% show Zoom 150%;
        // with no caption the text stands alone.
        label->setText(caption.isEmpty() ? control.text() : caption + QLatin1Char(' ') + control.text());
        label->setEnabled(control.enabled());
        label->setToolTip(control.toolTip());
    };
    show();
    QObject::connect(&control, &CommandControl::changed, label, show);
    return label;
}

}  // namespace

QToolButton* ControlView::toolButton(CommandControl& control, Qt::ToolButtonStyle style, int iconSize,
                                     QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The default action gives the button its caption, icon, check state and triggering, so a
    // press reaches the control's onTriggered.
    button->setDefaultAction(control.action());
    button->setAutoRaise(true);
    button->setIconSize(QSize(iconSize, iconSize));
    // Without an icon the caption stands alone, whatever the style asks.
    auto applyStyle = [&control, button, style] {
        // A colour button always has its composed swatch icon, so it keeps the requested style
        // even without an icon of its own.
        button->setToolButtonStyle(control.icon().isNull() && control.kind() != ControlKind::ColorButton
                                       ? Qt::ToolButtonTextOnly
                                       : style);
    };
    applyStyle();
    QObject::connect(&control, &CommandControl::changed, button, applyStyle);
    if (control.kind() == ControlKind::SplitButton) {
        button->setMenu(control.menu());
        // The main part triggers the action and the arrow opens the items.
        button->setPopupMode(QToolButton::MenuButtonPopup);
    } else if (control.kind() == ControlKind::PopupButton) {
        button->setMenu(control.menu());
        // Any press opens the items; the popup button's action runs nothing.
        button->setPopupMode(QToolButton::InstantPopup);
    }
    control.setView(button);
    return button;
}

QWidget* ControlView::create(CommandControl& control, ControlSize size, QWidget* parent) {
    QWidget* view = nullptr;
    switch (control.kind()) {
        case ControlKind::Slider:
            view = sliderView(control, parent);
            break;
        case ControlKind::Text:
            view = textView(control, parent);
            break;
        default:
            view = size == ControlSize::Large ? toolButton(control, Qt::ToolButtonTextUnderIcon, 32, parent)
                                              : toolButton(control, Qt::ToolButtonTextBesideIcon, 16, parent);
            view->setObjectName(size == ControlSize::Large ? "RibbonLargeButton" : "RibbonSmallButton");
            break;
    }
    // Buttons were already registered by toolButton; this covers sliders and text items as well.
    control.setView(view);
    return view;
}

}  // namespace platform
