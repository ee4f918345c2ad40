/*
 * Runs GrowTick on a QTimer: each tick applies the next twips size to the window in pixels and
 * emits resized, and a tick that changes nothing stops the timer.
 */
#include "app/dialogs/growth.h"

#include "platform/twips.h"

#include <QWidget>

#include <algorithm>

namespace dialogs {

GrowAnimation::GrowAnimation(QWidget& window, const GrowthSteps& steps)
    : QObject(&window), window_(window), steps_(steps) {
    Apply();
    timer_.setInterval(steps.intervalMs);
    connect(&timer_, &QTimer::timeout, this, &GrowAnimation::Tick);
    timer_.start();
}

void GrowAnimation::Tick() {
    const TwipsSize next = GrowTick(size_, steps_);
    if (next == size_) {
        timer_.stop();
        return;
    }
    size_ = next;
    Apply();
    emit resized();
}

void GrowAnimation::Retarget(TwipsSize final) {
    steps_.final = final;
    // Only a stopped timer is restarted, and only when the size is not already the new final one.
    if (size_ != final && !timer_.isActive()) timer_.start();
}

// A window cannot be smaller than a pixel.
void GrowAnimation::Apply() {
    window_.resize(std::max(1, platform::PixelsFromTwips(size_.width)),
                   std::max(1, platform::PixelsFromTwips(size_.height)));
}

}  // namespace dialogs
