#pragma once

#include <chrono>
#include <functional>

namespace support {

// Worker threads (the HTTP worker, downloads, sockets, the texture loader) hand their results to
// the main thread's queue. These wait for them against a real-time deadline and never move game
// time: while waiting they run frames of no time at all, which run the queue, pending scene
// changes and the release pool but bring no game-time timeout closer, however slow the machine.
inline constexpr std::chrono::seconds kWorkerDeadline{30};

// Runs zero-time frames until `done` holds; false when the deadline passes first.
bool waitForWorkers(const std::function<bool()>& done, std::chrono::milliseconds deadline = kWorkerDeadline);
// Waits, without running it, until a worker has posted to the main-thread queue.
bool waitUntilPosted(std::chrono::milliseconds deadline = kWorkerDeadline);
// Lets the next reply in: waits until it is posted, then runs one zero-time frame.
bool nextReply(std::chrono::milliseconds deadline = kWorkerDeadline);

}  // namespace support
