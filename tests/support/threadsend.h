#pragma once

#include <chrono>

namespace testsupport {

// Waits, up to `bound`, until the calling thread is the process's only one. Qt's pool threads are
// detached: waiting for a pool returns before the system has ended its threads, and the leak check
// at exit, which stops every thread to read its stack, can crash on a thread that is still ending.
// Call it once the application object is gone.
void WaitUntilOnlyThisThreadRuns(std::chrono::milliseconds bound);

}  // namespace testsupport
