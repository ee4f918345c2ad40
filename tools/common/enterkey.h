#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace tools {

// Runs `action` when Enter or Return is pressed in one of `boxes` of `window` and the box leaves the key
// to its window (edit boxes do, after they have finished their edit; formula editors do).
void RunOnEnter(QWidget& window, const QList<QWidget*>& boxes, std::function<void()> action);

}  // namespace tools
