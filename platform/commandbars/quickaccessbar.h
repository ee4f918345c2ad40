#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace platform {

class CommandBars;
class CommandControl;

// A row of small icon buttons above the ribbon tabs; the caption shows as the tool tip.
class QuickAccessBar : public QWidget {
    Q_OBJECT

  public:
    QuickAccessBar(CommandBars& bars, QWidget* parent);

    CommandControl* addButton(int id, const QString& caption, const QString& iconName = {});
    const QList<CommandControl*>& controls() const { return controls_; }
    CommandControl* findControl(int id) const;

  private:
    CommandBars& bars_;
    QHBoxLayout* layout_;
    QList<CommandControl*> controls_;
};

}  // namespace platform
