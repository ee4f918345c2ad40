/*
 * Builds each status pane as a widget with a label, plus, for slider panes, a minus button, a
 * slider and a plus button. User input never sets the value directly: a click on a text pane or
 * any slider action is forwarded to the bars, and the slider is then reset to the value the pane
 * holds. value_, minimum_ and maximum_ are the pane's own state, and showValue copies them into
 * the slider.
 */
#include "platform/commandbars/statuspane.h"

#include "platform/commandbars/commandbars.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace platform {

StatusPane::StatusPane(CommandBars& bars, Kind kind, int id, QWidget* parent)
    : QObject(parent), bars_(bars), kind_(kind), id_(id), widget_(new QWidget(parent)) {
    auto* layout = new QHBoxLayout(widget_);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    label_ = new QLabel(widget_);
    layout->addWidget(label_);
    // The label covers most of the widget, so clicks on it go to the label; filtering both catches
    // a click anywhere on the pane.
    widget_->installEventFilter(this);
    label_->installEventFilter(this);
    if (kind == Kind::Text) {
        widget_->setObjectName("StatusPane");
        return;
    }
    // A slider pane shows its text, when it has one, as a caption before the slider.
    widget_->setObjectName("StatusSliderPane");
    // Stays hidden until setText gives the slider pane a non-empty caption.
    label_->hide();
    minus_ = new QToolButton(widget_);
    minus_->setObjectName("StatusSliderMinus");
    minus_->setText(QStringLiteral("\u2212"));
    minus_->setAutoRaise(true);
    slider_ = new QSlider(Qt::Horizontal, widget_);
    slider_->setFixedWidth(110);
    plus_ = new QToolButton(widget_);
    plus_->setObjectName("StatusSliderPlus");
    plus_->setText(QStringLiteral("+"));
    plus_->setAutoRaise(true);
    layout->addWidget(minus_);
    layout->addWidget(slider_);
    layout->addWidget(plus_);
    connect(slider_, &QAbstractSlider::actionTriggered, this, &StatusPane::onSliderAction);
    // The buttons step through triggerAction, so they raise actionTriggered like the slider's own
    // steps and reach the handler as LineLeft and LineRight.
    connect(minus_, &QToolButton::clicked, this,
            [this] { slider_->triggerAction(QAbstractSlider::SliderSingleStepSub); });
    connect(plus_, &QToolButton::clicked, this,
            [this] { slider_->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
}

void StatusPane::setText(const QString& text) {
    text_ = text;
    label_->setText(text);
    if (slider_) label_->setVisible(!text.isEmpty());
}

void StatusPane::setToolTip(const QString& toolTip) {
    toolTip_ = toolTip;
    widget_->setToolTip(toolTip);
    if (slider_) slider_->setToolTip(toolTip);
}

void StatusPane::setFont(const QFont& font) {
    label_->setFont(font);
}

// The style sheet matches on object name, so the widget is unpolished and polished again for the
// new selector to take effect.
void StatusPane::setButton(bool button) {
    widget_->setObjectName(button ? "StatusPaneButton" : "StatusPane");
    widget_->setCursor(button ? Qt::PointingHandCursor : Qt::ArrowCursor);
    widget_->setAttribute(Qt::WA_StyledBackground, button);
    widget_->style()->unpolish(widget_);
    widget_->style()->polish(widget_);
}

// On a slider pane only the slider's width changes; its caption and buttons keep their own.
void StatusPane::setWidth(int pixels) {
    if (slider_) {
        slider_->setFixedWidth(pixels);
    } else {
        widget_->setFixedWidth(pixels);
    }
}

void StatusPane::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void StatusPane::setValue(int value) {
    // Example: with range 10..200, setValue(500) stores 200.
    value_ = std::clamp(value, minimum_, maximum_);
    showValue();
}

void StatusPane::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A reversed range collapses to one point: setRange(50, 20) gives 50..50, and the value
    // becomes 50.
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    showValue();
}

void StatusPane::setStepToolTips(const QString& minus, const QString& plus) {
    if (!slider_) return;
    minus_->setToolTip(minus);
    plus_->setToolTip(plus);
}

void StatusPane::click() {
    // Slider panes ignore click.
    if (kind_ == Kind::Text) bars_.notifyPaneClick(*this);
}

bool StatusPane::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on a text pane counts, and it is consumed; slider panes let all
    // events through so their buttons and slider work.
    if (kind_ == Kind::Text && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void StatusPane::onSliderAction(int action) {
    const std::optional<ScrollCode> code = scrollCodeFor(static_cast<QAbstractSlider::SliderAction>(action));
    // SliderNoAction has no code and reaches no handler.
    if (!code) return;
    // The slider has moved to where the action takes it; the handler decides the value, and the
    // slider then shows that value, not its own idea.
    bars_.notifySliderPane(*this, *code, slider_->sliderPosition());
    // If the handler did not call setValue, this puts the slider back to the old value.
    showValue();
}

void StatusPane::showValue() {
    if (!slider_) return;
    // Blocked so that resetting the slider emits no signals of its own.
    const QSignalBlocker blocker(slider_);
    slider_->setRange(minimum_, maximum_);
    slider_->setValue(value_);
    slider_->setSliderPosition(value_);
}

}  // namespace platform
