#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// Ends the test program with a message when the work in its scope has not returned within a bound
// far above what that work needs: it catches a hang (work growing out of all proportion with its
// input), and never measures speed.
class Watchdog {
  public:
    Watchdog(std::chrono::seconds bound, std::string what)
        : what_(std::move(what)), thread_([this, bound] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, bound, [this] { return finished_; })) {
                  std::fprintf(stderr, "hang: %s did not return within %lld s\n", what_.c_str(),
                               static_cast<long long>(bound.count()));
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};
