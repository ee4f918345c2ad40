#pragma once

#include <QElapsedTimer>

#include <functional>

namespace analysis {

// The hook an analysis calls after every sample and every row: lets the event loop run, at most every
// intervalMilliseconds (kYieldMilliseconds unless a test asks for yields as often as they can come), and
// tells whether the analysis may go on. Cancel (from an event handled meanwhile) stops it.
class ScanYield {
  public:
    explicit ScanYield(int intervalMilliseconds = kYieldMilliseconds);

    bool operator()();
    void Cancel() { cancelled_ = true; }
    // Makes the hook ready for the next analysis.
    void Reset();
    bool Cancelled() const { return cancelled_; }
    // Runs just before each yield: the window shows the rows found since the last one.
    void SetBeforeYield(std::function<void()> beforeYield) { beforeYield_ = std::move(beforeYield); }

    static constexpr int kYieldMilliseconds = 10;

  private:
    int intervalMilliseconds_;
    QElapsedTimer sinceYield_;
    bool cancelled_ = false;
    int sinceClockRead_ = 0;
    std::function<void()> beforeYield_;
};

}  // namespace analysis
