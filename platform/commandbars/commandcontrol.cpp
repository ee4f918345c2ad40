/*
 * Keeps each command control's state in one QAction, so every tool button and menu entry built on
 * that action shows the same caption, check, enabled and visible state. A trigger of the action
 * becomes a call of the bars' execute handler. Setters change the action or a field and emit
 * changed, plus layoutChanged for visibility and group separators; most skip the signal when the
 * value is unchanged. Items of split and popup buttons live in a drop-down menu that is made on
 * first request and refilled before each showing. Colour buttons redraw their action icon from the
 * base icon and the colour whenever either changes.
 */
#include "platform/commandbars/commandcontrol.h"

#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandicons.h"
#include "platform/prompt/prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace platform {

CommandControl::CommandControl(CommandBars& bars, ControlKind kind, int id, const QString& caption,
                               QObject* parent)
    : QObject(parent), bars_(bars), kind_(kind), id_(id), action_(new QAction(caption, this)) {
    // Only check buttons and tabs toggle: triggering a checkable action flips its checked state
    // before triggered is emitted, so the execute handler already sees the new state.
    action_->setCheckable(kind == ControlKind::CheckButton || kind == ControlKind::Tab);
    connect(action_, &QAction::triggered, this, &CommandControl::onTriggered);
    // A colour button shows its swatch from the start, even with no icon and an invalid colour.
    if (kind == ControlKind::ColorButton) updateColorIcon();
}

CommandControl::~CommandControl() {
    // The drop-down menu is made without a parent, so it is deleted here; the action and the items
    // are QObject children and go with this object.
    delete menu_;
}

QString CommandControl::caption() const {
    return action_->text();
}

void CommandControl::setCaption(const QString& caption) {
    if (caption == action_->text()) return;
    action_->setText(caption);
    emit changed();
}

bool CommandControl::checked() const {
    return action_->isChecked();
}

void CommandControl::setChecked(bool checked) {
    if (checked == action_->isChecked()) return;
    action_->setChecked(checked);
    emit changed();
}

bool CommandControl::enabled() const {
    return action_->isEnabled();
}

void CommandControl::setEnabled(bool enabled) {
    if (enabled == action_->isEnabled()) return;
    action_->setEnabled(enabled);
    emit changed();
}

bool CommandControl::visible() const {
    return action_->isVisible();
}

void CommandControl::setVisible(bool visible) {
    if (visible == action_->isVisible()) return;
    action_->setVisible(visible);
    emit layoutChanged();
    emit changed();
}

void CommandControl::setBeginGroup(bool beginGroup) {
    if (beginGroup == beginGroup_) return;
    beginGroup_ = beginGroup;
    emit layoutChanged();
    emit changed();
}

QString CommandControl::toolTip() const {
    return action_->toolTip();
}

void CommandControl::setToolTip(const QString& toolTip) {
    // Unlike the other setters, this emits changed even when the tool tip is the same.
    action_->setToolTip(toolTip);
    emit changed();
}

void CommandControl::setIcon(const QIcon& icon) {
    icon_ = icon;
    // A colour button's action never shows the plain icon: the icon is kept in icon_ and composed
    // with the colour bar.
    if (kind_ == ControlKind::ColorButton) {
        updateColorIcon();
    } else {
        action_->setIcon(icon);
    }
    emit changed();
}

void CommandControl::setIconName(const QString& name) {
    setIcon(CommandIcons::icon(name));
}

void CommandControl::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    if (kind_ == ControlKind::ColorButton) updateColorIcon();
    emit changed();
}

void CommandControl::setPos(int pos) {
    // Clamping comes first, so a position that clamps to the current one emits nothing; e.g. with
    // range 0..100 and pos 100, setPos(150) changes nothing.
    pos = std::clamp(pos, minimum_, maximum_);
    if (pos == pos_) return;
    pos_ = pos;
    emit changed();
}

void CommandControl::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum collapses the range to the minimum: setRange(10, 5) gives 10..10
    // and moves the position to 10. The signal is emitted even when nothing changed.
    maximum_ = std::max(minimum, maximum);
    pos_ = std::clamp(pos_, minimum_, maximum_);
    emit changed();
}

void CommandControl::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    emit changed();
}

CommandControl* CommandControl::addItem(int id, const QString& caption, ControlKind kind) {
    auto* item = new CommandControl(bars_, kind, id, caption, this);
    item->parentControl_ = this;
    if (kind_ == ControlKind::PopupButton && kind == ControlKind::CheckButton) {
        // The check items of a popup button are exclusive: choosing one checks it alone.
        auto* group = findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
        // The group is a direct child of this control, so later check items join the same group; a
        // new QActionGroup is exclusive by default.
        if (!group) group = new QActionGroup(this);
        group->addAction(item->action());
    }
    items_.append(item);
    // An existing menu is refilled at once so the new item shows; without one, the menu is made
    // and filled when first requested.
    if (menu_) fillMenu(*menu_, items_);
    // With the menu on its action, a popup button appears as a sub-menu wherever that action sits
    // in a menu, such as a context menu.
    if (kind_ == ControlKind::PopupButton && !action_->menu()) action_->setMenu(menu());
    emit changed();
    return item;
}

