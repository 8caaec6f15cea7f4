#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <sys/types.h>

// A few threads that help a table batch, started when the first batch needs them and kept for
// the life of the process. Kept rather than started per batch: a start and an exit cost as much
// as a few tables' checks, a helper that is slow to get its first turn on a busy device held the
// batch's end up until it had run, and the memory a helper's tables gave back stays with a
// thread that goes on, for its next batch (a thread's block pool ends with the thread).
class BatchHelpers {
public:
    // The most helpers a batch gets (fewer on a device with fewer cores). With five the checks
    // of the start road's hundred-odd tables keep pace with the fills the calling thread must
    // do itself, which are then what the batch waits for; with three the calling thread spent
    // a third of the batch on checks too. On a busy device more helpers only share the same
    // CPU time differently.
    static constexpr size_t kMostHelpers = 5;

    // The helpers of this process; null for the rest of a batch already being helped (one batch
    // at a time, the others run on their calling thread alone). A helped batch ends with end().
    static BatchHelpers* begin();

    // Has `job` run once on each of up to `count` helpers, beside the calling thread; a helper
    // that has not taken it by end() leaves it. The job must return once its work is done.
    void share(size_t count, const std::function<void()>& job);
    // Returns once every helper that took the job is done with it; the batch is then over.
    void end();

private:
    BatchHelpers() = default;
    void serve();
    // Starts threads until there are `count` (fewer when the system refuses one).
    void startUpTo(size_t count);

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    const std::function<void()>* job_ = nullptr;
    size_t started_ = 0;  // threads running serve()
    size_t open_ = 0;     // helpers that may still take the job
    size_t working_ = 0;  // helpers in the job
    bool busy_ = false;   // a batch is being helped
    pid_t owner_ = 0;     // the process whose threads these are
};
