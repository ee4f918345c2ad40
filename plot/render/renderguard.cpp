/*
 * Each guard takes a new serial from its widget and stays current only while that widget lives and
 * the serial is newest. It runs the event loop at most once per period, timed by a coarse
 * monotonic clock. Nesting scopes count the renders that are running.
 */
#include "plot/render/renderguard.h"

#include <QCoreApplication>

#include <ctime>

namespace plot {

namespace {

std::int64_t CoarseMilliseconds() {
    timespec now{};
    // The coarse clock is cheap enough to read at every sample.
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

RenderGuard::RenderGuard(QObject* owner, RenderSerial& serial, bool mayYield)
    : owner_(owner),
      serial_(&serial),
      mine_(serial.Next()),
      mayYield_(mayYield),
      lastYield_(CoarseMilliseconds()) {}

bool RenderGuard::Current() const {
    return !owner_.isNull() && serial_->IsNewest(mine_);
}

bool RenderGuard::Due() const {
    return mayYield_ && CoarseMilliseconds() - lastYield_ >= kYieldMilliseconds;
}

void RenderGuard::YieldNow() {
    QCoreApplication::processEvents();
    lastYield_ = CoarseMilliseconds();
}

bool RenderGuard::Yield() {
    if (Due()) YieldNow();
    return Current();
}

RenderNesting::Scope::Scope(QObject* owner, RenderNesting& nesting) : owner_(owner), nesting_(&nesting) {
    ++nesting.depth_;
}

RenderNesting::Scope::~Scope() {
    // When the widget is gone its nesting is gone with it, so the count is left alone.
    if (owner_) --nesting_->depth_;
}

}  // namespace plot
