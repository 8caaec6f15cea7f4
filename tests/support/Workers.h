#pragma once

#include <chrono>
#include <functional>

namespace support {

// Worker threads (the HTTP worker, downloads, sockets, the texture loader) hand their results to
// the main thread's queue. These wait for them against a real-time deadline and never move game
// time: while waiting they run frames of no time at all, which run the queue, pending scene
// changes and the release pool but bring no game-time timeout closer, however slow the machine.
// The deadline is for outside work only, so it is long enough for a loaded machine under the
// sanitizers.
inline constexpr std::chrono::seconds kWorkerDeadline{60};

// Runs zero-time frames until `done` holds; false when the deadline passes first.
bool waitForWorkers(const std::function<bool()>& done, std::chrono::milliseconds deadline = kWorkerDeadline);
// Waits, without running it, until a worker has posted to the main-thread queue.
bool waitUntilPosted(std::chrono::milliseconds deadline = kWorkerDeadline);
// Lets the next reply in: waits until it is posted, then runs one zero-time frame.
bool nextReply(std::chrono::milliseconds deadline = kWorkerDeadline);

// The outside work in flight: requests of the shared HTTP client whose callbacks have not run,
// downloader transfers not ended, background texture loads, and results posted to the main
// thread and not run yet.
int outsideWorkInFlight();
// Runs zero-time frames until the only outside work in flight is what the local server the game
// talks to holds back on purpose (a scripted delay or gate), so that a test lets game time run
// only once every reply that can come has come; false when the deadline passes first. Every
// stepped wait of the screen tests calls it before each frame (ApiSteps::stepUntil).
bool waitForOutsideWork(std::chrono::milliseconds deadline = kWorkerDeadline);

}  // namespace support