CommandControl* CommandControl::findControl(int id) {
    // Depth first: this control, then each item's subtree in insertion order, so the first match
    // wins when ids repeat.
    if (id == id_) return this;
    for (CommandControl* item : items_) {
        if (CommandControl* found = item->findControl(id)) return found;
    }
    return nullptr;
}

QRect CommandControl::screenRect() const {
    // A shown widget wins; otherwise the entry of the first visible menu holding the action,
    // mapped to global coordinates.
    if (view_ && view_->isVisible()) return {view_->mapToGlobal(QPoint(0, 0)), view_->size()};
    for (QObject* object : action_->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(object);
        if (!menu || !menu->isVisible()) continue;
        const QRect entry = menu->actionGeometry(action_);
        if (entry.isValid()) return {menu->mapToGlobal(entry.topLeft()), entry.size()};
    }
    // Shown nowhere: a zero-size rectangle at the pointer, so left() and top() give the pointer
    // position.
    return {QCursor::pos(), QSize(0, 0)};
}

QMenu* CommandControl::menu() {
    if (!menu_) {
        menu_ = new QMenu;
        // Refilling before each showing picks up changes to the items' visibility and group
        // separators made since the last fill.
        connect(menu_, &QMenu::aboutToShow, this, [this] { fillMenu(*menu_, items_); });
        fillMenu(*menu_, items_);
    }
    return menu_;
}

void CommandControl::fillMenu(QMenu& menu, const QList<CommandControl*>& controls) {
    menu.clear();
    for (CommandControl* control : controls) {
        // QMenu::isEmpty counts only visible actions, so no separator leads the menu: with a
        // hidden first item and a second that begins a group, no separator is drawn. Hidden
        // controls are still added and stay hidden with their actions.
        if (control->beginGroup() && control->visible() && !menu.isEmpty()) menu.addSeparator();
        menu.addAction(control->action());
    }
}

void CommandControl::setView(QWidget* view) {
    view_ = view;
}

void CommandControl::click() {
    switch (kind_) {
        case ControlKind::Button:
        case ControlKind::CheckButton:
        case ControlKind::SplitButton:
        case ControlKind::ColorButton:
        case ControlKind::Tab:
            action_->trigger();
            break;
        case ControlKind::Slider:
            // A slider has no action path: its position is already stored, so it goes straight to
            // execute, and only while enabled.
            if (enabled()) bars_.execute(*this);
            break;
        case ControlKind::PopupButton:
        // Popup buttons only open their items and text items never run a command, so a click does
        // nothing for them.
        case ControlKind::Text:
            break;
    }
}

void CommandControl::onTriggered() {
    switch (kind_) {
        case ControlKind::Button:
        case ControlKind::CheckButton:
        case ControlKind::SplitButton:
            bars_.execute(*this);
            break;
        case ControlKind::ColorButton:
            // The colour dialog and the handler both run guarded, so an exception from either
            // reaches the error handler.
            bars_.runGuarded([this] {
                // The dialog belongs to the window that shows the control, or to the main window
                // when the control has no view.
                QWidget* parent = view_ ? view_->window() : bars_.window();
                QString title = caption();
                // Ampersands in the caption are dropped from the dialog title.
                title.remove(QLatin1Char('&'));
                const std::optional<QColor> chosen = prompt().color(parent, color_, title);
                // A cancelled dialog leaves the colour unchanged and runs no command.
                if (!chosen) return;
                // The colour is stored, and the icon redrawn, before execute, so the handler reads
                // the new color().
                setColor(*chosen);
                bars_.execute(*this);
            });
            break;
        case ControlKind::PopupButton:
        case ControlKind::Slider:
        case ControlKind::Text:
        case ControlKind::Tab:
            break;  // the backstage view selects its tabs itself
    }
}

void CommandControl::updateColorIcon() {
    // The colour shows as a bar under the control's icon (or as a plain swatch without one).
    QIcon composed;
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // The bar is a fifth of the size but at least 3 pixels: 3 at 16, 4 at 24, 6 at 32. At 16
        // the swatch is (1, 12, 14, 3) and the icon is scaled into the 16 by 12 area above it.
        const int bar = std::max(3, size / 5);
        QRect swatch(1, size - bar - 1, size - 2, bar);
        if (icon_.isNull()) {
            // With no icon the swatch fills the pixmap but for a 2-pixel margin, 12 by 12 at size
            // 16.
            swatch = QRect(2, 2, size - 4, size - 4);
        } else {
            painter.drawPixmap(
                0, 0,
                icon_.pixmap(size, size)
                    .scaled(size, size - bar - 1, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // An invalid colour draws only the grey outline.
        painter.setBrush(color_.isValid() ? color_ : QColor(Qt::transparent));
        // Shrinking by one pixel keeps the outline of the one-pixel pen inside the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.end();
        composed.addPixmap(pixmap);
    }
    action_->setIcon(composed);
}

}  // namespace platform
