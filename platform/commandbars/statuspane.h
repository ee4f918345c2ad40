#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QLabel;
class QSlider;
class QToolButton;
class QWidget;

namespace platform {

class CommandBars;

// One pane of the status bar, identified by its id: a text pane (clicking it runs the bars'
// pane-click handler) or a slider pane with a range, a "-" and a "+" button and its text as a
// caption (every move runs the bars' slider handler with its scroll code; the handler decides the
// value with setValue, and the slider shows only what the handler set).
class StatusPane : public QObject {
    Q_OBJECT

  public:
    enum class Kind { Text, Slider };

    StatusPane(CommandBars& bars, Kind kind, int id, QWidget* parent);

    int id() const { return id_; }
    Kind kind() const { return kind_; }
    QWidget* widget() const { return widget_; }

    QString text() const { return text_; }
    void setText(const QString& text);
    QString toolTip() const { return toolTip_; }
    void setToolTip(const QString& toolTip);
    void setFont(const QFont& font);
    // Drawn as a button that invites clicks.
    void setButton(bool button);
    void setWidth(int pixels);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // Slider panes.
    int value() const { return value_; }
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    void setStepToolTips(const QString& minus, const QString& plus);

    // What a user's click on a text pane does.
    void click();
    // The slider of a slider pane (its actions are what a user's moves trigger).
    QSlider* slider() const { return slider_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onSliderAction(int action);
    void showValue();

    CommandBars& bars_;
    const Kind kind_;
    const int id_;
    QWidget* widget_;
    QLabel* label_;
    QSlider* slider_ = nullptr;
    QToolButton* minus_ = nullptr;
    QToolButton* plus_ = nullptr;
    QString text_;
    QString toolTip_;
    bool visible_ = true;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
};

}  // namespace platform
