/*
 * Counts the entries of this process's per-thread directory, checking once every millisecond until
 * only one entry is left or the time bound runs out.
 */
#include "tests/support/threadsend.h"

#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

namespace testsupport {

namespace {

std::ptrdiff_t ThreadsOfThisProcess() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    // When the directory cannot be read, this reports a single thread, so the wait ends at once
    // instead of spinning until the bound.
    if (error) return 1;
    return std::distance(tasks, std::filesystem::directory_iterator());
}

}  // namespace

void WaitUntilOnlyThisThreadRuns(std::chrono::milliseconds bound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (ThreadsOfThisProcess() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace testsupport
