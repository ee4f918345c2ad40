#pragma once

#include <QList>
#include <QStatusBar>
#include <QString>

namespace platform {

class CommandBars;
class StatusPane;

// The window's status bar: panes by id, laid out left to right in the order they were added.
class StatusBar : public QStatusBar {
    Q_OBJECT

  public:
    StatusBar(CommandBars& bars, QWidget* parent);

    StatusPane* addTextPane(int id, const QString& text, bool stretch = false);
    StatusPane* addSliderPane(int id, int minimum, int maximum, int value);
    StatusPane* pane(int id) const;
    const QList<StatusPane*>& panes() const { return panes_; }

  private:
    CommandBars& bars_;
    QList<StatusPane*> panes_;
};

}  // namespace platform
