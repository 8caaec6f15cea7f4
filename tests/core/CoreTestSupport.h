#pragma once

#include <functional>
#include <string>

namespace coretest {

// Waits, without stepping the engine, until a network thread has posted its result to the
// main-thread queue; false after several seconds.
bool waitUntilPosted();
// Lets the next reply in: waits for it to be posted, then runs one frame (which hands it over).
bool nextReply();
// Runs frames, waiting for the network between them, until `done` holds.
bool stepUntil(const std::function<bool()>& done);

}  // namespace coretest
