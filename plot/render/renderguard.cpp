#include "plot/render/renderguard.h"

#include <QCoreApplication>

namespace plot {

namespace {

int noYieldDepth = 0;

}  // namespace

RenderGuard::RenderGuard(QObject* owner, RenderSerial& serial, bool mayYield)
    : owner_(owner), serial_(&serial), mine_(serial.Next()), mayYield_(mayYield) {
    sinceYield_.start();
}

bool RenderGuard::Current() const {
    return !owner_.isNull() && serial_->IsNewest(mine_);
}

bool RenderGuard::Due() const {
    return mayYield_ && noYieldDepth == 0 && sinceYield_.elapsed() >= kYieldMilliseconds;
}

bool RenderGuard::Yield() {
    if (Due()) {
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

RenderNesting::Scope::Scope(QObject* owner, RenderNesting& nesting) : owner_(owner), nesting_(&nesting) {
    ++nesting.depth_;
}

RenderNesting::Scope::~Scope() {
    if (owner_) --nesting_->depth_;
}

}  // namespace plot
