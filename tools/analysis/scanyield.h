#pragma once

#include <QElapsedTimer>

namespace analysis {

// The hook a scan calls after every sample: lets the event loop run, at most every kYieldMilliseconds,
// and tells whether the scan may go on. Cancel (from an event handled meanwhile) stops it.
class ScanYield {
  public:
    ScanYield();

    bool operator()();
    void Cancel() { cancelled_ = true; }
    // Makes the hook ready for the next analysis.
    void Reset();
    bool Cancelled() const { return cancelled_; }

    static constexpr int kYieldMilliseconds = 10;

  private:
    QElapsedTimer sinceYield_;
    bool cancelled_ = false;
    int sinceClockRead_ = 0;
};

}  // namespace analysis
