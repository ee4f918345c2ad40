#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace platform {

// Runs `action` when Enter (Return or the keypad's Enter, without other modifiers) reaches `window`
// from one of `boxes`, or from any of its widgets when `boxes` is empty: a box that has no use for the
// key leaves it to its window (edit boxes after their edit, formula editors). The window owns the filter.
void RunOnEnter(QWidget& window, const QList<QWidget*>& boxes, std::function<void()> action);

}  // namespace platform
