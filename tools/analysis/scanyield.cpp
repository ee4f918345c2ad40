#include "tools/analysis/scanyield.h"

#include <QCoreApplication>

namespace analysis {

namespace {

// Samples take well under a microsecond each: reading the clock at every one would cost more than the
// sample, so it is read once in this many.
constexpr int kSamplesPerClockRead = 16;

}  // namespace

ScanYield::ScanYield(int intervalMilliseconds) : intervalMilliseconds_(intervalMilliseconds) {
    sinceYield_.start();
}

bool ScanYield::operator()() {
    if (cancelled_) return false;
    if (++sinceClockRead_ < kSamplesPerClockRead) return true;
    sinceClockRead_ = 0;
    if (sinceYield_.elapsed() < intervalMilliseconds_) return true;
    if (beforeYield_) beforeYield_();
    QCoreApplication::processEvents();
    sinceYield_.restart();
    return !cancelled_;
}

void ScanYield::Reset() {
    cancelled_ = false;
    sinceClockRead_ = 0;
    sinceYield_.restart();
}

}  // namespace analysis
