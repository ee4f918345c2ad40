#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;

namespace platform {

class CommandBars;

// What a control of the command bars is and how it reacts to a click.
enum class ControlKind {
    Button,       // runs its command
    CheckButton,  // flips its checked state once, then runs its command
    SplitButton,  // a button part that runs its own command and a drop-down of items
    PopupButton,  // only opens its items; the items are exclusive (choosing one checks it alone)
    ColorButton,  // asks for a colour; on OK stores it in color() and runs its command
    Slider,       // a position within a range; moving it stores pos() and runs its command
    Text,         // shows text() and never runs a command
    Tab,          // a page tab of the backstage view
};

// One control of the command bars, identified by its numeric command id. The same object is
// drawn by whatever bar holds it (a ribbon group, the quick-access bar, the backstage view or a
// context menu); every change made here shows at once. The bars create and own the controls.
class CommandControl : public QObject {
    Q_OBJECT

  public:
    CommandControl(CommandBars& bars, ControlKind kind, int id, const QString& caption, QObject* parent);
    ~CommandControl() override;

    int id() const { return id_; }
    ControlKind kind() const { return kind_; }
    CommandBars& bars() const { return bars_; }

    QString caption() const;
    void setCaption(const QString& caption);
    // Check buttons, the check items of popup buttons and backstage tabs.
    bool checked() const;
    void setChecked(bool checked);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);
    // A separator line before the control (shown only while the control itself is shown).
    bool beginGroup() const { return beginGroup_; }
    void setBeginGroup(bool beginGroup);
    QString toolTip() const;
    void setToolTip(const QString& toolTip);
    QIcon icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    // The icon of our own set by name (see commandicons.h).
    void setIconName(const QString& name);

    // Colour buttons: the chosen colour (invalid until one is set).
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // Sliders: the position, kept within [minimum, maximum].
    int pos() const { return pos_; }
    void setPos(int pos);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    // Text items: the text shown.
    QString text() const { return text_; }
    void setText(const QString& text);

    // Items of split and popup buttons, and of sub-menus in context menus.
    CommandControl* addItem(int id, const QString& caption, ControlKind kind = ControlKind::Button);
    const QList<CommandControl*>& items() const { return items_; }
    CommandControl* parentControl() const { return parentControl_; }
    // This control or the first nested item with the id, or nullptr.
    CommandControl* findControl(int id);

    // Where the control is on screen, in global pixels: the widget that shows it, the menu entry
    // of an open menu, or the pointer when it is shown nowhere.
    QRect screenRect() const;
    int left() const { return screenRect().left(); }
    int top() const { return screenRect().top(); }

    // The bars' plumbing: the action behind menu entries and tool buttons, the drop-down menu of
    // a control with items, and the widget that shows the control.
    QAction* action() const { return action_; }
    QMenu* menu();
    void setView(QWidget* view);
    QWidget* view() const { return view_; }
    // Fills menu with the controls' entries (hidden ones stay hidden) and their group separators.
    static void fillMenu(QMenu& menu, const QList<CommandControl*>& controls);

    // Runs the control as a click would: flips a check button once, asks a colour button for its
    // colour, and hands the control to the bars' execute handler.
    void click();

  signals:
    // Any state change (caption, check, colour, position, text, icon, ...).
    void changed();
    // The control was shown, hidden or given or relieved of its group separator.
    void layoutChanged();

  private:
    void onTriggered();
    void updateColorIcon();

    CommandBars& bars_;
    const ControlKind kind_;
    const int id_;
    QAction* action_;
    QMenu* menu_ = nullptr;
    QPointer<QWidget> view_;
    CommandControl* parentControl_ = nullptr;
    QList<CommandControl*> items_;
    QIcon icon_;
    bool beginGroup_ = false;
    QColor color_;
    int pos_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    QString text_;
};

}  // namespace platform
