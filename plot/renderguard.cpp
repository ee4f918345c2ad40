/*
 * Render state lives in file-wide counters shared by every widget. RenderNesting objects count
 * running renders, and while any NoYieldScope exists no guard yields. Otherwise a guard runs
 * processEvents at most once per period.
 */
#include "plot/renderguard.h"

#include <QCoreApplication>

namespace plot {

namespace {

int renderDepth = 0;
int noYieldDepth = 0;

}  // namespace

RenderGuard::RenderGuard(QObject* owner, RenderSerial& serial, bool mayYield)
    : owner_(owner), serial_(&serial), mine_(serial.Next()), mayYield_(mayYield) {
    sinceYield_.start();
}

bool RenderGuard::Current() const {
    return !owner_.isNull() && serial_->IsNewest(mine_);
}

bool RenderGuard::Yield() {
    // Any open NoYieldScope, from whatever render, skips the event loop here.
    if (mayYield_ && noYieldDepth == 0 && sinceYield_.elapsed() >= kYieldMilliseconds) {
        QCoreApplication::processEvents();
        sinceYield_.restart();
    }
    return Current();
}

NoYieldScope::NoYieldScope() {
    ++noYieldDepth;
}

NoYieldScope::~NoYieldScope() {
    --noYieldDepth;
}

RenderNesting::RenderNesting() {
    ++renderDepth;
}

RenderNesting::~RenderNesting() {
    --renderDepth;
}

bool RenderNesting::Full() {
    return renderDepth >= kMaxRenderDepth;
}

int RenderNesting::Depth() {
    return renderDepth;
}

}  // namespace plot
