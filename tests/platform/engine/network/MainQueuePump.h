#pragma once

#include <functional>

namespace nettest {

// Runs the main-thread queue until `done` holds, waiting a little between rounds for the network
// threads to post; gives up after `maxRounds` (several seconds in all) and returns `done()`.
bool pumpUntil(const std::function<bool()>& done, int maxRounds = 8000);

// The same, but each round is one frame of the director (which runs the main-thread queue), as
// in the app.
bool stepFramesUntil(const std::function<bool()>& done, int maxRounds = 8000);

// Waits, without running it, until something has been posted to the main-thread queue.
bool waitUntilPosted(int maxRounds = 8000);

}  // namespace nettest
