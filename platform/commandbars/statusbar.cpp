/*
 * Builds the status bar's panes: each pane is a child of the bar, its widget is added to the bar
 * in the order of the calls, and the pane is kept in panes_ for lookup by id.
 */
#include "platform/commandbars/statusbar.h"

#include "platform/commandbars/statuspane.h"

namespace platform {

StatusBar::StatusBar(CommandBars& bars, QWidget* parent) : QStatusBar(parent), bars_(bars) {
    setObjectName("StatusBar");
}

StatusPane* StatusBar::addTextPane(int id, const QString& text, bool stretch) {
    auto* pane = new StatusPane(bars_, StatusPane::Kind::Text, id, this);
    pane->setText(text);
    // A stretched pane takes a share of the bar's spare width; others keep their size hint.
    addWidget(pane->widget(), stretch ? 1 : 0);
    panes_.append(pane);
    return pane;
}

StatusPane* StatusBar::addSliderPane(int id, int minimum, int maximum, int value) {
    auto* pane = new StatusPane(bars_, StatusPane::Kind::Slider, id, this);
    pane->setRange(minimum, maximum);
    // Range goes first so the value is clamped into the new range, not the default 0..100.
    pane->setValue(value);
    addWidget(pane->widget());
    panes_.append(pane);
    return pane;
}

// Ids are not checked for duplicates when adding; the first pane added with the id is returned.
StatusPane* StatusBar::pane(int id) const {
    for (StatusPane* pane : panes_) {
        if (pane->id() == id) return pane;
    }
    return nullptr;
}

}  // namespace platform
