/*
 * Lays out one captioned ribbon group: each added control gets a view and an entry with its size,
 * and every addition or layoutChanged signal rebuilds the row from scratch. In the row, large
 * views stand alone, small views stack into columns of up to kSmallPerColumn, and a separator goes
 * before each visible control that begins a group. The holder widgets and separators of one pass
 * are kept in scaffolding_ and thrown away by the next pass, so only the controls' views outlive a
 * relayout.
 */
#include "platform/commandbars/ribbongroup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace platform {

namespace {
// Small views per column: a fourth small view in a run starts a new column.
constexpr int kSmallPerColumn = 3;
}

// The row gets stretch 1 so the caption label stays pinned at the bottom of the group whatever the
// row's height; WA_StyledBackground lets the style sheet's background and border rules paint this
// plain QWidget.
RibbonGroup::RibbonGroup(CommandBars& bars, const QString& caption, QWidget* parent)
    : QWidget(parent), bars_(bars), captionLabel_(new QLabel(caption, this)), row_(new QHBoxLayout) {
    setObjectName("RibbonGroup");
    setAttribute(Qt::WA_StyledBackground);
    captionLabel_->setObjectName("RibbonGroupCaption");
    captionLabel_->setAlignment(Qt::AlignCenter);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->setSpacing(0);
    layout->addLayout(row_, 1);
    layout->addWidget(captionLabel_);
}

QString RibbonGroup::caption() const {
    return captionLabel_->text();
}

// The control is a child of the group, and its view is expected to exist after
// ControlView::create, since relayout reads control->view() for each entry. Ids are not checked
// for duplicates; findControl returns the first one added. Each call relayouts at once, so adding
// n controls rebuilds the row n times.
CommandControl* RibbonGroup::addControl(ControlKind kind, int id, const QString& caption,
                                        const QString& iconName, ControlSize size) {
    auto* control = new CommandControl(bars_, kind, id, caption, this);
    if (!iconName.isEmpty()) control->setIconName(iconName);
    // Sliders and text always go into small columns: addSlider passes the default Large, and it
    // becomes Small here.
    if (kind == ControlKind::Slider || kind == ControlKind::Text) size = ControlSize::Small;
    ControlView::create(*control, size, this);
    controls_.append(control);
    entries_.append({control, size});
    // Any later change the control signals (its visibility or beginGroup, for instance) rebuilds
    // the whole row.
    connect(control, &CommandControl::layoutChanged, this, &RibbonGroup::relayout);
    relayout();
    return control;
}

CommandControl* RibbonGroup::addButton(int id, const QString& caption, const QString& iconName,
                                       ControlSize size) {
    return addControl(ControlKind::Button, id, caption, iconName, size);
}

CommandControl* RibbonGroup::addCheckButton(int id, const QString& caption, const QString& iconName,
                                            ControlSize size) {
    return addControl(ControlKind::CheckButton, id, caption, iconName, size);
}

CommandControl* RibbonGroup::addSplitButton(int id, const QString& caption, const QString& iconName,
                                            ControlSize size) {
    return addControl(ControlKind::SplitButton, id, caption, iconName, size);
}

CommandControl* RibbonGroup::addPopupButton(int id, const QString& caption, const QString& iconName,
                                            ControlSize size) {
    return addControl(ControlKind::PopupButton, id, caption, iconName, size);
}

CommandControl* RibbonGroup::addColorButton(int id, const QString& caption, const QString& iconName,
                                            ControlSize size) {
    return addControl(ControlKind::ColorButton, id, caption, iconName, size);
}

CommandControl* RibbonGroup::addSlider(int id, const QString& caption, int minimum, int maximum) {
    // The range is set after addControl has already laid the slider out.
    CommandControl* control = addControl(ControlKind::Slider, id, caption);
    control->setRange(minimum, maximum);
    return control;
}

CommandControl* RibbonGroup::addText(int id, const QString& caption, const QString& text) {
    CommandControl* control = addControl(ControlKind::Text, id, caption);
    control->setText(text);
    return control;
}

// Each control searches itself and its nested items; the first hit in the order of adding wins.
CommandControl* RibbonGroup::findControl(int id) const {
    for (CommandControl* control : controls_) {
        if (CommandControl* found = control->findControl(id)) return found;
    }
    return nullptr;
}

// Removing the views from the old holders comes first: the holders are their parents, so deleting
// scaffolding_ would otherwise delete the controls' views with them.
void RibbonGroup::relayout() {
    // The views go back to the group before the columns and separators of the old layout go.
    for (const Entry& entry : entries_)
        entry.control->view()->setParent(this);
    // Deleting a layout item frees only the item, not the widget it held.
    while (QLayoutItem* item = row_->takeAt(0))
        delete item;
    qDeleteAll(scaffolding_);
    scaffolding_.clear();

    QVBoxLayout* column = nullptr;
    QList<QVBoxLayout*> columns;
    // Becomes false only at the first visible control, so a group start on the first shown
    // control, even after hidden ones, draws no separator.
    bool first = true;
    for (const Entry& entry : entries_) {
        QWidget* view = entry.control->view();
        // A hidden control leaves no gap and does not end the current column: small, hidden, small
        // still share one column.
        if (!entry.control->visible()) {
            view->hide();
            continue;
        }
        if (entry.control->beginGroup() && !first) {
            auto* separator = new QFrame(this);
            separator->setObjectName("RibbonSeparator");
            separator->setFrameShape(QFrame::VLine);
            scaffolding_.append(separator);
            row_->addWidget(separator);
            // After a separator the next small view starts a fresh column rather than joining the
            // one before the line.
            column = nullptr;
        }
        if (entry.size == ControlSize::Large) {
            row_->addWidget(view, 0, Qt::AlignTop);
            column = nullptr;
        } else {
            // Example: four small views in a row give one column of 3 and a second of 1; small,
            // large, small give two columns of 1 on either side of the large view.
            if (!column || column->count() == kSmallPerColumn) {
                auto* holder = new QWidget(this);
                scaffolding_.append(holder);
                column = new QVBoxLayout(holder);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(0);
                columns.append(column);
                row_->addWidget(holder);
            }
            column->addWidget(view, 0, Qt::AlignLeft);
        }
        view->show();
        first = false;
    }
    // A stretch at the bottom of each column keeps a short column's views at its top instead of
    // spreading them.
    for (QVBoxLayout* each : columns)
        each->addStretch(1);
}

}  // namespace platform
