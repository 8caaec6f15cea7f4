#pragma once

#include <chrono>
#include <cstdint>

namespace java {

class Registry;

// The app's downloader: QfnDownloader.create(n) gives a downloader that runs at most n transfers
// at once on its own worker threads (libcurl). Each task (QfnDownloader$Task: URL, native handle,
// headers, optional POST body) reports through the task class's native methods, on the worker
// thread that performs it and in this order: nativeOnTaskReceiveResponse (handle, id, status,
// content length or -1) -> false stops the transfer; nativeOnTaskReceiveData (handle, id, bytes,
// length), any number of times; nativeOnTaskComplete (handle, id, error text or null).
// Once the downloader is released, nothing of it calls back any more: queued tasks are dropped
// and running ones stopped.
class QfnDownloader {
public:
    static void registerMethods(Registry& registry);

    // What isOnline answers (true unless a test says otherwise).
    static void setOnline(bool online);
    static bool online();
    // Tasks sent, of every downloader, whose transfer has not ended yet (queued or running, up to
    // the return of their complete callback): outside work that a test waits for before it lets
    // game time move on.
    static int transfersOutstanding();
    // How many sent tasks have ended so far (their complete callback returned, or dropped unsent):
    // a count that moves when one transfer of several ends, while others still run.
    static uint64_t transfersEnded();
    // The app's end: every downloader's queued tasks are dropped and its running transfers
    // stopped, waiting at most patience for their workers to return; no callback comes after it.
    // False when a worker was still running at the deadline.
    static bool stopAll(std::chrono::milliseconds patience);
};

}  // namespace java
